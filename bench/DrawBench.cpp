// Figures for one frame drawn offscreen in constructions of 1,000 and 10,000 free points: the
// view's drawing (its scene view set up and driven as the window does) beside a bare
// osgViewer::Viewer drawing the same root group with the same camera matrices, each into a
// double-buffered GLX pixel buffer of its own and finished with glFinish; wall time, since Mesa's
// software renderer draws on threads of its own. The CPU side of a frame is timed the same way
// into a 64 x 48 buffer, where pixels hardly cost, against a reference scene that draws the same
// markers, lines and labels the cheapest way the scene-graph library allows. They need an X
// display with GLX pixel buffers, as Xvfb gives: run under
// `xvfb-run -a -s "-screen 0 1280x1024x24"`. Without one they are skipped with an error.
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>
#include <osg/GL>
#include <osg/GraphicsContext>
#include <osgViewer/Viewer>

#include "AllocationCounter.h"
#include "PointGrid.h"
#include "ReferenceScene.h"
#include "view/SceneFrame.h"

namespace {

constexpr int Width = 800;
constexpr int Height = 600;
constexpr int SmallWidth = 64;
constexpr int SmallHeight = 48;

enum class Buffering { Single, Double };

// Null without a display; realized by its user. The view draws into a back buffer, as in the
// window: a flush of a single-buffered one would show the picture so far, waiting for the renderer
// to finish it.
osg::ref_ptr<osg::GraphicsContext> CreatePixelBuffer(int width = Width, int height = Height,
                                                     Buffering buffering = Buffering::Double) {
    osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
    traits->readDISPLAY();
    traits->width = width;
    traits->height = height;
    traits->red = traits->green = traits->blue = 8;
    traits->depth = 24;
    traits->pbuffer = true;
    traits->doubleBuffer = buffering == Buffering::Double;
    return osg::GraphicsContext::createGraphicsContext(traits.get());
}

const char* const NoPixelBuffer =
    "no GLX pixel buffer: run under xvfb-run -a -s \"-screen 0 1280x1024x24\"";

// The pixels of the last frame unlike its corner's background: both sides must show the same.
double DrawnPixels(int width, int height) {
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    size_t drawn = 0;
    for (size_t i = 0; i < rgb.size(); i += 3)
        drawn += !std::equal(rgb.begin(), rgb.begin() + 3, rgb.begin() + i);
    return static_cast<double>(drawn);
}

double ObjectCount(const PointGrid& grid) {
    return static_cast<double>(grid.document.GetObjects().size());
}

// Times the frames after a few that fill the scene's GL objects, and counts what the last showed.
// Counts too the bytes the first frames leave held, per object.
void TimeFrames(benchmark::State& state, double objects, const std::function<void()>& drawFrame,
                int width = Width, int height = Height) {
    constexpr int WarmUpFrames = 3;
    {
        HeapGrowth growth;
        for (int i = 0; i < WarmUpFrames; ++i)
            drawFrame();
        state.counters["frame_bytes_per_object"] = double(growth.Now()) / objects;
    }
    for (auto _ : state)
        drawFrame();
    state.counters["drawn_pixels"] = DrawnPixels(width, height);
}

void GridSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
}

// Draws the scene through a scene view set up as the window sets up its own, with the grid's
// camera.
void DrawThroughSceneView(benchmark::State& state, const PointGrid& grid, osg::Node* scene,
                          int width, int height) {
    osg::ref_ptr<osg::GraphicsContext> context = CreatePixelBuffer(width, height);
    if (!context || !context->realize() || !context->makeCurrent()) {
        state.SkipWithError(NoPixelBuffer);
        return;
    }
    osg::ref_ptr<osgUtil::SceneView> sceneView = new osgUtil::SceneView;
    PrepareSceneView(*sceneView, scene);
    FrameClock clock;
    TimeFrames(
        state, ObjectCount(grid),
        [&] {
            DrawSceneFrame(*sceneView, grid.view, clock, width, height);
            ++clock.frameNumber;
            clock.seconds += 1.0 / 60;
            glFinish();
        },
        width, height);
    sceneView->releaseAllGLObjects();
    sceneView->flushAllDeletedGLObjects();
    context->releaseContext();
    context->close();
}

void ViewDraw(benchmark::State& state) {
    PointGrid grid(static_cast<int>(state.range(0)), Width, Height);
    DrawThroughSceneView(state, grid, grid.document.GetRootGroup().get(), Width, Height);
}
BENCHMARK(ViewDraw)->Apply(GridSizes);

