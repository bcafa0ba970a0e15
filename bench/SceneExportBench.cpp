// Figures for writing the visible scene to a file: a grid of labelled free points with a line
// through each pair, written in the text form (".osg") and the compact form (".ive"), per object;
// beside them the copy the compact form is written from, alone.
#include <cstdio>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "PointGrid.h"
#include "document/CompactSceneCopy.h"

namespace {

void ReportPerObject(benchmark::State& state, const Konstruktion& document) {
    state.counters["per object"] = benchmark::Counter(
        double(document.GetObjects().size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SceneExport(benchmark::State& state, const char* extension) {
    PointGrid grid(static_cast<int>(state.range(0)), 800, 600, true);
    const wxString path =
        wxString::Format("/tmp/zentrik-bench-%d-scene.%s", int(getpid()), extension);
    for (auto _ : state)
        if (!grid.document.ExportModel(path).written)
            state.SkipWithError("the scene could not be written");
    std::remove(path.utf8_string().c_str());
    ReportPerObject(state, grid.document);
}
BENCHMARK_CAPTURE(SceneExport, osg, "osg")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneExport, ive, "ive")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void CompactCopy(benchmark::State& state) {
    PointGrid grid(static_cast<int>(state.range(0)), 800, 600, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(CopyWithDrawablesInGeodes(*grid.document.GetSceneGroup()));
    ReportPerObject(state, grid.document);
}
BENCHMARK(CompactCopy)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
