// KynPoint: the point of the construction and the base of models, lights and terms. Its
// operations are split by topic into KynPoint.cpp (kinds and define-as operations),
// KynPointUpdate.cpp (the kind table and the update), KynPointPositions.cpp (position by kind),
// KynPointScene.cpp (marker and label), KynPointBinding.cpp (binding to and releasing from a
// carrier) and KynPointText.cpp (object text, protocol sentence, tree text).
#pragma once

#include <osg/Shape>
#include <osg/Vec2f>
#include <osg/Vec3f>

#include "objects/IntersectionCandidate.h"
#include "objects/KindTable.h"
#include "objects/KynObject.h"
#include "objects/StatePlacedTransform.h"

class KynCircle;
class KynLine;
class KynPlane;
class KynSphere;
class KynVector;
class PointMapping;
class TermValue;

// The construction kinds of a point, under their stored names.
namespace PointKind {
enum : int {
    FREE,
    ONPLANE,
    GERADE_EBENE,
    EEE,
    LL,
    ONLINE,
    MP,
    KK1,
    KK2,
    LK1,
    LK2,
    LS1,
    LS2,
    ABB,
    ONCIRCLE,
    ONSPHERE,
    TERM,
    AUS_TERM,
    ONPOINT,
    OSG_INTERSECT,
    OSG_INTERSECT_SECONDARY,
    ONLINEAR,
    VEKTORSPITZE,
    KREIS_KUGEL1,
    KREIS_KUGEL2,
    KREIS_EBENE1,
    KREIS_EBENE2,
    Count
};
} // namespace PointKind

class KynPoint : public virtual KynObject {
public:
    // Colour, size and label visibility come from the settings.
    KynPoint();
    ~KynPoint() override;

    virtual void SetPosition(const osg::Vec3f& position);
    virtual void SetPositionQuiet(const osg::Vec3f& position);
    virtual const osg::Vec3f& GetPosition() const;

    int GetType() const override { return KYN_POINT; }
    bool IsFree() const override { return m_kind == PointKind::FREE; }
    osg::Vec3f GetAnchorPoint() override { return m_state->position; }
    bool Load(const TagText& text) override;
    wxString Save() override;
    wxString Describe() override;
    wxString TreeItemText() const override;
    wxString GetKindName() override;
    void Update() override;
    void Realize() override;
    void ReleaseSceneGraph() override;

    bool IsOnCurve() const;
    // The word under which the object text names the class: "Punkt", "Modell", "Licht", "Term"
    // or "Schieberegler".
    wxString GetClassWord() const;
    bool IsFixed() const { return m_fixed; }
    void SetFixed(bool fixed) { m_fixed = fixed; }
    int GetSecondaryNumber() const { return m_secondaryNumber; }
    double GetCurveParameter() const { return m_place->curveParameter; }
    osg::Vec2f GetSurfaceCoordinates() const { return m_place->surfaceCoordinates; }
    // The marker: a sphere or a box about the origin, of radius or half edge 1, and the transform
    // that places it at the position and scales it to the size. Null before Realize.
    const osg::Shape* GetMarkerShape() const { return m_markerShape.get(); }
    PointPlaceTransform* GetMarkerPlace() const { return m_markerPlace.get(); }

    // Define-as operations: set the kind and the parents in the kind's order; the document adds
    // the child links and the first update computes the position.
    void DefineOnPlane(KynObject* plane);
    void DefineAsLinePlaneIntersection(KynObject* line, KynObject* plane);
    void DefineAsThreePlaneIntersection(KynObject* plane1, KynObject* plane2, KynObject* plane3);
    void DefineAsLineLineIntersection(KynObject* line1, KynObject* line2);
    void DefineOnLine(KynObject* line);
    void DefineAsMidpoint(KynPoint* point1, KynPoint* point2);
    void DefineAsFirstCircleIntersection(KynObject* circle1, KynObject* circle2);
    void DefineAsSecondCircleIntersection(KynObject* circle1, KynObject* circle2);
    void DefineAsFirstLineCircleIntersection(KynObject* line, KynObject* circle);
    void DefineAsSecondLineCircleIntersection(KynObject* line, KynObject* circle);
    void DefineAsFirstLineSphereIntersection(KynObject* line, KynObject* sphere);
    void DefineAsSecondLineSphereIntersection(KynObject* line, KynObject* sphere);
    void DefineAsImage(KynPoint* source, KynObject* mapping);
    void DefineOnCircle(KynObject* circle);
    void DefineOnSphere(KynObject* sphere);
    void DefineByTerm(KynObject* term);
    void DefineAsObjectLineIntersection(KynObject* object, KynObject* lineOrLocus);
    void DefineAsFurtherIntersection(KynPoint* firstIntersection, int ordinal);
    void DefineAsVectorTip(KynObject* vector);
    void DefineAsFirstCircleSphereIntersection(KynObject* circle, KynObject* sphere);
    void DefineAsSecondCircleSphereIntersection(KynObject* circle, KynObject* sphere);
    void DefineAsFirstCirclePlaneIntersection(KynObject* circle, KynObject* plane);
    void DefineAsSecondCirclePlaneIntersection(KynObject* circle, KynObject* plane);

