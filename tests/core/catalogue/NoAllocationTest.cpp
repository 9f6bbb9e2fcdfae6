// Lookups hand out pointers into constant tables, so answering one must never
// touch the heap. Every allocation of this executable is counted.
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long> allocations{0};
}

void *operator new(std::size_t size)
{
    ++allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void *operator new[](std::size_t size)
{
    return::operator new(size);
}

// The compiler sees these inlined into the callers of new and takes the
// pairing for a mismatch; malloc and free do belong together here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete[](void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}

#pragma GCC diagnostic pop

using namespace catalogue;

namespace {

// Every key of both tables, the sizes of every type, and a few misses.
long AnswerEverything()
{
    long found = 0;
    for (const RoughOpeningRow &row : RoughOpeningRows())
        found += FindRoughOpening(row.brand, row.windowType, row.size) != nullptr;
    for (const SizePictureRow &row : SizePictureRows())
        found += FindSizePicture(row.brand, row.windowType, row.size) != nullptr;
    for (const BrandEntry &line : Brands()) {
        found += FindBrand(line.brand) != nullptr;
        for (const TypeEntry &type : line.types) {
            found += FindType(line, type.windowType) != nullptr;
            for (SizeCode size : type.sizes) {
                found += FindRoughOpening(line.brand, type.windowType, size) != nullptr;
                found += FindSizePicture(line.brand, type.windowType, size) != nullptr;
            }
        }
    }
    found += FindBrand("weather seal") != nullptr;
    found += FindRoughOpening("WEATHER SEAL", "AWNING", "2016 ") != nullptr;
    found += FindSizePicture("INTEGRITY", "TRANSOM", "") != nullptr;
    return found;
}

TEST(NoAllocation, CountingWorks)
{
    const long before = allocations.load();
    std::vector<int> heap;
    heap.reserve(64);
    const long after = allocations.load();
    EXPECT_EQ(after, before + 1);
    EXPECT_GE(heap.capacity(), 64u);
}

TEST(NoAllocation, LookupsNeverAllocate)
{
    const long before = allocations.load();
    const long found = AnswerEverything();
    const long after = allocations.load();
    EXPECT_EQ(after - before, 0);
    EXPECT_GT(found, 0);
}

TEST(NoAllocation, SizeAndRoughOpeningStepsNeverAllocate)
{
    CatalogueView view;
    view.brandText = "INTEGRITY";
    SelectBrand(view);
    view.typeIndex = 5;
    SelectType(view);

    const long before = allocations.load();
    for (int i = 0; i < static_cast<int>(view.sizeItems.size()); ++i) {
        view.sizeIndex = i;
        SelectSize(view);
        ShowRoughOpening(view, LengthUnit::Feet);
        ShowRoughOpening(view, LengthUnit::mm);
    }
    const long after = allocations.load();
    EXPECT_EQ(after - before, 0);
    EXPECT_NE(view.resultText, "");
}

} // namespace
