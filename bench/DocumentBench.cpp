// Figures for the construction document: building a construction of N named objects (a chain,
// each the midpoint of the one before, and a wide fan, all midpoints of one parent), each named
// uniquely from one prefix, linked to its parent and appended; and looking every object up by its
// name. Per-object times that stay flat from 1,000 to 100,000 objects mean linear growth.
#include <benchmark/benchmark.h>

#include "BenchConstructions.h"
#include "DocumentBuildTiming.h"

namespace {

void BM_BuildNamedConstruction(benchmark::State& state, Shape shape) {
    TimeBuildingDocuments(
        state, [shape](Konstruktion& document, int count) { Build(document, shape, count); });
}

void BM_LookUpEveryName(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    Konstruktion document;
    Build(document, shape, count);
    const std::vector<wxString> names = document.GetObjectNames();
    for (auto _ : state)
        for (const wxString& name : names)
            benchmark::DoNotOptimize(document.FindObjectByName(name));
    state.counters["per object"] = PerObject(count);
}

} // namespace

BENCHMARK_CAPTURE(BM_BuildNamedConstruction, chain, Shape::Chain)->Apply(ThreeSizes);
BENCHMARK_CAPTURE(BM_BuildNamedConstruction, fan, Shape::Fan)->Apply(ThreeSizes);
BENCHMARK_CAPTURE(BM_LookUpEveryName, chain, Shape::Chain)->Apply(ThreeSizes);
BENCHMARK_CAPTURE(BM_LookUpEveryName, fan, Shape::Fan)->Apply(ThreeSizes);
