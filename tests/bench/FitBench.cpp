// The fit search as the page and the chart run it: typed openings read, then
// every offered size held against each.
#include "measure/Fit.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

constexpr std::string_view Typed[] = {"36 1/2 x 48", "927 x 1219 mm", "3'-0 1/2\" x 4'-0\"",
                                      "24 x 16", "72 x 68"};

void BM_AnswerFit(benchmark::State &state)
{
    for (auto _ : state) {
        for (std::string_view text : Typed) {
            const measure::OpeningParse parse =
                measure::ParseOpening(text, measure::MeasureUnit::Inches);
            benchmark::DoNotOptimize(measure::AnswerFit({*parse.opening}));
        }
    }
}
BENCHMARK(BM_AnswerFit);

void BM_FigureDisagreementEveryRow(benchmark::State &state)
{
    for (auto _ : state) {
        for (const catalogue::RoughOpeningRow &row : catalogue::RoughOpeningRows())
            benchmark::DoNotOptimize(measure::FigureDisagreementMm(row.opening));
    }
}
BENCHMARK(BM_FigureDisagreementEveryRow);

} // namespace
