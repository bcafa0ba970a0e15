// Figures for loci: one full update (sampling, tube or mesh) of a curve of 200 samples and of
// surfaces of 25 × 25 and 100 × 100 samples, each traced through a chain of ten midpoints.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "support/FakeDocument.h"
#include "terms/KynLocus.h"

namespace {

// A construction whose objects are named by their place in it.
class Construction {
public:
    // The name is formed before the object goes in, so the first one is X0 and the next X1. The
    // document takes ownership; the pointer handed back is valid only while this construction
    // lives.
    template <typename T> T* Add(std::unique_ptr<T> object, KynObjectList parents = {}) {
        return m_document.Add(std::move(object),
                              wxString::Format("X%zu", m_document.objects.size()), parents);
    }

    KynPoint* Point(osg::Vec3f position) {
        KynPoint* point = Add(std::make_unique<KynPoint>());
        point->SetPosition(position);
        point->Realize();
        point->Update();
        return point;
    }

    // Ten midpoints, each between the one before (the first: the driver) and a fixed point.
    KynPoint* Chain(KynPoint* driver) {
        // All ten midpoints share this point, so each step halves the distance to it: from a
        // driver at the origin the first lies at (0.5, 1, 1.5), the second at (0.75, 1.5, 2.25),
        // and the tenth is 1/1024 of the way short of it.
        KynPoint* fixed = Point({1, 2, 3});
        KynPoint* last = driver;
        for (int k = 0; k < 10; ++k) {
            KynPoint* next = Add(std::make_unique<KynPoint>(), {last, fixed});
            next->DefineAsMidpoint(last, fixed);
            next->Realize();
            next->Update();
            last = next;
        }
        return last;
    }

    KynLocus* Locus(KynPoint* driver, KynPoint* traced, int count) {
        auto locus = std::make_unique<KynLocus>();
        locus->DefineByDriverAndPoint(driver, traced);
        // A count of 0 keeps the sample count the locus starts with, as the curve's benchmark
        // does.
        if (count)
            locus->SetSampleCount(count);
        KynLocus* raw = Add(std::move(locus), {driver, traced});
        raw->Realize();
        raw->Update();
        return raw;
    }

private:
    FakeDocument m_document;
};

void Report(benchmark::State& state, const KynLocus& locus) {
    const double samples = static_cast<double>(locus.GetCount()) * locus.GetSampleRows();
    state.counters["samples"] = samples;
    // Inverting the rate gives seconds per sample: 625 samples updated in 1 ms come out as 1.6
    // microseconds each.
    state.counters["per_sample"] = benchmark::Counter(
        samples, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void CurveUpdate(benchmark::State& state) {
    Construction c;
    auto line = std::make_unique<KynLine>();
    KynPoint* a = c.Point({0, 0, 0});
    KynPoint* b = c.Point({1, 0, 0});
    line->DefineByTwoPoints(a, b);
    // Parents are added and updated before whatever hangs on them, here the line before the driver
    // bound to it.
    KynLine* carrier = c.Add(std::move(line), {a, b});
    carrier->Realize();
    carrier->Update();
    auto driver = std::make_unique<KynPoint>();
    driver->DefineOnLine(carrier);
    KynPoint* d = c.Add(std::move(driver), {carrier});
    d->Realize();
    d->Update();
    // The chain is built while the arguments are evaluated, so its midpoints stand in the document
    // before the locus. None of this setup is timed, only the updates in the loop.
    KynLocus* locus = c.Locus(d, c.Chain(d), 0);
    for (auto _ : state)
        locus->Update();
    Report(state, *locus);
}
BENCHMARK(CurveUpdate)->Unit(benchmark::kMillisecond);

void SurfaceUpdate(benchmark::State& state) {
    Construction c;
    auto plane = std::make_unique<KynPlane>();
    // The three points must not lie on one line, or they would fix no plane; these span z = 0.
    KynPoint* p = c.Point({0, 0, 0});
    KynPoint* q = c.Point({1, 0, 0});
    KynPoint* r = c.Point({0, 1, 0});
    plane->DefineByThreePoints(p, q, r);
    KynPlane* carrier = c.Add(std::move(plane), {p, q, r});
    carrier->Realize();
    carrier->Update();
    auto driver = std::make_unique<KynPoint>();
    driver->DefineOnPlane(carrier);
    KynPoint* d = c.Add(std::move(driver), {carrier});
    d->Realize();
    d->Update();
    // The argument counts samples along one side: 25 gives 625 samples and 100 gives 10,000,
    // sixteen times as many.
    KynLocus* locus = c.Locus(d, c.Chain(d), static_cast<int>(state.range(0)));
    for (auto _ : state)
        locus->Update();
    Report(state, *locus);
}
BENCHMARK(SurfaceUpdate)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