    // Binding a free point to a carrier of the named type; refused (false, nothing changed) for a
    // point that is not free, a carrier of another type, or a carrier that depends on the point.
    // The point is then projected onto the carrier from where it stands.
    bool BindToLine(KynObject* line);
    bool BindToPlane(KynObject* plane);
    bool BindToCircle(KynObject* circle);
    bool BindToSphere(KynObject* sphere);
    bool BindToPoint(KynPoint* point);

    // Releasing a bound point; it stays where it is. Refused for another kind and, except from a
    // point, while a locus depends on the point.
    bool ReleaseFromLine();
    bool ReleaseFromPlane();
    bool ReleaseFromCircle();
    bool ReleaseFromSphere();
    bool ReleaseFromPoint();

    // The hits a first object-line intersection point keeps, one per ordinal: false (and nothing
    // written) for an ordinal without a candidate, else the candidate's position and whether
    // the last update found its hit.
    bool GetCandidate(int ordinal, osg::Vec3f& position) const;
    void ResizeCandidates(size_t n);
    // Gives each previous candidate the nearest new hit, nearest pairs first; candidates left
    // without one get placeholders far away, so that real hits pair with real candidates first.
    void PairCandidates();
    const CandidateList& GetCandidates() const { return m_candidates; }

protected:
    void TakeExportPoints() const override;
    bool HasFiniteResult() const override;
    // The label and the marker, unless the point is hidden.
    void RefreshSceneParts() override;
    void SyncScenePlaces() override;
    // The label stands beside the position in the frame of its own transform.
    osg::Group& LabelGroup() override;
    LabelPlace CurrentLabelPlace() override;
    // The steps of Realize that the model shares: the typed parent references and a first
    // position, and the render state of the object's own group.
    void TakeFirstPosition();
    void PrepareRenderState();

    // Which candidate of its first-intersection parent a further intersection point takes.
    int m_secondaryNumber = 0;
    bool m_fixed = false;
    // Set by the constructors of the derived classes; they choose the class word of the text.
    bool m_modelFlag = false;
    bool m_lightFlag = false;
    bool m_sliderFlag = false;
    // The place on the carrier, kept in the state pool: an update plan moves the points on a
    // carrier from their places without reading the points.
    PooledState<BoundPlace> m_place;

    // The parents taken as their classes, one set per kind. The update reads these rather than
    // the parent list; they hold the same objects once taken.
    KynPoint* m_imageSource = nullptr;
    PointMapping* m_mapping = nullptr;
    KynLine* m_intersectingLine = nullptr;
    KynCircle* m_intersectedCircle = nullptr;
    KynSphere* m_intersectedSphere = nullptr;
    KynCircle* m_firstCircle = nullptr;
    KynCircle* m_secondCircle = nullptr;
    KynPoint* m_firstPoint = nullptr;
    KynPoint* m_secondPoint = nullptr;
    KynLine* m_carrierLine = nullptr;
    // The line or circle a point rides on, by its curve operations.
    KynLinear* m_carrierCurve = nullptr;
    KynPlane* m_carrierPlane = nullptr;
    KynPlane* m_firstPlane = nullptr;
    KynPlane* m_secondPlane = nullptr;
    KynPlane* m_thirdPlane = nullptr;
    KynLine* m_firstLine = nullptr;
    KynLine* m_secondLine = nullptr;
    KynCircle* m_carrierCircle = nullptr;
    KynSphere* m_carrierSphere = nullptr;
    TermValue* m_definingTerm = nullptr;
    KynPoint* m_boundToPoint = nullptr;
    KynVector* m_tipVector = nullptr;
    // The parents that are segments: the point exists only strictly inside each of them.
    std::vector<KynLine*> m_segmentParents;

