// How long the window waits on the catalogue: one rough-opening lookup per
// key of the table, and the two cascade steps a user triggers by hand.
#include "catalogue/catalogue.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace catalogue;

namespace {

struct Key
{
    std::string brand;
    std::string type;
    std::string size;
};

// Copies, as the window holds its own texts, so no comparison meets the
// table's own characters.
std::vector<Key> AllRoughOpeningKeys()
{
    std::vector<Key> keys;
    for (const RoughOpeningRow &row : RoughOpeningRows())
        keys.push_back(
            {std::string(row.brand), std::string(row.windowType), std::string(row.size)});
    return keys;
}

void BM_FindRoughOpeningAllKeys(benchmark::State &state)
{
    const std::vector<Key> keys = AllRoughOpeningKeys();
    for (auto _ : state) {
        for (const Key &key : keys)
            benchmark::DoNotOptimize(FindRoughOpening(key.brand, key.type, key.size));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_FindRoughOpeningAllKeys);

// COMPANY change to the longer line, down to its first size's drawing.
void BM_SelectBrand(benchmark::State &state)
{
    CatalogueView view;
    view.brandText = "INTEGRITY";
    for (auto _ : state) {
        SelectBrand(view);
        benchmark::DoNotOptimize(view.sizePicture);
    }
}
BENCHMARK(BM_SelectBrand);

// TYPE change to the longest size list.
void BM_SelectType(benchmark::State &state)
{
    CatalogueView view;
    view.brandText = "WEATHER SEAL";
    SelectBrand(view);
    view.typeIndex = 8; // "SINGLE HUNG"
    for (auto _ : state) {
        SelectType(view);
        benchmark::DoNotOptimize(view.sizePicture);
    }
    if (view.sizeItems.size() != 18)
        state.SkipWithError("the type under test is not SINGLE HUNG");
}
BENCHMARK(BM_SelectType);

} // namespace
