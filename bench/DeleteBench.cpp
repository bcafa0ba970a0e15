// Figures for deleting objects one at a time, as the user does: a chain of N points built
// without the scene, then its last object deleted through the document's delete step (with its
// undo record) until none is left. Per-object times that stay flat as the size grows tenfold
// mean that one deletion costs the same whatever the construction's size.
#include "BenchConstructions.h"
#include "DocumentBuildTiming.h"

namespace {

void BM_DeleteOneAtATime(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<Konstruktion>();
        Build(*document, Shape::Chain, count);
        state.ResumeTiming();
        for (int last = count - 1; last >= 0; --last)
            document->DeleteObjects({last}, nullptr, false);
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.counters["per object"] = PerObject(count);
}

} // namespace

BENCHMARK(BM_DeleteOneAtATime)->Apply(ThreeSizes);