// The reference scene at full size, to show that it draws as many pixels as the view.
void ReferenceDraw(benchmark::State& state) {
    PointGrid grid(static_cast<int>(state.range(0)), Width, Height);
    osg::ref_ptr<osg::Group> scene = ReferenceScene(grid.document);
    DrawThroughSceneView(state, grid, scene.get(), Width, Height);
}
BENCHMARK(ReferenceDraw)->Apply(GridSizes);

void SmallTargetSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
}

void ReportMicrosecondsPerObject(benchmark::State& state, const PointGrid& grid) {
    state.counters["us_per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * ObjectCount(grid) / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The view's frame with the pixels taken away: what the scene costs the processor. With lines,
// the grid has a line through each pair of neighbours, half as many lines as points; without
// labels, the points' labels are hidden, to show what their drawing costs.
void ViewDrawCpu(benchmark::State& state, bool withLines, bool withLabels) {
    std::optional<HeapGrowth> growth(std::in_place);
    PointGrid grid(static_cast<int>(state.range(0)), SmallWidth, SmallHeight, withLines);
    state.counters["document_bytes_per_object"] = double(growth->Now()) / ObjectCount(grid);
    growth.reset();
    for (KynObject* object : grid.document.GetObjects()) {
        object->GetLabel().show = withLabels && object->GetLabel().show;
        object->UpdateLabel();
    }
    DrawThroughSceneView(state, grid, grid.document.GetRootGroup().get(), SmallWidth, SmallHeight);
    ReportMicrosecondsPerObject(state, grid);
}
BENCHMARK_CAPTURE(ViewDrawCpu, points, false, true)->Apply(SmallTargetSizes);
BENCHMARK_CAPTURE(ViewDrawCpu, lines, true, true)->Apply(SmallTargetSizes);
BENCHMARK_CAPTURE(ViewDrawCpu, points_without_labels, false, false)->Apply(SmallTargetSizes);

// The same objects drawn with nothing of their own but their place: one marker geometry and one
// cylinder in vertex buffers and one state set for all, and labels of the same look sharing
// theirs; without labels, to show what their text costs.
void ReferenceDrawCpu(benchmark::State& state, bool withLines, bool withLabels) {
    PointGrid grid(static_cast<int>(state.range(0)), SmallWidth, SmallHeight, withLines);
    osg::ref_ptr<osg::Group> scene = ReferenceScene(grid.document, withLabels);
    DrawThroughSceneView(state, grid, scene.get(), SmallWidth, SmallHeight);
    ReportMicrosecondsPerObject(state, grid);
}
BENCHMARK_CAPTURE(ReferenceDrawCpu, points, false, true)->Apply(SmallTargetSizes);
BENCHMARK_CAPTURE(ReferenceDrawCpu, lines, true, true)->Apply(SmallTargetSizes);
BENCHMARK_CAPTURE(ReferenceDrawCpu, points_without_labels, false, false)->Apply(SmallTargetSizes);

void BareViewerDraw(benchmark::State& state) {
    PointGrid grid(static_cast<int>(state.range(0)), Width, Height);
    // The viewer draws into and reads from its front buffer: after its swap a back one would be
    // undefined.
    osg::ref_ptr<osg::GraphicsContext> context =
        CreatePixelBuffer(Width, Height, Buffering::Single);
    if (!context) {
        state.SkipWithError(NoPixelBuffer);
        return;
    }
    osgViewer::Viewer viewer;
    viewer.setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
    viewer.setReleaseContextAtEndOfFrameHint(false);
    osg::Camera* camera = viewer.getCamera();
    camera->setGraphicsContext(context.get());
    camera->setViewport(0, 0, Width, Height);
    camera->setDrawBuffer(GL_FRONT);
    camera->setReadBuffer(GL_FRONT);
    // The same objects drawn: the view never leaves out small ones either.
    camera->setCullingMode(camera->getCullingMode() & ~osg::CullSettings::SMALL_FEATURE_CULLING);
    camera->setViewMatrix(grid.view.ViewMatrix());
    camera->setProjectionMatrix(grid.view.ProjectionMatrix());
    viewer.setSceneData(grid.document.GetRootGroup().get());
    viewer.realize();
    if (!context->isRealized()) {
        state.SkipWithError(NoPixelBuffer);
        return;
    }
    TimeFrames(state, ObjectCount(grid), [&] {
        viewer.frame();
        glFinish();
    });
}
BENCHMARK(BareViewerDraw)->Apply(GridSizes);

} // namespace
