// Loading a construction file into a fresh document once per iteration of a benchmark, timed
// with what follows the load, and the most heap one load held beyond what was in use before it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "document/Konstruktion.h"

// Times loading the file, which must hold the count of objects, and `afterLoad` on the loaded
// document; answers the peak heap of the loads.
template <typename AfterLoad>
std::ptrdiff_t TimeLoads(benchmark::State& state, const wxString& path, size_t count,
                         AfterLoad afterLoad) {
    std::ptrdiff_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<Konstruktion>();
        {
            HeapGrowth growth;
            state.ResumeTiming();
            if (!document->Load(path) || document->GetObjects().size() != count)
                state.SkipWithError("the construction did not load");
            afterLoad(*document);
            state.PauseTiming();
            peak = std::max(peak, growth.Peak());
        }
        document.reset();
        state.ResumeTiming();
    }
    return peak;
}

// Times loading the file alone.
inline std::ptrdiff_t TimeLoads(benchmark::State& state, const wxString& path, size_t count) {
    return TimeLoads(state, path, count, [](Konstruktion&) {});
}
