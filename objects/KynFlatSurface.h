// KynFlatSurface: what planes, triangles and parallelograms share in drawing themselves: one
// translucent, two-sided polygon with one colour and one normal, textured through the object's
// texture-coordinate pairs.
#pragma once

#include <vector>

#include "objects/KynObjectMixins.h"

class KynFlatSurface : public KynWithNormal {
public:
    void ReleaseSceneGraph() override;
    // The drawn polygon; null before the object is realized.
    osg::Geometry* GetPolygon() const { return m_polygon.get(); }

protected:
    // Builds the polygon with as many corners as given and the render state, hangs it below the
    // own group in a geode that carries the material and receives shadows, and makes the own
    // group the scene node.
    void BuildPolygon(const std::vector<osg::Vec3f>& corners, const osg::Vec3f& normal);
    // New corners (as many as the polygon has), the current colour and the normal, edited in
    // place; the render bin follows the colour's alpha.
    void ReshapePolygon(const std::vector<osg::Vec3f>& corners, const osg::Vec3f& normal);
    // Applies and clears the pending texture flags: new texture coordinates, the texture image
    // read afresh (or texturing switched off when it cannot be read).
    void ApplyPendingTexturing();

private:
    // One pair per corner from the object's pairs, scaled by the repeat counts. A corner without
    // a pair gets (0, 0); pairs beyond the corners are not used.
    osg::ref_ptr<osg::Vec2Array> ScaledTexCoords() const;
    // Blending, two-sided lighting and smooth shading, and the bin by the colour's alpha.
    void PrepareTranslucentState();

    osg::ref_ptr<osg::Geometry> m_polygon;
};
