// Scene pieces shared by the objects drawn as solid shapes.
#include "objects/ShapeNodes.h"

#include <algorithm>
#include <cmath>

osg::Quat RotationFromZAxis(const osg::Vec3f& direction) {
    const float length = direction.length();
    if (length == 0.0f)
        return osg::Quat();
    // Rounding may put the cosine a little beyond ±1, where acos has no value.
    const double angle = std::acos(std::clamp(direction.z() / length, -1.0f, 1.0f));
    if (std::fabs(angle) <= 1e-6)
        return osg::Quat();
    // Along −z the axis vanishes and makeRotate answers the identity.
    osg::Quat rotation;
    rotation.makeRotate(angle, osg::Vec3f(-direction.y(), direction.x(), 0.0f));
    return rotation;
}

void SetRenderBinByAlpha(osg::StateSet& stateSet, const osg::Vec4f& color) {
    stateSet.setRenderingHint(color.a() < 1.0f ? osg::StateSet::TRANSPARENT_BIN
                                               : osg::StateSet::OPAQUE_BIN);
}

osg::ref_ptr<osg::ShapeDrawable> MakeShapeDrawable(osg::Shape* shape, const osg::Vec4f& color) {
    osg::ref_ptr<osg::TessellationHints> hints = new osg::TessellationHints;
    hints->setDetailRatio(1.0f);
    osg::ref_ptr<osg::ShapeDrawable> drawable = new osg::ShapeDrawable(shape, hints.get());
    drawable->setColor(color);
    return drawable;
}
