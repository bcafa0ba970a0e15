// Figures for one pick under the mouse in constructions of 1,000 and 10,000 free points: the
// view's pick (scene and heads-up passes, owners, priorities) beside a bare intersection visitor
// over the same scene group along the same ray.
#include <cmath>
#include <memory>

#include <benchmark/benchmark.h>
#include <osgUtil/IntersectionVisitor>
#include <osgUtil/LineSegmentIntersector>

#include "document/Konstruktion.h"
#include "objects/KynPoint.h"
#include "view/ViewInteraction.h"

namespace {

class QuietHost : public ViewHost {
public:
    void Render() override {}
    void RequestRepaint() override {}
    void SendPick(const wxString&, int) override {}
    void SendPopup(const wxString&) override {}
    void SendAddPoint(int) override {}
};

// A square grid of free points facing the camera, which looks along +y onto its middle.
struct PointGrid {
    Konstruktion document;
    QuietHost host;
    ViewInteraction view{document, host};
    int mouseX = 0;
    int mouseY = 0;

    explicit PointGrid(int count) {
        const int side = static_cast<int>(std::ceil(std::sqrt(count)));
        for (int i = 0; i < count; ++i) {
            auto point = std::make_unique<KynPoint>();
            point->SetPosition(osg::Vec3f(i % side - side / 2, 0, i / side - side / 2));
            point->SetName(wxString::Format("P%d", i));
            point->Realize();
            document.AddObject(point.release());
        }
        view.SetWindowSize(800, 600);
        ViewCamera& camera = view.Camera();
        camera.centre = osg::Vec3d();
        camera.azimuth = 0;
        camera.elevation = 0;
        camera.distance = 1.5 * side;
        // The mouse over the point nearest the middle.
        const osg::Vec3d ndc = osg::Vec3d(0, 0, 0) * view.ViewMatrix() * view.ProjectionMatrix();
        mouseX = static_cast<int>(std::lround((ndc.x() + 1) / 2 * 800));
        mouseY = static_cast<int>(std::lround(600 * (1 - ndc.y()) / 2));
        view.Motion(mouseX, mouseY, {});
    }
};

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
