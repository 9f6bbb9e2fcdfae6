// A seeded random source for the painted photographs. The engine's output is
// fixed by the standard, but the std:: distributions are not, so the few
// shapes we need are derived here to keep every picture identical everywhere.
//
// Draw at most one number per expression: C++ leaves the order of function
// arguments open, and GCC and Clang take them in opposite orders, so
// f(rng.unit(), rng.unit()) paints different pictures with each compiler.
// Where a call needs several, they are drawn into named values first, last
// argument first, the order in which the committed pictures were painted.
#pragma once

#include <cstdint>
#include <random>

class PhotoRandom
{
public:
    explicit PhotoRandom(std::uint32_t seed) : m_engine(seed) {}

    // Uniform in [0, 1).
    double unit() { return m_engine() / 4294967296.0; }

    // Uniform in [low, high).
    double range(double low, double high) { return low + (high - low) * unit(); }

    // Uniform integer in [0, count).
    int below(int count) { return static_cast<int>(unit() * count); }

    // Centred on zero, roughly bell-shaped, within [-spread, spread].
    double jitter(double spread)
    {
        const double a = unit();
        const double b = unit();
        const double c = unit();
        return (a + b + c - 1.5) * spread / 1.5;
    }

    bool chance(double probability) { return unit() < probability; }

private:
    std::mt19937 m_engine;
};
