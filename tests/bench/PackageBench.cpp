// A house's job package as a builder sends it: 100 openings with 3 photos
// each, photos as the page stores them (JPEG of at most 1600 pixels, about
// 350 KB, which no archiver can shrink). Writing it, reading it back whole
// (judged before and after unpacking), and judging its directory alone.
#include "packagefile/PackageReader.h"
#include "packagefile/PackageWriter.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

using namespace job;
using namespace package;
using namespace packagefile;

namespace {

// The write and directory benchmarks both derive their totals from these three figures: 100
// openings with 3 photos of 358,400 bytes make 300 photos and 107,520,000 photo bytes.
constexpr int Openings = 100;
constexpr int PhotosEach = 3;
constexpr std::size_t PhotoBytes = 350 * 1024;

struct House
{
    Job job{"Lee house", "12 Elm Rd, Springfield", {}};
    std::vector<std::string> photoBytes;
    std::vector<PhotoFile> photos;

    House()
    {
        // The fixed seed gives the same bytes on every run, so timings of different runs compare
        // like with like.
        std::mt19937 random(7);
        for (int i = 0; i < Openings; ++i) {
            JobOpening opening;
            opening.mark = "W" + std::to_string(i + 1);
            opening.location = "거실 남쪽 벽";
            opening.measured = "36 1/2 x 48";
            job.openings.push_back(opening);
            for (int n = 0; n < PhotosEach; ++n) {
                // Only these four bytes are JPEG, the start marker and the first segment's marker;
                // random filler follows, so the photo cannot be decoded as a picture.
                std::string bytes("\xff\xd8\xff\xe0", 4);
                while (bytes.size() < PhotoBytes)
                    bytes += char(random());
                photoBytes.push_back(std::move(bytes));
            }
        }
        // A second pass, because photoBytes has stopped growing by now and no reallocation can
        // move the strings. Division gives the zero-based opening: photos 0 to 2 go to opening 0,
        // photo 299 to opening 99.
        for (std::size_t i = 0; i < photoBytes.size(); ++i)
            photos.push_back({i / PhotosEach, photoBytes[i]});
    }
};

const House &TheHouse()
{
    // Built on the first call and then shared. Callers fetch it before their timed loop, so
    // filling the photos is not measured.
    static const House house;
    return house;
}

void WriteHousePackage(benchmark::State &state)
{
    const House &house = TheHouse();
    for (auto _ : state) {
        PackageWrite written = WritePackage(house.job, house.photos);
        benchmark::DoNotOptimize(written.bytes);
    }
    // Counts photo bytes only, while the read benchmark below counts the whole archive.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * Openings * PhotosEach * PhotoBytes);
}
BENCHMARK(WriteHousePackage)->Unit(benchmark::kMillisecond);

void ReadHousePackage(benchmark::State &state)
{
    const std::string archive = *WritePackage(TheHouse().job, TheHouse().photos).bytes;
    for (auto _ : state) {
        OpenedPackage opened = ReadPackage(archive);
        if (!opened.read.job)
            state.SkipWithError("the package was refused");
        benchmark::DoNotOptimize(opened.photos);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(archive.size()));
}
BENCHMARK(ReadHousePackage)->Unit(benchmark::kMillisecond);

void JudgeHouseDirectory(benchmark::State &state)
{
    // The directory is made up in memory, so no archive is written or read here. Photo entries
    // carry the same figure twice because photos do not shrink.
    std::vector<PackageEntry> entries = {{"Lee house.csv", 4000, 20000}, {"photos.csv", 900, 6000}};
    for (int i = 0; i < Openings; ++i)
        for (int n = 0; n < PhotosEach; ++n)
            entries.push_back({PhotoEntryName(std::size_t(i + 1), std::size_t(n + 1), PhotoType::Jpeg),
                               PhotoBytes, PhotoBytes});
    for (auto _ : state)
        benchmark::DoNotOptimize(JudgeDirectory(entries, 110'000'000));
}
BENCHMARK(JudgeHouseDirectory)->Unit(benchmark::kMicrosecond);

} // namespace
