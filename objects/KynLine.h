// KynLine: a line, segment or cylinder between two points, defined from its parents in one of
// fourteen kinds. It is a curve for bound points, loci and animations, and gives its direction to
// the objects built on it. Kinds in KynLineKinds.cpp, curve in KynLine.cpp; the cylinder in
// KynLineScene.cpp; texts in KynLineText.cpp.
#pragma once

#include <cmath>
#include <optional>

#include <osg/Shape>
#include <osg/ShapeDrawable>

#include "objects/KindTable.h"
#include "objects/KynObjectMixins.h"
#include "objects/StatePlacedTransform.h"

class KynPlane;
class KynPoint;
class KynVector;
struct SegmentEnds;

class KynLine : public KynLinear, public HasDirectionOrNormal {
public:
    // The construction kinds; 3, 5, 6, 7 and 9 to 13 are segments of their true length.
    enum Kind {
        PP = 0,
        EE = 1,
        NORMALE = 2,
        SEGMENT_PP = 3,
        ABB_LINE = 4,
        ABB_SEGMENT = 5,
        CylinderWithRadiusTerm = 6,
        CylinderWithRadiusVector = 7,
        PointAndDirection = 8,
        TriangleTriangle = 9,
        TrianglePlane = 10,
        ParallelogramPlane = 11,
        ParallelogramTriangle = 12,
        ParallelogramParallelogram = 13,
        KindCount
    };

    // One row per construction kind in the common row shape, and whether the kind is a segment
    // of its true length.
    using Computation = bool (KynLine::*)();
    struct KindRow : KindTableRow<Computation> {
        bool segment;
        // Whether an update plan may run the kind on the states alone.
        StateFormula formula = StateFormula::None;
    };
    // The row of a kind read from anywhere; null outside the table.
    static const KindRow* FindRow(int kind);

    KynLine();
    ~KynLine() override;

    // Define-as operations, one per kind, taking the parents in the order of the kind. Parents
    // whose classes do not exist yet are passed as plain objects.
    void DefineByTwoPoints(KynPoint* a, KynPoint* b);
    void DefineAsPlaneIntersection(KynPlane* first, KynPlane* second);
    void DefineByPointAndNormal(KynPoint* point, HasDirectionOrNormal* object);
    void DefineAsSegment(KynPoint* a, KynPoint* b);
    void DefineAsImage(KynLine* source, KynObject* mapping);
    void DefineAsCylinderWithRadiusTerm(KynPoint* a, KynPoint* b, KynObject* radiusTerm);
    void DefineAsCylinderWithRadiusVector(KynPoint* a, KynPoint* b, KynVector* radius);
    void DefineByPointAndDirection(KynPoint* point, KynVector* direction);
    void DefineAsTriangleTriangleIntersection(KynObject* first, KynObject* second);
    void DefineAsTrianglePlaneIntersection(KynObject* triangle, KynPlane* plane);
    void DefineAsParallelogramPlaneIntersection(KynObject* parallelogram, KynPlane* plane);
    void DefineAsParallelogramTriangleIntersection(KynObject* parallelogram, KynObject* triangle);
    void DefineAsParallelogramIntersection(KynObject* first, KynObject* second);

    bool Load(const TagText& text) override;
    wxString Save() override;
    int GetType() const override { return KYN_LINE; }
    bool IsSegment() const override;
    wxString Describe() override;
    void Update() override;
    void Realize() override;
    KynLinear* AsLinear() override { return this; }
    osg::Vec3f GetAnchorPoint() override;
    osg::Vec3f GetLabelPosition(double dx, double dy, double dz) override;
    osg::Vec3f GetLabelAnchor(double dx, double dy, double dz) override;
    wxString TreeItemText() const override;
    wxString GetKindName() override;
    void ReleaseSceneGraph() override;

