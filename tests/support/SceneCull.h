// One cull of a scene into a small view, as a frame's would run before its drawing: the batches
// of the document's root take what they draw in it.
#pragma once

#include <osg/Matrixd>
#include <osg/Node>
#include <osgUtil/SceneView>

// Culls the scene seen through the view matrix (by default from the origin, looking down −z).
inline void CullScene(osg::Node* scene, const osg::Matrixd& view = osg::Matrixd::identity()) {
    osg::ref_ptr<osgUtil::SceneView> sceneView = new osgUtil::SceneView;
    sceneView->setDefaults();
    sceneView->setSceneData(scene);
    sceneView->setViewport(0, 0, 64, 48);
    sceneView->setViewMatrix(view);
    sceneView->setProjectionMatrixAsPerspective(30, 64.0 / 48, 1, 1000);
    sceneView->cull();
}
