// One frame of the document's scene drawn through a scene view into the current GL context, with
// the camera the view's interaction holds. The window and the drawing benchmark draw alike.
#pragma once

#include <osgUtil/SceneView>

class ViewInteraction;

// Frame number and time the scene's animations and updates see.
struct FrameClock {
    unsigned frameNumber = 0;
    double seconds = 0;
};

// Default settings, a context number of its own and the scene; every object stays drawn, however
// small it shows.
void PrepareSceneView(osgUtil::SceneView& sceneView, osg::Node* scene);

// Updates, culls and draws the scene view's scene into a viewport of the size in pixels.
void DrawSceneFrame(osgUtil::SceneView& sceneView, const ViewInteraction& view, FrameClock clock,
                    int width, int height);
