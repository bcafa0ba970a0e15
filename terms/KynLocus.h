// KynLocus: the trace of a construction while one or two of its points run along their carriers,
// sampled into a grid and drawn as a tube (curves) or a mesh (surfaces); also the curve in which a
// plane cuts another object. The class and its text in KynLocus.cpp and KynLocusText.cpp, the
// sampling in KynLocusSampling.cpp, the mesh and scene in KynLocusMesh.cpp, the segments for
// intersection points in KynLocusIntersectors.cpp and the polynomial fit in KynLocusFit.cpp.
#pragma once

#include <vector>

#include <osg/ClipNode>
#include <osg/PrimitiveSet>
#include <osgUtil/IntersectionVisitor>

#include "objects/KindTable.h"
#include "objects/KynObject.h"
#include "objects/TermInterfaces.h"
#include "objects/TagFields.h"

class KynLinear;
class KynPlane;
class KynPoint;
class KynSphere;

class KynLocus : public KynObject, public CurveIntersectionGeometry {
public:
    enum Kind { PP = 0, PPP = 1, PC = 2, INTERSECTION_LINE = 3, KindCount };

    using Row = std::vector<osg::Vec3f>;
    using Grid = std::vector<Row>;
    using ValidityGrid = std::vector<std::vector<bool>>;

    // The sample counts the locus dialog offers; counts from elsewhere are held to them.
    static constexpr int MinSampleCount = 5;
    static constexpr int MaxSampleCount = 500;

    // Colour and size from the surface settings; a curve takes the curve colour when realized.
    KynLocus();
    ~KynLocus() override;

    // Define-as operations, one per kind, taking the parents in the kind's order. Drivers that
    // run over a closed range (sliders, points on circles or segments) sample that whole range.
    void DefineByDriverAndPoint(KynPoint* driver, KynPoint* traced);
    void DefineByTwoDriversAndPoint(KynPoint* driver, KynPoint* driver2, KynPoint* traced);
    void DefineByDriverAndCurve(KynPoint* driver, KynLinear* curve);
    void DefineAsIntersectionCurve(KynObject* object, KynPlane* plane);

    // Samples per row (and rows of a surface), held to MinSampleCount..MaxSampleCount; taken at
    // the next update.
    void SetSampleCount(int n);
    // Half edge of the clip box around the origin; the box follows at once once realized.
    void SetClipSize(double size);

    bool Load(const TagText& text) override;
    wxString Save() override;
    int GetType() const override { return KYN_LOCUS; }
    wxString Describe() override;
    void Update() override;
    void Realize() override;
    osg::Vec3f GetAnchorPoint() override;
    osg::Vec3f GetLabelPosition(double dx, double dy, double dz) override;
    osg::Vec3f GetLabelAnchor(double dx, double dy, double dz) override;
    wxString GetKindName() override;
    bool IsDrivingParent(KynObject* object) override;

    // One line-segment intersector per segment of the grid, for intersection points that use
    // the locus in place of a line. The caller owns the group.
    osg::ref_ptr<osgUtil::IntersectorGroup> CreateSegmentIntersectors() const override;
    // The report of a least-squares algebraic surface of the degree through the valid samples.
    wxString FitPolynomial(int degree) const;

    // The settings the locus dialog edits.
    float GetStartX() const { return m_StartX; }
    float GetStartY() const { return m_StartY; }
    float GetDX() const { return m_DX; }
    float GetDY() const { return m_DY; }
    void SetStart(float x, float y) { m_StartX = x, m_StartY = y; }
    void SetSteps(float dx, float dy) { m_DX = dx, m_DY = dy; }
    bool GetSprung() const { return m_Sprung; }
    void SetSprung(bool jumpDetection) { m_Sprung = jumpDetection; }
    int GetSprunggroesse() const { return m_Sprunggroesse; }
    void SetSprunggroesse(int length) { m_Sprunggroesse = length; }
    bool GetKeineKreisanpassung() const { return m_KeineKreisanpassung; }
    bool GetKeineKreisanpassung2() const { return m_KeineKreisanpassung2; }
    void SetKeineKreisanpassung(bool first, bool second) {
        m_KeineKreisanpassung = first, m_KeineKreisanpassung2 = second;
    }
    double GetClipping() const { return m_Clipping; }

    // The state of the sampling and the drawn grid.
    bool IsCurve() const override { return m_IsCurve; }
    int GetCount() const { return m_Count; }
    int GetMeshRows() const { return m_MeshRows; }
    int GetSampleRows() const { return m_SampleRows; }
    const Grid& GetPositions() const { return m_Positions; }
    const Grid& GetNormals() const { return m_Normals; }
    const ValidityGrid& GetValidity() const { return m_Validity; }
    const Row& GetCentreLine() const { return m_CentreLine; }
    const KynObjectList& GetDriverDependents() const { return m_DriverDependents; }
    const KynObjectList& GetDriver2Dependents() const { return m_Driver2Dependents; }

