// Timing a whole construction built into a fresh document, reported per object; shared by the
// document's benchmarks.
#pragma once

#include <memory>

#include <benchmark/benchmark.h>

#include "document/Konstruktion.h"

// The time of one object, when each iteration handles `count` of them.
inline benchmark::Counter PerObject(int count) {
    return benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}

// Builds `state.range(0)` objects into a new document in each iteration; the document is
// deleted outside the timing.
template <typename Build> void TimeBuildingDocuments(benchmark::State& state, Build build) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto document = std::make_unique<Konstruktion>();
        build(*document, count);
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.counters["per object"] = PerObject(count);
}
