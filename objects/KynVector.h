// KynVector: a bound vector from a start to an end point, defined by two points or as the sum,
// difference or cross product of two vectors. Drawn as an arrow (a cone on a cylinder) and
// listed in the object tree as a column of its three components.
#pragma once

#include <osg/ShapeDrawable>

#include "objects/KindTable.h"
#include "objects/KynObjectMixins.h"

class KynPoint;

class KynVector : public HasDirectionOrNormal {
public:
    enum Kind { PP = 0, VPV = 1, VMV = 2, CrossProduct = 3, KindCount };

    // One row per construction kind in the common row shape.
    using Computation = bool (KynVector::*)();
    using KindRow = KindTableRow<Computation>;
    // The row of a kind read from anywhere; null outside the table.
    static const KindRow* FindRow(int kind);

    KynVector();

    // Define-as operations, one per kind, taking the parents in order.
    void DefineByTwoPoints(KynPoint* start, KynPoint* end);
    void DefineAsSum(KynVector* a, KynVector* b);
    void DefineAsDifference(KynVector* minuend, KynVector* subtrahend);
    void DefineAsCrossProduct(KynVector* a, KynVector* b);

    bool Load(const TagText& text) override;
    wxString Save() override;
    int GetType() const override { return KYN_VECTOR; }
    wxString Describe() override;
    void Update() override;
    void Realize() override;
    osg::Vec3f GetAnchorPoint() override { return (m_start + m_end) * 0.5f; }
    osg::Vec3f GetLabelPosition(double dx, double dy, double dz) override;
    osg::Vec3f GetLabelAnchor(double dx, double dy, double dz) override;
    void AddToObjectTree() override;
    wxString GetKindName() override;
    void ReleaseSceneGraph() override;

    // End minus start, not normalized.
    osg::Vec3f GetDirection() override { return m_direction; }
    osg::Vec3f GetStart() const { return m_start; }
    osg::Vec3f GetEnd() const { return m_end; }

private:
    bool HasFiniteResult() const override;
    // Start, end and direction by the kind; false, leaving them as they were, when the parents
    // do not fit the kind.
    bool ComputeFromParents();
    // Start and end by the kind; false, leaving them as they were, when the parents do not fit.
    bool ComputeFromTwoPoints();
    bool ComputeSum();
    bool ComputeDifference();
    bool ComputeCrossProduct();
    template <typename Rule> bool ComputeFromTwoVectors(Rule rule);
    // Gives both shapes the arrow's current measures and the geode fresh drawables of them.
    void RebuildArrow(osg::Geode& geode);
    void RefreshRowTexts();

    osg::Vec3f m_direction;
    osg::ref_ptr<osg::Cylinder> m_shaft;
    osg::ref_ptr<osg::Cone> m_head;
    osg::ref_ptr<osg::ShapeDrawable> m_headDrawable;
    osg::Vec3f m_start;
    osg::Vec3f m_end;
    TreeItemId m_rowItems[3];
};
