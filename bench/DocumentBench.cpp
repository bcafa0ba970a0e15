// Figures for the construction document: building a construction of N named objects (a chain,
// each the midpoint of the one before, and a wide fan, all midpoints of one parent), each named
// uniquely from one prefix, linked to its parent and appended; and looking every object up by its
// name. Per-object times that stay flat from 1,000 to 100,000 objects mean linear growth.
#include <memory>

#include <benchmark/benchmark.h>

#include "document/Konstruktion.h"
#include "objects/KynPoint.h"

namespace {

enum class Shape { Chain, Fan };

// As a creation command does it, without the scene: a unique name, the define-as operation, the
// child link and the list.
void Build(Konstruktion& document, Shape shape, int count) {
    KynPoint* root = new KynPoint;
    root->SetName(document.MakeUniqueName("P"));
    document.AddObject(root);
    KynPoint* previous = root;
    for (int i = 1; i < count; ++i) {
        KynPoint* parent = shape == Shape::Chain ? previous : root;
        auto* point = new KynPoint;
        point->DefineAsMidpoint(parent, parent);
        point->SetName(document.MakeUniqueName("P"));
        parent->AddChild(point);
        document.AddObject(point);
        previous = point;
    }
}

void BM_BuildNamedConstruction(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto document = std::make_unique<Konstruktion>();
        Build(*document, shape, count);
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.counters["per object"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LookUpEveryName(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    Konstruktion document;
    Build(document, shape, count);
    const std::vector<wxString> names = document.GetObjectNames();
    for (auto _ : state)
        for (const wxString& name : names)
            benchmark::DoNotOptimize(document.FindObjectByName(name));
    state.counters["per object"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Sizes(benchmark::internal::Benchmark* run) {
    run->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(BM_BuildNamedConstruction, chain, Shape::Chain)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_BuildNamedConstruction, fan, Shape::Fan)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_LookUpEveryName, chain, Shape::Chain)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_LookUpEveryName, fan, Shape::Fan)->Apply(Sizes);
