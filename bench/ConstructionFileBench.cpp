// Figures for the construction file: saving and loading constructions of N points (chain and
// fan), as time and as the most heap memory the step held beyond what was in use before it, both
// per object. Per-object figures that stay flat from 1,000 to 100,000 objects mean linear growth.
// Beside them, the save of 10,000 objects with the flushes that put it on the disk before the save
// answers, and the same save with the flushes skipped.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/filename.h>

#include "AllocationCounter.h"
#include "BenchConstructions.h"
#include "TimedLoads.h"
#include "support/FileSyncs.h"

namespace {

wxString ScratchPath(const char* what, Shape shape, int count) {
    return wxString::Format("/tmp/zentrik-bench-%d-%s-%s-%d.kynsave", int(getpid()), what,
                            ShapeName(shape), count);
}

void ReportPerObject(benchmark::State& state, int count, std::ptrdiff_t peakBytes) {
    state.counters["per object"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak bytes per object"] = double(peakBytes) / count;
}

void BM_SaveConstruction(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    Konstruktion document;
    Build(document, shape, count);
    const wxString path = ScratchPath("save", shape, count);
    std::ptrdiff_t peak = 0;
    for (auto _ : state) {
        HeapGrowth growth;
        if (!document.Save(path))
            state.SkipWithError("the construction could not be saved");
        peak = std::max(peak, growth.Peak());
    }
    std::remove(path.utf8_string().c_str());
    ReportPerObject(state, count, peak);
}

void BM_SaveFlushedOrNot(benchmark::State& state) {
    const bool flushed = state.range(0) != 0;
    constexpr int Count = 10000;
    Konstruktion document;
    Build(document, Shape::Chain, Count);
    const wxString path = ScratchPath("flush", Shape::Chain, Count);
    std::optional<FileSyncs> skipped;
    if (!flushed)
        skipped.emplace(FileSyncs::Mode::Skip);
    for (auto _ : state)
        if (!document.Save(path))
            state.SkipWithError("the construction could not be saved");
    state.counters["file MB"] = double(wxFileName::GetSize(path).GetValue()) / 1e6;
    std::remove(path.utf8_string().c_str());
    state.SetLabel(flushed ? "flushed" : "not flushed");
}

void BM_LoadConstruction(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    const wxString path = ScratchPath("load", shape, count);
    {
        Konstruktion source;
        Build(source, shape, count);
        source.Save(path);
    }
    const std::ptrdiff_t peak = TimeLoads(state, path, size_t(count));
    std::remove(path.utf8_string().c_str());
    ReportPerObject(state, count, peak);
}

} // namespace

BENCHMARK_CAPTURE(BM_SaveConstruction, chain, Shape::Chain)->Apply(ThreeSizes);
BENCHMARK_CAPTURE(BM_SaveConstruction, fan, Shape::Fan)->Apply(ThreeSizes);
BENCHMARK(BM_SaveFlushedOrNot)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LoadConstruction, chain, Shape::Chain)->Apply(ThreeSizes);
BENCHMARK_CAPTURE(BM_LoadConstruction, fan, Shape::Fan)->Apply(ThreeSizes);