    // The curve: infinite lines run by signed distance from the support point; segments run
    // from 0 at their first point to 2π at their second, like a circle's angle. Never clamped.
    osg::Vec3f GetNearestPoint(osg::Vec3f& point) override;
    double GetParameterOf(osg::Vec3f& point) override;
    osg::Vec3f GetPointAt(double& parameter) override;
    // The point at a parameter of a line that is no segment, from its state alone.
    static osg::Vec3f PointAt(const LineState& line, double parameter) {
        if (std::fabs(parameter) < static_cast<double>(1e-5f))
            return line.support;
        return line.support + line.direction * static_cast<float>(parameter);
    }

    // The direction as the kind produces it, not normalized.
    osg::Vec3f GetDirection() override { return m_line->span; }

    // True when point, taken to lie on the line, lies strictly after the first point and less
    // than the direction's length from it.
    bool SegmentContains(const osg::Vec3f& point) const;

    osg::Vec3f GetSupportPoint() const { return m_line->support; }
    osg::Vec3f GetUnitDirection() const { return m_line->direction; }
    osg::Vec3f GetFirstPoint() const { return m_line->first; }
    osg::Vec3f GetSecondPoint() const { return m_line->second; }
    const LineState& GetLineState() const { return *m_line; }
    // The kind's formula, for a line the plan may run without the object; None otherwise.
    StateFormula PlannedFormula() const;
    // The drawn cylinder; null until the line is realized and after its scene is released.
    osg::Cylinder* GetCylinder() const { return m_Zylinder.get(); }

protected:
    void TakeExportPoints() const override;
    bool HasFiniteResult() const override;

private:
    friend class UpdatePlan;
    // Recomputes the points and directions from the parents by the kind. False where the kind
    // finds no line (parallel planes, no common segment), for parents that do not fit the kind
    // and for kinds without a computation; the line is then undefined.
    bool ComputeFromParents();
    bool ComputeFromTwoPoints();
    bool ComputeCylinderWithRadiusTerm();
    bool ComputeCylinderWithRadiusVector();
    bool ComputePlaneIntersection();
    bool ComputeByPointAndNormal();
    bool ComputeByPointAndDirection();
    bool ComputeImage();
    // The segments where triangles, parallelograms and planes cut each other
    // (KynLineIntersection.cpp). Without a cut the end points stay where they were.
    bool ComputeTriangleTriangle();
    bool ComputeTrianglePlane();
    bool ComputeParallelogramPlane();
    bool ComputeParallelogramTriangle();
    bool ComputeParallelogramIntersection();
    // Takes the cut's ends when there is a cut; the direction follows the ends either way.
    bool TakeCutSegment(const std::optional<SegmentEnds>& segment);
    // Takes two end points: the support point is the first, the direction runs to the second.
    void SetEndPoints(const osg::Vec3f& first, const osg::Vec3f& second);
    // Takes a support point and a direction, not normalized; the second point lies one unit
    // along it.
    void SetSupportAndDirection(const osg::Vec3f& support, const osg::Vec3f& direction);
    // The same with the second point at the direction's tip.
    void SetSupportAndSpan(const osg::Vec3f& support, const osg::Vec3f& span);
    // The cylinder, unless the line is hidden.
    void RefreshSceneParts() override;
    void SyncScenePlaces() override;
    // Sets the cylinder between the two points with the size as its radius, and the drawn one
    // with it. Only segments follow their length; infinite lines keep the length they were first
    // drawn with.
    void PlaceCylinder();
    void TakeWhetherPlacedByState();
    void LetGoOfPlace();
    float InitialCylinderHeight() const;
    // The in-place edit of a shown line's subgraph: label, cylinder and colour. It consumes the
    // changed mark.
    void RefreshCylinder();
    // Colour and size from the settings under the given keys.
    void UseStyle(const char* colorKey, const char* sizeKey);

    // End points, support point, span and unit direction, kept in the state pool.
    PooledState<LineState> m_line;
    osg::ref_ptr<osg::Cylinder> m_Zylinder;
    // Places and scales the drawn unit cylinder between the line's points.
    osg::ref_ptr<LinePlaceTransform> m_cylinderPlace;
};
