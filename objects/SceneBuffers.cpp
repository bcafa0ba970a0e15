// SceneBuffers: one graphics context's slots in the scene's per-context buffers.
#include "objects/SceneBuffers.h"

#include <osg/DisplaySettings>

void SizeSceneBuffersForOneContext() {
    osg::DisplaySettings::instance()->setMaxNumberOfGraphicsContexts(1);
}
