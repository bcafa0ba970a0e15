// KynSpannedPolygon: what triangles and parallelograms share: three corners A, B, C, either the
// positions of three points or the images of a source's corners under a mapping, their unit
// normal, the drawn polygon, the protocol sentence and the object text. The classes add the
// corners they draw and their own words.
#pragma once

#include <array>
#include <vector>

#include "objects/KynFlatSurface.h"

class KynPoint;
class PointMapping;

class KynSpannedPolygon : public KynFlatSurface {
public:
    enum Kind { ThreePoints = 0, Image = 1 };

    // The words and looks of a class.
    struct Style {
        const char* colorKey;
        const char* classWord;
        const char* kindTag;
        // " das Dreieck mit den Eckpunkten " and the like, for three points and for an image.
        const char* cornersPhrase;
        const char* imagePhrase;
        std::vector<osg::Vec2f> texturePairs;
    };

    void DefineByThreePoints(KynPoint* a, KynPoint* b, KynPoint* c);

    // A, B, C now: the corner points' positions, or for an image the mapped corners of its last
    // update.
    std::array<osg::Vec3f, 3> GetCorners() const;
    // (B − A) × (C − A) of the corner points, not normalized; for an image, whose parents are no
    // corner points, the unit normal of its last update.
    osg::Vec3f GetNormal() override;
    // The unit normal of the last update; zero for corners on one line.
    osg::Vec3f GetStoredNormal() const { return m_normal; }

    bool Load(const TagText& text) override;
    wxString Save() override;
    wxString Describe() override;
    void Update() override;
    void Realize() override;
    // The centroid of A, B and C.
    osg::Vec3f GetAnchorPoint() override;

protected:
    explicit KynSpannedPolygon(const Style& style);

    // The source's colour is taken once, now; later changes of it do not pass on.
    void DefineImageOf(KynSpannedPolygon* source, KynObject* mapping);
    // The corners drawn, starting with A, B, C.
    virtual std::vector<osg::Vec3f> DrawnCorners() const = 0;

private:
    bool HasFiniteResult() const override;
    void CacheParents();
    // Corners and unit normal from the cached parents; false, leaving them as they were, when
    // the parents do not fit the kind or the mapping sends a corner beyond any finite place.
    bool ComputeCorners();

    const Style& m_style;
    osg::Vec3f m_normal;
    std::array<osg::Vec3f, 3> m_corners;
    KynPoint* m_cornerPoints[3] = {nullptr, nullptr, nullptr};
    KynSpannedPolygon* m_source = nullptr;
    PointMapping* m_mapping = nullptr;
};
