// Constructions the benchmarks measure: N points named uniquely from one prefix, each the midpoint
// of the one before (a chain) or all midpoints of the first (a fan), linked and appended as a
// creation command does it, without the scene.
#pragma once

#include <benchmark/benchmark.h>

#include "document/Konstruktion.h"
#include "objects/KynPoint.h"

enum class Shape { Chain, Fan };

inline const char* ShapeName(Shape shape) { return shape == Shape::Chain ? "chain" : "fan"; }

inline void Build(Konstruktion& document, Shape shape, int count) {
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

// 1,000, 10,000 and 100,000 objects, in milliseconds.
inline void ThreeSizes(benchmark::internal::Benchmark* run) {
    run->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
}
