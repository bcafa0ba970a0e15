// Figures for one pick under the mouse in constructions of 1,000 and 10,000 free points: the
// view's pick (scene and heads-up passes, owners, priorities) beside a bare intersection visitor
// over the same scene group along the same ray.
#include <benchmark/benchmark.h>
#include <osgUtil/IntersectionVisitor>
#include <osgUtil/LineSegmentIntersector>

#include "PointGrid.h"

namespace {

void ViewPick(benchmark::State& state) {
    PointGrid grid(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        KynObject* picked = grid.view.Pick();
        benchmark::DoNotOptimize(picked);
        if (!picked)
            state.SkipWithError("nothing picked");
    }
}
BENCHMARK(ViewPick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BareIntersectionVisitor(benchmark::State& state) {
    PointGrid grid(static_cast<int>(state.range(0)));
    const osg::Vec2d n = NormalizedMouse(grid.mouseX, grid.mouseY, 800, 600);
    const PickRay ray =
        ComputePickRay(grid.view.ProjectionMatrix(), grid.view.ViewMatrix(), n.x(), n.y(), false);
    osg::Group* scene = grid.document.GetSceneGroup().get();
    for (auto _ : state) {
        osg::ref_ptr<osgUtil::LineSegmentIntersector> intersector =
            new osgUtil::LineSegmentIntersector(ray.start, ray.end);
        osgUtil::IntersectionVisitor visitor(intersector.get());
        scene->accept(visitor);
        benchmark::DoNotOptimize(intersector->getFirstIntersection());
        if (!intersector->containsIntersections())
            state.SkipWithError("nothing hit");
    }
}
BENCHMARK(BareIntersectionVisitor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
