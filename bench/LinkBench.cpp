// Figures for linking a construction in file order, as loading and building it do: each object is
// taken into the document and linked to its parents after them. A chain (each point on the one
// before) and a fan (every point on the first) of 1,000, 10,000 and 100,000 points; the cost per
// object should not grow with the size.
#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchConstructions.h"
#include "objects/KynPoint.h"
#include "support/FakeDocument.h"

namespace {

void LinkInFileOrder(benchmark::State& state) {
    const auto shape = static_cast<Shape>(state.range(0));
    const auto count = static_cast<size_t>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<FakeDocument>();
        std::vector<std::unique_ptr<KynPoint>> points;
        for (size_t i = 0; i < count; ++i)
            points.push_back(std::make_unique<KynPoint>());
        state.ResumeTiming();

        KynObject* first = document->Add(std::move(points[0]), "P0");
        KynObject* last = first;
        for (size_t i = 1; i < count; ++i) {
            KynObject* parent = shape == Shape::Chain ? last : first;
            last = document->Add(std::move(points[i]), wxString::Format("P%zu", i), {parent});
        }

        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetLabel(ShapeName(shape));
    state.counters["per_object"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every size links about the same number of objects in all, so that the small sizes are not
// timed from a few runs of a millisecond.
const bool Registered = [] {
    for (Shape shape : {Shape::Chain, Shape::Fan})
        for (int count : {1000, 10000, 100000})
            benchmark::RegisterBenchmark("LinkInFileOrder", LinkInFileOrder)
                ->Args({static_cast<int>(shape), count})
                ->Iterations(std::max(3, 300000 / count))
                ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
