// Figures for a drag step through the view's own mouse path: a free point with a chain of N
// midpoints behind it, dragged by mouse moves fed to the view's interaction (pick ray, move
// record, update, the frame's flush), as a ratio to the point's update plus flush alone, timed in
// the same benchmark.
#include <cmath>

#include <benchmark/benchmark.h>

#include "FastestRun.h"
#include "PointGrid.h"
#include "objects/FrameRefresh.h"

namespace {

// P0 at the left, Q at the right, each next point the midpoint of the one before and Q; the
// camera looks along +y onto the middle.
struct DraggedChain {
    Konstruktion document;
    QuietHost host;
    ViewInteraction view{document, host};
    KynPoint* dragged = nullptr;
    int mouseX = 0, mouseY = 0;

    explicit DraggedChain(int count) {
        dragged = Add(new KynPoint, {-10, 0, 0});
        KynPoint* far = Add(new KynPoint, {10, 0, 0});
        KynPoint* previous = dragged;
        for (int i = 0; i < count; ++i) {
            auto* point = new KynPoint;
            point->DefineAsMidpoint(previous, far);
            previous->AddChild(point);
            far->AddChild(point);
            previous = Add(point, {});
        }
        view.SetWindowSize(800, 600);
        ViewCamera& camera = view.Camera();
        camera.centre = osg::Vec3d();
        camera.azimuth = 0;
        camera.elevation = 0;
        camera.distance = 40;
        const osg::Vec3d ndc =
            osg::Vec3d(dragged->GetPosition()) * view.ViewMatrix() * view.ProjectionMatrix();
        mouseX = static_cast<int>(std::lround((ndc.x() + 1) / 2 * 800));
        mouseY = static_cast<int>(std::lround(600 * (1 - ndc.y()) / 2));
    }

    KynPoint* Add(KynPoint* point, const osg::Vec3f& position) {
        point->SetPosition(position);
        point->SetName(document.MakeUniqueName("P"));
        point->Realize();
        point->Update();
        document.AddObject(point);
        return point;
    }
};

// The mouse walks a small loop of pixels around where the drag began.
int Offset(int step) { return (step % 7) - 3; }

void ViewDragStep(benchmark::State& state) {
    SetRefreshOncePerFrame(true);
    {
        DraggedChain chain(static_cast<int>(state.range(0)));
        MouseKeys held;
        chain.view.Motion(chain.mouseX, chain.mouseY, held);
        chain.view.LeftDown(chain.mouseX, chain.mouseY, held);
        if (!chain.view.IsDraggingPoint())
            state.SkipWithError("the mouse did not take the point");
        int step = 1;
        auto viewStep = [&](int) {
            ++step;
            chain.view.Motion(chain.mouseX + Offset(step), chain.mouseY + Offset(step / 7), held);
            FlushPendingRefresh();
        };
        // Warm up: the first steps collect the dependents and build the plan.
        viewStep(0);
        viewStep(0);
        double fastest = 1e30;
        for (auto _ : state)
            fastest = std::min(fastest, FastestSeconds(1, viewStep));
        chain.view.LeftUp();
        const osg::Vec3f start = chain.dragged->GetPosition();
        const double update = FastestSeconds(std::max(5, int(state.iterations())), [&](int i) {
            chain.dragged->SetPosition(start + osg::Vec3f(0.01f * Offset(i), 0, 0));
            chain.dragged->UpdateDependents();
            FlushPendingRefresh();
        });
        state.counters["ratio"] = fastest / update;
        state.counters["update_us"] = update * 1e6;
    }
    SetRefreshOncePerFrame(false);
}

BENCHMARK(ViewDragStep)
    ->ArgName("n")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
