// Loading a construction file once per iteration into a fresh document, the load alone timed, and
// the most heap memory a load held beyond what was in use before it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "document/Konstruktion.h"

// Answers the peak; an iteration whose load fails or gives another number of objects than
// expected is reported as an error.
inline std::ptrdiff_t TimeLoads(benchmark::State& state, const wxString& path,
                                size_t expectedObjects) {
    std::ptrdiff_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<Konstruktion>();
        {
            HeapGrowth growth;
            state.ResumeTiming();
            if (!document->Load(path) || document->GetObjects().size() != expectedObjects)
                state.SkipWithError("the construction did not load");
            state.PauseTiming();
            peak = std::max(peak, growth.Peak());
        }
        document.reset();
        state.ResumeTiming();
    }
    return peak;
}