    // Object-line intersection: the candidate list (entry k is the hit of ordinal k), the
    // candidates carried into the next update, and the hits of the running update.
    CandidateList m_candidates;
    CandidateSet m_previousCandidates;
    CandidateSet m_newHits;

private:
    friend class UpdatePlan;
    bool BindTo(int kind, KynObject* carrier, int carrierType);
    bool ReleaseFrom(int kind, bool refuseUnderLocus);

    // Which parents a kind takes, checked and stored in their typed references.
    using ParentRule = bool (KynPoint::*)(KynObject* parent);
    static constexpr int AnyParents = -1;

public:
    // One row per construction kind, in the common row shape (the computation is null where the
    // position is set by the user or by a derived class), with the point's own columns: how many
    // parents the rules take (AnyParents: the kind reads none through them), the rules, and
    // whether the point is marked by a box; and for a kind whose position its parents' states
    // alone give, the formula an update plan may run on the states without the objects.
    using Computation = bool (KynPoint::*)();
    struct KindRow : KindTableRow<Computation> {
        int parentCount;
        ParentRule parents[3];
        bool boxMarker;
        StateFormula formula = StateFormula::None;
    };
    // The crossing of two lines in the two coordinates where their directions differ most;
    // false when they are parallel or pass each other (skew).
    static bool IntersectLines(const LineState& g, const LineState& h, osg::Vec3f& crossing);
    // The crossing of a line with a plane; false when the line runs parallel to it.
    static bool IntersectLineAndPlane(const LineState& line, KynPlane& plane, osg::Vec3f& crossing);
    // The row of a kind from 0 to PointKind::Count - 1.
    static const KindRow& RowOf(int kind);
    // The row of a kind read from anywhere; null outside the table.
    static const KindRow* FindRow(int kind);

private:
    template <typename T, T* KynPoint::*Reference, int Type> bool TakeParent(KynObject* parent);
    template <int Type> bool TakeCurve(KynObject* parent);

    // Takes the typed references anew when the kind or the parents changed since they were last
    // taken; false when the parents do not fit the kind (a damaged file, a deleted parent).
    // Kinds that read no parents accept any.
    bool ParentsFit();
    void ClearParentReferences();
    // The position by the kind; false when there is none, and the point is to be undefined.
    bool ComputeByKind();
    // The computation an update plan may call straight away: the kind's own, once the parents
    // are checked to fit; null when the update has to find out itself.
    Computation PlannedComputation();
    // The kind's formula, for a point the plan may run without the object (no segment parents
    // to test); None otherwise.
    StateFormula PlannedFormula();
    // The update by an already checked computation, and the common tail of both updates.
    void UpdateByComputation(Computation compute);
    void FinishUpdate(bool computed);
    bool ComputeOnPlane();
    bool ComputeLinePlaneIntersection();
    bool ComputeThreePlaneIntersection();
    bool ComputeLineLineIntersection();
    bool ComputeOnCurve();
    bool ComputeCircleCircleIntersection();
    bool ComputeLineCircleIntersection();
    bool ComputeLineSphereIntersection();
    bool ComputeCircleSphereIntersection();
    bool ComputeCirclePlaneIntersection();
    bool ComputeOnSphere();
    bool ComputeMidpoint();
    bool ComputeImage();
    bool ComputeFromTerm();
    bool ComputeOnPoint();
    bool ComputeVectorTip();
    bool CirclesInParallelPlanes() const;
    // Whether a point of this kind whose parents fit starts at the origin when its computation
    // finds no position at Realize.
    bool StartsAtOriginUnsolved() const;

    void BuildMarker();
    // Places and scales the marker; recolours it only when the colour changed.
    void RefreshMarker();
    void ShowMarkerColor();
    // The render bin and the culling of back faces that the colour's alpha asks for.
    void TakeLookByAlpha();
    void LetGoOfPlaces();

    osg::ref_ptr<osg::Shape> m_markerShape;
    osg::ref_ptr<PointPlaceTransform> m_markerPlace;
    // The label hangs below a transform of its own that follows the position unscaled.
    osg::ref_ptr<PointPlaceTransform> m_labelPlace;
    // The colour the marker shows, so that an update that only moves it touches nothing else.
    osg::Vec4f m_markerColor;
    // The kind and parents the typed references were taken from (kinds that read their parents
    // take at most three), and whether they fit. Kept in place: it is compared in every update.
    int m_referencedKind = -1;
    KynObject* m_referencedParents[3] = {};
    bool m_parentsFit = false;
    bool ComputeObjectLineIntersection();
    bool ComputeFurtherIntersection();
    void RealizeObjectLineIntersection();
    void RealizeFurtherIntersection();
};
