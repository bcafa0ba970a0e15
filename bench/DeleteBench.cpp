// Figures for deleting objects one at a time, as the user does: a chain of N points built
// without the scene, then its last object deleted through the document's delete step (with its
// undo record) until none is left. Per-object times that stay flat as the size grows tenfold
// mean that one deletion costs the same whatever the construction's size. Also a point with N
// objects hanging on it (a fan), deleted with all of them in one step, and that step undone.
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

enum class TimedStep { Delete, Undo };

// Builds the fan, deletes its point with every dependent in one step and undoes that step; `run`
// runs each step, told which it is. Answers whether every object came back.
template <typename Run> bool DeleteFanAndUndo(int dependents, Run run) {
    Konstruktion document;
    Build(document, Shape::Fan, dependents + 1);
    ObjectIndexList removed;
    std::vector<TreeItemId> removedItems;
    run(TimedStep::Delete, [&] { document.DeleteObjects({0}, nullptr, false); });
    run(TimedStep::Undo, [&] { document.Undo(removed, removedItems); });
    return document.GetObjects().size() == size_t(dependents + 1);
}

// Only the given step is timed. The first deletion and undo in a process take two to three times
// as long as later ones, so one goes before the timed ones.
void BM_DeleteDependentsInOneStep(benchmark::State& state, TimedStep timed) {
    const int dependents = static_cast<int>(state.range(0));
    DeleteFanAndUndo(dependents, [](TimedStep, auto work) { work(); });
    for (auto _ : state) {
        state.PauseTiming();
        const bool restored = DeleteFanAndUndo(dependents, [&](TimedStep step, auto work) {
            if (step == timed)
                state.ResumeTiming();
            work();
            if (step == timed)
                state.PauseTiming();
        });
        if (!restored)
            state.SkipWithError("undo did not bring the objects back");
        state.ResumeTiming();
    }
    state.counters["per object"] = PerObject(dependents + 1);
}

} // namespace

BENCHMARK(BM_DeleteOneAtATime)->Apply(ThreeSizes);
BENCHMARK_CAPTURE(BM_DeleteDependentsInOneStep, delete, TimedStep::Delete)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteDependentsInOneStep, undo, TimedStep::Undo)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