    // The scene pieces: the drawn mesh, its clip box and, for curves, the ribbons that
    // intersection points cut (never drawn).
    osg::ref_ptr<osg::Geometry> GetMeshGeometry() const { return m_MeshGeometry; }
    osg::ref_ptr<osg::DrawElementsUInt> GetTriangleSet() const { return m_TriangleSet; }
    osg::ref_ptr<osg::ClipNode> GetMeshClipNode() const { return m_MeshClipNode; }
    osg::ref_ptr<osg::Group> GetPieceGroup() const override { return m_PieceGroup; }

private:
    // The sample parameters of one grid point, in single precision.
    struct SampleParameters {
        float x = 0, y = 0;       // StartX + i·DX, StartY + j·DY
        float a = 0, b = 0;       // i and j times 2π / (Count − 1): the whole closed range
        float c = 0;              // j times 2π / (SampleRows − 1)
        float theta = 0;          // j times π / (Count − 1): polar angle on a sphere
        bool boundLength = false; // updates drop samples far from the origin
    };
    using SampleStep = bool (KynLocus::*)(const SampleParameters&);

public:
    // One row per construction kind in the common row shape, with how many of the first parents
    // drive the locus. The computation samples one grid point; kinds that are not sampled have
    // none.
    struct KindRow : KindTableRow<SampleStep> {
        int drivers;
    };
    // The row of a kind read from anywhere; null outside the table.
    static const KindRow* FindRow(int kind);

private:
    // The stored fields after the common ones, in the order of the object text.
    static const TagField<KynLocus> StoredFields[];

    // Sampling (KynLocusSampling.cpp).
    void BindDrivers();
    void CollectDependents();
    bool ParentsFit() const;
    void EnterBatch(bool makeDriversDefined);
    void LeaveBatch();
    bool Sample(bool inUpdate);
    void SampleGrid(bool boundLength);
    bool SampleDriverAndPoint(const SampleParameters& p);
    bool SampleTwoDriversAndPoint(const SampleParameters& p);
    bool SampleDriverAndCurve(const SampleParameters& p);
    bool Judge(const KynObject& traced, const SampleParameters& p) const;
    void TraceIntersectionCurve();

    // Mesh and scene (KynLocusMesh.cpp).
    void BuildTube();
    void ComputeNormals();
    void BuildMesh(bool fullUpdate);
    void BuildPieceGroup(bool firstBuild);

    // Scene references.
    osg::ref_ptr<osg::Geometry> m_MeshGeometry;
    osg::ref_ptr<osg::ClipNode> m_MeshClipNode;
    osg::ref_ptr<osg::Group> m_PieceGroup;
    bool m_Busy = true;
    osg::ref_ptr<osg::Vec4Array> m_ColourArray;

    // Sampling settings, stored in the object text.
    float m_StartX = -10.1f;
    float m_StartY = -10.1f;
    float m_DX = 0.8f;
    float m_DY = 0.8f;
    int m_Count = 25;
    osg::ref_ptr<osg::DrawElementsUInt> m_TriangleSet;

    // The sampling run.
    osg::Vec3f m_CurrentSample;
    osg::Vec3f m_SavedDriver2Position;
    KynObjectList m_DriverDependents;
    KynObjectList m_Driver2Dependents;
    KynPoint* m_Driver = nullptr;
    KynPoint* m_SecondPoint = nullptr;
    KynPoint* m_ThirdPoint = nullptr;
    KynLinear* m_DriverCurve = nullptr;
    KynLinear* m_Driver2Curve = nullptr;
    KynLinear* m_SweptCurve = nullptr;
    KynPlane* m_DriverPlane = nullptr;
    KynSphere* m_DriverSphere = nullptr;
    bool m_IsCurve = false;
    bool m_Loaded = false;
    int m_MeshRows = 25;
    int m_SampleRows = 25;

    // Drawing settings, stored in the object text.
    bool m_Sprung = false;
    bool m_KeineKreisanpassung = true;
    bool m_KeineKreisanpassung2 = true;
    int m_Sprunggroesse = 80;
    double m_Clipping = 200.0;

    // The grid: MeshRows rows of Count points after a full update.
    Grid m_Positions;
    Grid m_Normals;
    Row m_CentreLine;
    ValidityGrid m_Validity;
};
