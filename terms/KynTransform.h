// KynTransform: a mapping of space (translation, reflection, linear map, rotation, projection,
// composition or dilation) held as one 4 × 4 matrix that follows its parents. It draws nothing;
// images of points, lines, triangles and parallelograms map their points with MapPoint, and the
// object tree shows the matrix as four rows. Kinds in KynTransformKinds.cpp; life cycle and
// matrices by kind in KynTransform.cpp; texts in KynTransformText.cpp.
#pragma once

#include <optional>
#include <osg/Matrixf>
#include <vector>

#include "objects/KindTable.h"
#include "objects/KynObject.h"
#include "objects/TermInterfaces.h"

class KynLine;
class KynPlane;
class KynPoint;
class KynTerm;
class KynVector;

class KynTransform : public KynObject, public PointMapping {
public:
    enum Kind {
        Translation = 0,
        PointReflection = 1,
        LineReflection = 2,
        PlaneReflection = 3,
        LinearMap = 4,
        RotationByTwoVectors = 5,
        RotationByVectorLength = 6,
        RotationByTerm = 7,
        ParallelProjection = 8,
        CentralProjection = 9,
        Composition = 10,
        CentralDilation = 11,
        KindCount
    };

    KynTransform();

    // One row per construction kind in the common row shape; the computation is the kind's
    // matrix, or nothing when the parents do not fit the kind.
    using Computation = std::optional<osg::Matrixf> (KynTransform::*)() const;
    using KindRow = KindTableRow<Computation>;
    // The row of a kind read from anywhere; null outside the table.
    static const KindRow* FindRow(int kind);

    // Define-as operations, one per kind, taking the parents in order. They leave the changed
    // mark alone. A term may be a slider too.
    void DefineAsTranslation(KynVector* shift);
    void DefineAsPointReflection(KynPoint* centre);
    void DefineAsLineReflection(KynLine* axis);
    void DefineAsPlaneReflection(KynPlane* mirror);
    void DefineAsLinearMap(KynVector* a1, KynVector* a2, KynVector* a3);
    void DefineAsRotationByTwoVectors(KynLine* axis, KynVector* from, KynVector* to);
    void DefineAsRotationByVectorLength(KynLine* axis, KynVector* angle);
    void DefineAsRotationByTerm(KynLine* axis, KynTerm* angleTerm);
    void DefineAsParallelProjection(KynPlane* target, KynVector* direction);
    void DefineAsCentralProjection(KynPlane* target, KynPoint* centre);
    void DefineAsComposition(KynTransform* first, KynTransform* second);
    void DefineAsCentralDilation(KynPoint* centre, KynTerm* factorTerm);

    // The image of point under the current matrix: divided by the weight, or undivided where the
    // weight is exactly 0 (central projection of the plane through its centre).
    osg::Vec3f MapPoint(const osg::Vec3f& point) const override;
    // Entry (r, c) multiplies coordinate c of a point for coordinate r of its image.
    const osg::Matrixf& GetMatrix() const { return m_matrix; }

    bool Load(const TagText& text) override;
    wxString Save() override;
    int GetType() const override { return KYN_TRANSFORM; }
    wxString Describe() override;
    void Update() override;
    void Realize() override;
    // A mapping is never drawn, so hiding it means nothing.
    void SetHidden(bool) override {}
    void AddToObjectTree() override;

private:
    // The matrix for the kind and its defined state: parents that do not fit the kind, a line
    // without direction, a plane without normal or a matrix that is not finite leave the mapping
    // undefined with the identity. Kinds outside the table give the identity.
    void Recompute();
    std::optional<osg::Matrixf> TranslationByVector() const;
    std::optional<osg::Matrixf> ReflectionInPoint() const;
    std::optional<osg::Matrixf> ReflectionInLine() const;
    std::optional<osg::Matrixf> ReflectionInPlane() const;
    std::optional<osg::Matrixf> LinearMapByVectors() const;
    std::optional<osg::Matrixf> RotationBetweenVectors() const;
    std::optional<osg::Matrixf> RotationByLength() const;
    std::optional<osg::Matrixf> RotationByValue() const;
    std::optional<osg::Matrixf> ProjectionAlongVector() const;
    std::optional<osg::Matrixf> ProjectionFromPoint() const;
    std::optional<osg::Matrixf> CompositionOfMappings() const;
    std::optional<osg::Matrixf> DilationFromPoint() const;
    // The rotation about the line of parent 0 by the angle; nothing for a missing or degenerate
    // axis or an angle that is not a number.
    std::optional<osg::Matrixf> RotationAboutFirstParent(std::optional<double> angle) const;

    // The four rows of the matrix as the tree shows them.
    std::vector<wxString> RowTexts() const;
    void RefreshRowTexts();

    osg::Matrixf m_matrix;
    TreeItemId m_rowItems[4];
};
