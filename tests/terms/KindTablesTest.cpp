// The parent classes that the kind tables give, as code that builds objects of a kind reads
// them: in the order the define-as operations take the parents.
#include "terms/KindTables.h"

#include <vector>

#include <gtest/gtest.h>

#include "objects/KynCircle.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "objects/KynVector.h"
#include "terms/KynLocus.h"
#include "terms/KynTerm.h"
#include "terms/KynTransform.h"

namespace {

// Checks the lookup ParentClassesOf, which gives for a type and kind the parents such an object
// takes, place by place. KindCase rows pair the lookup's answer with one accepted and one refused
// type per place. Further tests probe the edges of the tables, the kinds with free or no parents,
// and the agreement of the point's own rows with the same counts. The tests only read the tables,
// so their order does not matter.
struct KindCase {
    int type;
    // Counted from 0 within its type, so a kind number says nothing without the type beside it.
    int kind;
    // Per parent, one type the place takes and one it refuses.
    std::vector<std::pair<int, int>> places;
};

} // namespace

// The refused type is often the one a neighbouring place takes, so that swapped places are
// noticed. For GERADE_EBENE place 0 takes a line and refuses a plane, and place 1 does the
// reverse; a row with the two exchanged would fail all four checks.
TEST(KindTables, ParentClassesStandInTheOrderOfTheDefineAsOperation) {
    const KindCase cases[] = {
        {KYN_POINT, PointKind::GERADE_EBENE, {{KYN_LINE, KYN_PLANE}, {KYN_PLANE, KYN_LINE}}},
        {KYN_POINT, PointKind::ABB, {{KYN_POINT, KYN_TRANSFORM}, {KYN_TRANSFORM, KYN_POINT}}},
        {KYN_POINT, PointKind::OSG_INTERSECT, {{KYN_MODEL, -1}, {KYN_LOCUS, KYN_PLANE}}},
        {KYN_LINE, KynLine::NORMALE, {{KYN_POINT, KYN_PLANE}, {KYN_TRIANGLE, KYN_POINT}}},
        {KYN_LINE,
         KynLine::CylinderWithRadiusTerm,
         {{KYN_POINT, KYN_TERM}, {KYN_POINT, KYN_VECTOR}, {KYN_TERM, KYN_VECTOR}}},
        {KYN_PLANE,
         KynPlane::PVV,
         {{KYN_POINT, KYN_VECTOR}, {KYN_VECTOR, KYN_POINT}, {KYN_VECTOR, KYN_LINE}}},
        {KYN_CIRCLE,
         KynCircle::CentreNormalAndRadiusTerm,
         {{KYN_POINT, KYN_CIRCLE}, {KYN_CIRCLE, KYN_POINT}, {KYN_TERM, KYN_VECTOR}}},
        {KYN_SPHERE,
         KynSphere::PPPP,
         {{KYN_POINT, KYN_SPHERE},
          {KYN_POINT, KYN_SPHERE},
          {KYN_POINT, KYN_SPHERE},
          {KYN_POINT, KYN_SPHERE}}},
        {KYN_VECTOR, KynVector::CrossProduct, {{KYN_VECTOR, KYN_POINT}, {KYN_VECTOR, KYN_LINE}}},
        {KYN_TRANSFORM,
         KynTransform::RotationByTerm,
         {{KYN_LINE, KYN_VECTOR}, {KYN_TERM, KYN_VECTOR}}},
        {KYN_TERM,
         TermKind::ANGLE_AT_POINTS,
         {{KYN_POINT, KYN_LINE}, {KYN_POINT, KYN_LINE}, {KYN_POINT, KYN_LINE}}},
        {KYN_LOCUS, KynLocus::PC, {{KYN_TERM, KYN_LINE}, {KYN_CIRCLE, KYN_PLANE}}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", kind " << c.kind);
        const KindParents* parents = ParentClassesOf(c.type, c.kind);
        // Asserted because the pointer is read next; a failure ends the whole test, and the cases
        // after it do not run.
        ASSERT_NE(parents, nullptr);
        ASSERT_EQ(parents->count, static_cast<int>(c.places.size()));
        for (size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_TRUE(parents->Accepts(i, c.places[i].first)) << "place " << i;
            // The OSG_INTERSECT case passes -1 here, so Accepts must also answer false for a
            // negative type number.
            EXPECT_FALSE(parents->Accepts(i, c.places[i].second)) << "place " << i;
        }
        // One index past the end: a kind with two places is asked for place 2 and has to refuse
        // it.
        EXPECT_FALSE(parents->Accepts(c.places.size(), KYN_POINT)) << "no place after the last";
    }
}

TEST(KindTables, KindsOutsideATableAndClassesWithoutKindsHaveNoParentClasses) {
    const std::pair<int, int> tables[] = {
        {KYN_POINT, PointKind::Count},
        {KYN_LINE, KynLine::KindCount},
        {KYN_PLANE, KynPlane::KindCount},
        {KYN_CIRCLE, KynCircle::KindCount},
        {KYN_SPHERE, KynSphere::KindCount},
        {KYN_VECTOR, KynVector::KindCount},
        {KYN_TRANSFORM, KynTransform::KindCount},
        {KYN_TERM, TermKind::Count},
        {KYN_LOCUS, KynLocus::KindCount},
    };
    for (const auto& [type, count] : tables) {
        EXPECT_NE(ParentClassesOf(type, 0), nullptr) << type;
        // Valid kinds run from 0 to count - 1. The last one must still be found, while count
        // itself, one further, must give null.
        EXPECT_NE(ParentClassesOf(type, count - 1), nullptr) << type;
        EXPECT_EQ(ParentClassesOf(type, count), nullptr) << type;
        EXPECT_EQ(ParentClassesOf(type, -1), nullptr) << type;
    }
    // A class without kinds has no row even for kind 0, so callers must be ready for null with a
    // known type as well.
    EXPECT_EQ(ParentClassesOf(KYN_GROUP, 0), nullptr);
    EXPECT_EQ(ParentClassesOf(-1, 0), nullptr);
    EXPECT_EQ(ParentClassesOf(64, 0), nullptr);
}

TEST(KindTables, KindsWithoutFixedParentsTakeAnyAndFreeKindsTakeNone) {
    const KindParents* expression = ParentClassesOf(KYN_TERM, TermKind::STRINGTERM);
    ASSERT_NE(expression, nullptr);
    // Place 5 stands for any position: without fixed parents, neither the place nor the class is
    // restricted.
    EXPECT_TRUE(expression->Accepts(5, KYN_LOCUS));
    const KindParents* free = ParentClassesOf(KYN_POINT, PointKind::FREE);
    // A free kind has a row with a count of 0, which differs from null: null means that there is
    // no such kind.
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->count, 0);
    EXPECT_FALSE(free->Accepts(0, KYN_POINT));
}

// The point takes its parents by rules of its own; where they read the parents, they read as
// many as the parent classes name.
TEST(KindTables, PointRulesTakeAsManyParentsAsTheRowNames) {
    for (int kind = 0; kind < PointKind::Count; ++kind) {
        const KynPoint::KindRow& row = KynPoint::RowOf(kind);
        // The row found at an index must carry that index as its number; a row added out of order
        // would describe a different kind.
        EXPECT_EQ(row.number, kind);
        // A negative parentCount gives no number to compare, so such rows are checked for their
        // position only. A parentCount of 0 is compared and needs a row without parent classes.
        if (row.parentCount >= 0) {
            EXPECT_EQ(row.parentCount, row.parentClasses.count) << row.name;
        }
    }
}
