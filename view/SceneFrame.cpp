// The scene view's passes for one frame, with the interaction's matrices.
#include "view/SceneFrame.h"

#include <osg/FrameStamp>
#include <osg/GraphicsContext>

#include "view/ViewInteraction.h"

void PrepareSceneView(osgUtil::SceneView& sceneView, osg::Node* scene) {
    sceneView.setDefaults();
    // Textures, buffers and glyphs compiled for a context are kept per context number; a view
    // made after another one was closed must not take over the closed context's objects.
    sceneView.getState()->setContextID(osg::GraphicsContext::createNewContextID());
    // Small-feature culling would drop points far away. The cull takes its settings from the
    // scene view itself, not from its camera.
    sceneView.setCullingMode(sceneView.getCullingMode() &
                             ~osg::CullSettings::SMALL_FEATURE_CULLING);
    sceneView.setSceneData(scene);
}

void DrawSceneFrame(osgUtil::SceneView& sceneView, const ViewInteraction& view, FrameClock clock,
                    int width, int height) {
    osg::ref_ptr<osg::FrameStamp> stamp = new osg::FrameStamp;
    stamp->setFrameNumber(clock.frameNumber);
    stamp->setReferenceTime(clock.seconds);
    sceneView.setFrameStamp(stamp.get());
    sceneView.setViewport(0, 0, width, height);
    sceneView.setViewMatrix(view.ViewMatrix());
    sceneView.setProjectionMatrix(view.ProjectionMatrix());
    sceneView.update();
    sceneView.cull();
    sceneView.draw();
}
