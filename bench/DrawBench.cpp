// Figures for one frame drawn offscreen in constructions of 1,000 and 10,000 free points: the
// view's drawing (its scene view set up and driven as the window does) beside a bare
// osgViewer::Viewer drawing the same root group with the same camera matrices, each into a GLX
// pixel buffer of its own and finished with glFinish; wall time, since Mesa's software
// renderer draws on threads of its own. They need an X display with GLX pixel
// buffers, as Xvfb gives: run under `xvfb-run -a -s "-screen 0 1280x1024x24"`. Without one
// they are skipped with an error.
#include <algorithm>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>
#include <osg/GL>
#include <osg/GraphicsContext>
#include <osgViewer/Viewer>

#include "PointGrid.h"
#include "view/SceneFrame.h"

namespace {

constexpr int Width = 800;
constexpr int Height = 600;

// Null without a display; realized by its user.
osg::ref_ptr<osg::GraphicsContext> CreatePixelBuffer() {
    osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
    traits->readDISPLAY();
    traits->width = Width;
    traits->height = Height;
    traits->red = traits->green = traits->blue = 8;
    traits->depth = 24;
    traits->pbuffer = true;
    traits->doubleBuffer = false;
    return osg::GraphicsContext::createGraphicsContext(traits.get());
}

const char* const NoPixelBuffer =
    "no GLX pixel buffer: run under xvfb-run -a -s \"-screen 0 1280x1024x24\"";

// The pixels of the last frame unlike its corner's background: both sides must show the same.
double DrawnPixels() {
    std::vector<unsigned char> rgb(static_cast<size_t>(Width) * Height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Width, Height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    size_t drawn = 0;
    for (size_t i = 0; i < rgb.size(); i += 3)
        drawn += !std::equal(rgb.begin(), rgb.begin() + 3, rgb.begin() + i);
    return static_cast<double>(drawn);
}

// Times the frames after a few that fill the scene's GL objects, and counts what the last showed.
void TimeFrames(benchmark::State& state, const std::function<void()>& drawFrame) {
    constexpr int WarmUpFrames = 3;
    for (int i = 0; i < WarmUpFrames; ++i)
        drawFrame();
    for (auto _ : state)
        drawFrame();
    state.counters["drawn_pixels"] = DrawnPixels();
}

void GridSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
}

void ViewDraw(benchmark::State& state) {
    PointGrid grid(static_cast<int>(state.range(0)), Width, Height);
    osg::ref_ptr<osg::GraphicsContext> context = CreatePixelBuffer();
    if (!context || !context->realize() || !context->makeCurrent()) {
        state.SkipWithError(NoPixelBuffer);
        return;
    }
    osg::ref_ptr<osgUtil::SceneView> sceneView = new osgUtil::SceneView;
    PrepareSceneView(*sceneView, grid.document.GetRootGroup().get());
    FrameClock clock;
    TimeFrames(state, [&] {
        DrawSceneFrame(*sceneView, grid.view, clock, Width, Height);
        ++clock.frameNumber;
        clock.seconds += 1.0 / 60;
        glFinish();
    });
    sceneView->releaseAllGLObjects();
    sceneView->flushAllDeletedGLObjects();
    context->releaseContext();
    context->close();
}
BENCHMARK(ViewDraw)->Apply(GridSizes);

void BareViewerDraw(benchmark::State& state) {
    PointGrid grid(static_cast<int>(state.range(0)), Width, Height);
    osg::ref_ptr<osg::GraphicsContext> context = CreatePixelBuffer();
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
    TimeFrames(state, [&] {
        viewer.frame();
        glFinish();
    });
}
BENCHMARK(BareViewerDraw)->Apply(GridSizes);

} // namespace
