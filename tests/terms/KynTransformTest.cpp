// Mappings: the matrix of every kind from its parents, the mapping of points, the defined state,
// the rows in the object tree, protocol sentences and object texts.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "objects/TaggedText.h"
#include "support/FakeGui.h"
#include "support/MappingFixture.h"
#include "support/ProbeObject.h"
#include "support/Tolerance.h"
#include "terms/KynTransform.h"

namespace {

// Checks KynTransform by building small scenes and comparing matrices, mapped points and texts
// with values worked out by hand. A MappingFixture supplies points, lines, planes, vectors and
// terms as parents, and its Mapping call ties them to one of the DefineAs methods and hands back a
// mapping whose matrix is ready to read. From there a test reads the matrix or maps points, moves
// a parent point with MovePoint, or changes a term or setting and calls Update itself. The save
// and load tests run the other way: text goes into a bare mapping, whose parents are linked by
// name before Realize computes the matrix. The angle unit is global state shared by the tests, so
// those that need degrees hold an AngleSetting for as long as they do.
const float QuarterTurn = static_cast<float>(M_PI / 2);

using Rows = std::array<std::array<float, 4>, 4>;
using Build = std::function<KynTransform*(MappingFixture&)>;

// Expected tables are written for column vectors: the shift stands in the last column and the
// bottom row yields w. A point p maps to M·(x, y, z, 1), divided by w where w is not 0. The
// tolerance is absolute, so it suits the small entries used here.
void ExpectMatrix(const osg::Matrixf& actual, const Rows& expected, const wxString& what) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual(r, c), expected[r][c], 1e-6) << what << " entry " << r << c;
}

// Degree or radian setting for the rest of a test.
struct AngleSetting {
    // The setting is global, so it affects each angle read while the object lives, not just those
    // of one mapping.
    explicit AngleSetting(bool degree) { GlobalSettings().BoolValues["UseDegree"] = degree; }
    // Goes back to radians, not to the value found before. Tests without an AngleSetting count on
    // radians, and the destructor also runs when a failed ASSERT leaves the test early.
    ~AngleSetting() { GlobalSettings().BoolValues["UseDegree"] = false; }
};

// The vector's name is derived from the mapping's, e.g. "Tv" for "T". Several mappings in one
// fixture therefore need different names, or their parents share one too.
KynTransform* TranslationBy(MappingFixture& f, osg::Vec3f shift, const wxString& name = "T") {
    return f.Mapping(name, &KynTransform::DefineAsTranslation, f.Vector(name + "v", shift));
}

// The default name differs from that of TranslationBy, so a composition can use both helpers in
// one fixture without passing names.
KynTransform* ReflectionIn(MappingFixture& f, osg::Vec3f centre, const wxString& name = "S") {
    return f.Mapping(name, &KynTransform::DefineAsPointReflection, f.Point(name + "Z", centre));
}

} // namespace

// Each kind right after it is realized, before any update: the whole matrix, and where a
// point goes.
TEST(KynTransform, MatrixOfEveryKind) {
    // Needed by the case with the term "90". It stays on for all cases, which also shows that a
    // rotation by vector length ignores the setting.
    AngleSetting degrees(true);
    struct Case {
        const char* what;
        // Cases hold a builder rather than a finished mapping, because the parents must live in a
        // fixture that is created only when the case runs.
        Build build;
        Rows matrix;
        osg::Vec3f point, image;
    } cases[] = {
        {"translation by (1, 2, 3)",
         [](MappingFixture& f) {
             return TranslationBy(f, {1, 2, 3});
         },
         {{{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}}},
         {0, 0, 0},
         {1, 2, 3}},
        {"reflection in the point (1, 1, 1)",
         [](MappingFixture& f) {
             // A point p goes to 2·Z − p, so the centre (1, 1, 1) puts 2 into each entry of the
             // last column.
             return ReflectionIn(f, {1, 1, 1});
         },
         {{{-1, 0, 0, 2}, {0, -1, 0, 2}, {0, 0, -1, 2}, {0, 0, 0, 1}}},
         {0, 0, 0},
         {2, 2, 2}},
        {"reflection in the line through (0, 0, 5) along x",
         [](MappingFixture& f) {
             // The direction has length 3, so a matrix built without normalizing it would fail
             // here. The part across the line is reversed: y becomes −y and z becomes 2·5 − z,
             // which takes (0, 1, 0) to (0, −1, 10).
             return f.Mapping("S", &KynTransform::DefineAsLineReflection,
                              f.Line("g", {0, 0, 5}, {3, 0, 0}));
         },
         {{{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, 10}, {0, 0, 0, 1}}},
         {0, 1, 0},
         {0, -1, 10}},
        {"reflection in the plane z = 1 with the normal (0, 0, 2)",
         [](MappingFixture& f) {
             // The normal has length 2 on purpose: the result must depend on its direction alone.
             // With z = 1 as mirror, z becomes 2·1 − z, so the origin lands at height 2.
             return f.Mapping("S", &KynTransform::DefineAsPlaneReflection,
                              f.Plane("E", {0, 0, 1}, {0, 0, 2}));
         },
         {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1, 2}, {0, 0, 0, 1}}},
         {0, 0, 0},
         {0, 0, 2}},
        {"linear map by (2, 0, 0), (0, 1, 0), (1, 1, 1)",
         [](MappingFixture& f) {
             // The three vectors are the images of the unit vectors and form the columns of the
             // matrix, not its rows. (1, 1, 0) goes to a + b = (2, 1, 0).
             return f.Mapping("L", &KynTransform::DefineAsLinearMap, f.Vector("a", {2, 0, 0}),
                              f.Vector("b", {0, 1, 0}), f.Vector("c", {1, 1, 1}));
         },
         {{{2, 0, 1, 0}, {0, 1, 1, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
         {1, 1, 0},
         {2, 1, 0}},
        {"rotation about z turning x onto y",
         [](MappingFixture& f) {
             return f.Mapping("D", &KynTransform::DefineAsRotationByTwoVectors,
                              f.Line("g", {}, {0, 0, 1}), f.Vector("a", {1, 0, 0}),
                              f.Vector("b", {0, 1, 0}));
         },
         {{{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
         {1, 0, 0},
         {0, 1, 0}},
        {"the same about the axis pointing down",
         [](MappingFixture& f) {
             // Reversing the axis must not change the matrix: the angle between two vectors
             // carries no sign, so the sense of the turn has to be chosen such that a lands on b.
             return f.Mapping("D", &KynTransform::DefineAsRotationByTwoVectors,
                              f.Line("g", {}, {0, 0, -1}), f.Vector("a", {1, 0, 0}),
                              f.Vector("b", {0, 1, 0}));
         },
         {{{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
         {1, 0, 0},
         {0, 1, 0}},
        {"rotation about z through (1, 0, 0) by a vector of length pi/2",
         [](MappingFixture& f) {
             // The length is taken as radians even though degrees are set. Turning clockwise about
             // (1, 0, 0) gives x' = 1 + y and y' = 1 − x, so (2, 0, 0) goes to (1, −1, 0); the two
             // ones are what the support point adds to the last column.
             return f.Mapping("D", &KynTransform::DefineAsRotationByVectorLength,
                              f.Line("g", {1, 0, 0}, {0, 0, 1}),
                              f.Vector("w", {0, QuarterTurn, 0}));
         },
         {{{0, 1, 0, 1}, {-1, 0, 0, 1}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
         {2, 0, 0},
         {1, -1, 0}},
        {"rotation about z by a term of 90 degrees",
         [](MappingFixture& f) {
             // Here the degree setting does count. The positive angle turns clockwise, taking x to
             // −y, the opposite of the usual mathematical sense.
             return f.Mapping("D", &KynTransform::DefineAsRotationByTerm,
                              f.Line("g", {}, {0, 0, 1}), f.Term("w", "90"));
         },
         {{{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
         {1, 0, 0},
         {0, -1, 0}},
        {"parallel projection onto z = 2 along (1, 0, 1)",
         [](MappingFixture& f) {
             // Each point slides along v until z = 2: p − (z − 2)·(1, 0, 1). This gives x' = x − z
             // + 2, and (0, 0, 3) goes to (−1, 0, 2).
             return f.Mapping("P", &KynTransform::DefineAsParallelProjection,
                              f.Plane("E", {0, 0, 2}, {0, 0, 1}), f.Vector("v", {1, 0, 1}));
         },
         {{{1, 0, -1, 2}, {0, 1, 0, 0}, {0, 0, 0, 2}, {0, 0, 0, 1}}},
         {0, 0, 3},
         {-1, 0, 2}},
        {"central projection onto z = 0 from (0, 0, 1)",
         [](MappingFixture& f) {
             // The bottom row makes w = 1 − z, the one kind in this table whose w is not
             // constantly 1. For (1, 0, 0.5) the product is (1, 0, 0, 0.5), and dividing by w =
             // 0.5 gives (2, 0, 0).
             return f.Mapping("Z", &KynTransform::DefineAsCentralProjection,
                              f.Plane("E", {}, {0, 0, 1}), f.Point("C", {0, 0, 1}));
         },
         {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, -1, 1}}},
         {1, 0, 0.5f},
         {2, 0, 0}},
        {"translation by (1, 0, 0), then reflection in the origin",
         [](MappingFixture& f) {
             // The first parent acts first, so the matrix is second times first: x becomes −(x +
             // 1), and the origin goes to −1.
             return f.Mapping("K", &KynTransform::DefineAsComposition, TranslationBy(f, {1, 0, 0}),
                              ReflectionIn(f, {}));
         },
         {{{-1, 0, 0, -1}, {0, -1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}}},
         {0, 0, 0},
         {-1, 0, 0}},
        {"reflection in the origin, then translation by (1, 0, 0)",
         [](MappingFixture& f) {
             // The same two mappings in the other order give −x + 1. The sign of the last column
             // tells the two orders apart, so swapped factors cannot go unnoticed.
             return f.Mapping("K", &KynTransform::DefineAsComposition, ReflectionIn(f, {}),
                              TranslationBy(f, {1, 0, 0}));
         },
         {{{-1, 0, 0, 1}, {0, -1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}}},
         {0, 0, 0},
         {1, 0, 0}},
        {"dilation about (1, 0, 0) by 2",
         [](MappingFixture& f) {
             // A point goes to C + k·(p − C), which is 2x − 1 here. The last column therefore
             // holds (1 − k)·C = (−1, 0, 0), and (2, 0, 0) goes to (3, 0, 0).
             return f.Mapping("Z", &KynTransform::DefineAsCentralDilation, f.Point("C", {1, 0, 0}),
                              f.Term("k", "2"));
         },
         {{{2, 0, 0, -1}, {0, 2, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 1}}},
         {2, 0, 0},
         {3, 0, 0}},
        {"dilation about (1, 0, 0) by 0",
         [](MappingFixture& f) {
             // A factor of 0 is allowed: the matrix cannot be inverted, yet the mapping counts as
             // defined and sends each point to the centre.
             return f.Mapping("Z", &KynTransform::DefineAsCentralDilation, f.Point("C", {1, 0, 0}),
                              f.Term("k", "0"));
         },
         {{{0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}}},
         {5, 6, 7},
         {1, 0, 0}},
    };
    for (const Case& c : cases) {
        // Cases reuse names such as "S", "g" and "E", so each one gets a document of its own.
        MappingFixture fixture;
        KynTransform* mapping = c.build(fixture);
        ExpectMatrix(mapping->GetMatrix(), c.matrix, c.what);
        ExpectNear(mapping->MapPoint(c.point), c.image, c.what);
        EXPECT_TRUE(mapping->IsDefined()) << c.what;
    }
}

// Seen from the axis' tip the rotation turns clockwise: R = c·I + (1 − c)·u uᵀ − s·[u]×, and the
// axis' support point stays where it is.
TEST(KynTransform, RotationTurnsClockwiseAboutAnyAxis) {
    MappingFixture fixture;
    // The axis has length 3, which makes the division by 3 below an exact way to its unit vector.
    // It is tilted against all coordinate axes, so no entry of the formula drops out.
    const osg::Vec3f support(1, -1, 3), axis(1, 2, 2);
    KynTransform* rotation =
        fixture.Mapping("D", &KynTransform::DefineAsRotationByTerm,
                        fixture.Line("g", support, axis), fixture.Term("w", "0.7"));
    const osg::Vec3f u = axis / 3.0f;
    const float c = std::cos(0.7f), s = std::sin(0.7f);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            // Starts as the zero vector, so setting one component gives the unit vector e_k. The
            // cross product u × e_k is then column k of [u]×, and cross[r] its entry in row r.
            osg::Vec3f e;
            e[k] = 1;
            const osg::Vec3f cross = u ^ e;
            // The minus before the sine term is what makes the turn clockwise; a plus would
            // describe the opposite sense.
            const float expected = c * (r == k) + (1 - c) * u[r] * u[k] - s * cross[r];
            EXPECT_NEAR(rotation->GetMatrix()(r, k), expected, 1e-6) << r << k;
        }
    // The loop above leaves out the last column, so the shift is checked through a point: support
    // + 4·axis = (5, 7, 11) lies on the axis and must not move. It would if the rotation went
    // about the origin.
    ExpectNear(rotation->MapPoint(support + axis * 4.0f), support + axis * 4.0f, "on the axis");
}

// A vector a1 turns onto the direction of a2 by the angle between them, which way round the
// axis points deciding only the sense the matrix turns in.
TEST(KynTransform, RotationByTwoVectorsTurnsTheFirstOntoTheSecond) {
    for (const osg::Vec3f& axis : {osg::Vec3f(0, 0, 1), osg::Vec3f(0, 0, -1)}) {
        MappingFixture fixture;
        // The angle is 135 degrees, so an angle folded into the range up to 90 degrees would show.
        // The vectors have different lengths.
        KynTransform* rotation = fixture.Mapping(
            "D", &KynTransform::DefineAsRotationByTwoVectors, fixture.Line("g", {}, axis),
            fixture.Vector("a", {2, 0, 0}), fixture.Vector("b", {-1, -1, 0}));
        // A rotation keeps lengths: (2, 0, 0) must arrive with length 2 in the direction of b, and
        // (−1, −1, 0) of length √2 times √2 is just that.
        ExpectNear(rotation->MapPoint({2, 0, 0}), osg::Vec3f(-1, -1, 0) * std::sqrt(2.0f),
                   "turned about " + std::to_string(axis.z()));
    }
}

TEST(KynTransform, PointsSentToInfinityKeepTheirUndividedImage) {
    MappingFixture fixture;
    KynTransform* projection =
        fixture.Mapping("Z", &KynTransform::DefineAsCentralProjection,
                        fixture.Plane("E", {}, {0, 0, 1}), fixture.Point("C", {0, 0, 1}));
    // (1, 0, 1) lies in the plane through the centre parallel to the image plane: w = 0.
    EXPECT_EQ(projection->MapPoint({1, 0, 1}), osg::Vec3f(1, 0, 0));
    // With x = 3 and y = 4 passed through unchanged, this shows that the raw product comes back
    // when w = 1 − z is 0, rather than an infinite or zeroed point.
    EXPECT_EQ(projection->MapPoint({3, 4, 1}), osg::Vec3f(3, 4, 0));
    // Beyond the centre w is negative and still divides: at z = 2, w = −1 turns (1, 0, 0) into
    // (−1, 0, 0). Only w = 0 is the exception.
    ExpectNear(projection->MapPoint({1, 0, 2}), {-1, 0, 0}, "behind the centre");
}

TEST(KynTransform, UpdateFollowsTheParentsAndTheAngleSetting) {
    MappingFixture fixture;
    KynVector* shift = fixture.Vector("v", {1, 0, 0});
    KynTransform* translation = fixture.Mapping("T", &KynTransform::DefineAsTranslation, shift);
    // No Update call follows, so moving the vector's end point has to reach the mapping on its
    // own.
    MovePoint(*EndPoint(shift), {0, 5, 0});
    EXPECT_EQ(translation->MapPoint({}), osg::Vec3f(0, 5, 0));
    // One move must lead to exactly one update of the mapping, and afterwards it must no longer be
    // marked as changed.
    EXPECT_EQ(translation->GetUpdateCounter(), 1);
    EXPECT_FALSE(translation->IsChanged());

    KynTerm* angle = fixture.Term("w", "90");
    KynTransform* rotation = fixture.Mapping("D", &KynTransform::DefineAsRotationByTerm,
                                             fixture.Line("g", {}, {0, 0, 1}), angle);
    // Read in radians: 90 is a quarter turn less than 14 and a half full turns.
    ExpectNear(rotation->MapPoint({1, 0, 0}), {std::cos(90.0f), -std::sin(90.0f), 0}, "radians");
    AngleSetting degrees(true);
    // The setting is no parent, so switching it informs nobody. The angle is read anew when the
    // mapping updates.
    rotation->Update();
    ExpectNear(rotation->MapPoint({1, 0, 0}), {0, -1, 0}, "degrees");
}

// Parents that give no mapping leave it undefined with the identity, and its images (its
// children) with it; once the parents give one again, all are defined again.
TEST(KynTransform, DegenerateParentsLeaveItAndItsImagesUndefined) {
    struct Case {
        const char* what;
        Build build;
        // Names the point whose move spoils the parent. "g1", "b1", "v1" and "En1" are the end
        // points of the line's direction, the vectors and the plane's normal; placed on their
        // starting point they leave a direction of length 0.
        const char* movedPoint;
        osg::Vec3f degeneratePlace;
    } cases[] = {
        {"reflection in a line without direction",
         [](MappingFixture& f) {
             return f.Mapping("S", &KynTransform::DefineAsLineReflection,
                              f.Line("g", {1, 2, 3}, {0, 0, 1}));
         },
         "g1",
         {1, 2, 3}},
        {"rotation about a line without direction",
         [](MappingFixture& f) {
             return f.Mapping("D", &KynTransform::DefineAsRotationByTerm,
                              f.Line("g", {1, 2, 3}, {0, 0, 1}), f.Term("w", "1"));
         },
         "g1",
         {1, 2, 3}},
        {"rotation by a vector without length",
         [](MappingFixture& f) {
             return f.Mapping("D", &KynTransform::DefineAsRotationByTwoVectors,
                              f.Line("g", {}, {0, 0, 1}), f.Vector("a", {1, 0, 0}),
                              f.Vector("b", {0, 1, 0}));
         },
         "b1",
         {0, 0, 0}},
        {"parallel projection along a direction in the plane",
         [](MappingFixture& f) {
             // Moving v1 from (1, 0, 1) to (1, 0, 0) keeps a proper vector but makes it parallel
             // to the plane z = 0. Lines along it never meet the plane in a single point, so there
             // is nothing to project onto.
             return f.Mapping("P", &KynTransform::DefineAsParallelProjection,
                              f.Plane("E", {}, {0, 0, 1}), f.Vector("v", {1, 0, 1}));
         },
         "v1",
         {1, 0, 0}},
        {"reflection in a plane without normal",
         [](MappingFixture& f) {
             return f.Mapping("S", &KynTransform::DefineAsPlaneReflection,
                              f.Plane("E", {}, {0, 0, 1}));
         },
         "En1",
         {0, 0, 0}},
        {"central projection onto a plane without normal",
         [](MappingFixture& f) {
             return f.Mapping("Z", &KynTransform::DefineAsCentralProjection,
                              f.Plane("E", {}, {0, 0, 1}), f.Point("C", {0, 0, 1}));
         },
         "En1",
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        MappingFixture fixture;
        KynTransform* mapping = c.build(fixture);
        // The probe is a child of the mapping and stands for any object built on it, showing
        // whether the defined state is passed on.
        ProbeObject* image = fixture.document.Add(MakeProbe(), "image", {mapping});
        auto* moved = dynamic_cast<KynPoint*>(fixture.document.FindObjectByName(c.movedPoint));
        const osg::Vec3f place = moved->GetPosition();
        // Makes sure the mapping was defined at first, so that the undefined state below is due to
        // the move.
        ASSERT_TRUE(mapping->IsDefined()) << c.what;

        MovePoint(*moved, c.degeneratePlace);
        EXPECT_FALSE(mapping->IsDefined()) << c.what;
        // The matrix must fall back to the identity and not keep its last valid values or hold NaN
        // entries.
        EXPECT_TRUE(mapping->GetMatrix().isIdentity()) << c.what;
        EXPECT_FALSE(image->IsDefined()) << c.what;

        // The way back matters as much: an undefined mapping must still take part in updates, or
        // it could never recover.
        MovePoint(*moved, place);
        EXPECT_TRUE(mapping->IsDefined()) << c.what;
        EXPECT_TRUE(image->IsDefined()) << c.what;
    }
}

// Vectors along one line may give a cosine just past 1 through rounding; that is still the angle 0.
TEST(KynTransform, ParallelVectorsRotateByNothing) {
    // Multiples of (1, 1, 1) in tenths have no exact float form, so the quotient for the cosine
    // can round to more than 1. Its arc cosine would be NaN and the mapping undefined, which is
    // why IsDefined is checked as well as the image.
    MappingFixture fixture;
    KynTransform* rotation = fixture.Mapping(
        "D", &KynTransform::DefineAsRotationByTwoVectors, fixture.Line("g", {}, {0, 1, 1}),
        fixture.Vector("a", {0.1f, 0.1f, 0.1f}), fixture.Vector("b", {0.3f, 0.3f, 0.3f}));
    EXPECT_TRUE(rotation->IsDefined());
    ExpectNear(rotation->MapPoint({1, 2, 3}), {1, 2, 3}, "parallel vectors");
}

TEST(KynTransform, TermsWithoutANumberGiveNoMapping) {
    MappingFixture fixture;
    // The logarithm of 0 has no finite value, so the term exists but offers no usable number.
    KynTerm* factor = fixture.Term("k", "ln(0)");
    KynTransform* dilation = fixture.Mapping("Z", &KynTransform::DefineAsCentralDilation,
                                             fixture.Point("C", {1, 0, 0}), factor);
    EXPECT_FALSE(dilation->IsDefined());
    factor->SetTermString("vec(1, 2, 3)");
    // The order counts: the term has to evaluate its new string before the dilation reads the
    // result. The other way round the dilation would work with the old value.
    factor->Update();
    dilation->Update();
    EXPECT_FALSE(dilation->IsDefined()) << "a vector is no factor";
    factor->SetTermString("3");
    factor->Update();
    dilation->Update();
    EXPECT_TRUE(dilation->IsDefined());
    // Confirms that the new factor is really used after two failed attempts: 1 + 3·(2 − 1) = 4.
    EXPECT_EQ(dilation->MapPoint({2, 0, 0}), osg::Vec3f(4, 0, 0));
}

// A damaged file may give any kind any parents: the mapping is undefined then, never a crash. A
// kind the mapping does not know is the identity.
TEST(KynTransform, ParentsThatDoNotFitTheKindLeaveItUndefined) {
    MappingFixture fixture;
    KynObject* point = fixture.Point("P", {1, 2, 3});
    for (int kind = 0; kind < KynTransform::KindCount; ++kind) {
        // Three kinds of bad input: too few parents, parents of one type that most kinds cannot
        // use, and null entries. Three is as many parents as any kind takes in these tests, so the
        // lists of three do not fail merely for being short.
        for (const KynObjectList& parents : {KynObjectList{}, KynObjectList{point, point, point},
                                             KynObjectList{nullptr, nullptr, nullptr}}) {
            KynTransform mapping;
            mapping.Load(WriteTag("Name", "F") + WriteTag("AbbildungTyp", IntToText(kind)));
            // The list is set directly, bypassing the DefineAs methods and their parameter types.
            // This leaves the checks to Realize and Update, as after loading.
            mapping.SetParents(parents);
            mapping.Realize();
            mapping.Update();
            // A reflection in a point is the one kind satisfied by a point in first place; the
            // surplus parents are ignored. Comparing with the point itself rules out the list of
            // nulls.
            const bool pointFits =
                kind == KynTransform::PointReflection && !parents.empty() && parents[0] == point;
            EXPECT_EQ(mapping.IsDefined(), pointFits) << "kind " << kind;
        }
    }
    // No parents are needed here, in contrast to the known kinds above, which are undefined with
    // an empty list.
    KynTransform unknown;
    unknown.Load(WriteTag("AbbildungTyp", "12"));
    unknown.Realize();
    EXPECT_TRUE(unknown.IsDefined());
    EXPECT_TRUE(unknown.GetMatrix().isIdentity());
}

TEST(KynTransform, TreeShowsTheMatrixAsFourBracketedRows) {
    // Declared before the fixture so that it is in place when the mapping enters the tree and, as
    // locals are destroyed in reverse order, outlives the fixture.
    FakeObjectTree tree;
    MappingFixture fixture;
    KynVector* shift = fixture.Vector("v", {1, 2, 3});
    KynTransform* mapping = fixture.Mapping("T", &KynTransform::DefineAsTranslation, shift);
    ASSERT_TRUE(mapping->GetTreeItem().IsOk());
    EXPECT_EQ(tree.GetItemText(mapping->GetTreeItem()), "T");
    std::vector<wxString> rows;
    // Collects the texts of the mapping's direct children in the order the tree holds them, which
    // the comparison below takes as top to bottom.
    for (const auto& [id, item] : tree.items)
        if (item.parent == mapping->GetTreeItem())
            rows.push_back(item.text);
    EXPECT_EQ(rows, (std::vector<wxString>{
                        "/  1.00   0.00   0.00   1.00\\", "|  0.00   1.00   0.00   2.00|",
                        "|  0.00   0.00   1.00   3.00|", "\\  0.00   0.00   0.00   1.00/"}));

    // One long entry makes every entry as long, so the rows stay aligned.
    MovePoint(*EndPoint(shift), {-100, 0, 1000});
    // Collected afresh after the move. The count of four then proves that the old rows were
    // replaced or rewritten, not added to.
    rows.clear();
    for (const auto& [id, item] : tree.items)
        if (item.parent == mapping->GetTreeItem())
            rows.push_back(item.text);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "/  1.00    0.00    0.00  -100.00\\");
    EXPECT_EQ(rows[2], "|  0.00    0.00    1.00  1000.00|");
    for (const wxString& row : rows)
        EXPECT_EQ(row.length(), rows[0].length()) << row;

    // The name shows the undefined state; the rows stay below it.
    MovePoint(*EndPoint(shift), {std::nanf(""), 0, 0});
    // A NaN coordinate makes the translation undefined, which adds a suffix to the item's text;
    // the object's name itself is not meant to change.
    EXPECT_EQ(tree.GetItemText(mapping->GetTreeItem()), "T (undefiniert)");
    // The two middle rows begin with "|", so finding no such text shows that the children went
    // together with their parent item.
    mapping->RemoveFromObjectTree();
    for (const auto& [id, item] : tree.items)
        EXPECT_NE(item.text.Left(1), "|") << "the rows go with the item";
}

TEST(KynTransform, HidingChangesNothing) {
    MappingFixture fixture;
    KynTransform* mapping = TranslationBy(fixture, {1, 0, 0});
    // The call is accepted without effect: a mapping keeps reporting itself as visible.
    mapping->SetHidden(true);
    EXPECT_FALSE(mapping->IsHidden());
}

TEST(KynTransform, SentencesByKind) {
    MappingFixture fixture;
    KynVector* a = fixture.Vector("a", {1, 0, 0});
    KynVector* b = fixture.Vector("b", {0, 1, 0});
    KynVector* c = fixture.Vector("c", {0, 0, 1});
    // These two get explicit names because the composition's sentence quotes them, with the parent
    // applied first marked "(zuerst)".
    KynTransform* f = TranslationBy(fixture, {1, 0, 0}, "f");
    KynTransform* g = ReflectionIn(fixture, {}, "g");
    struct Case {
        KynTransform* mapping;
        const char* sentence;
    } cases[] = {
        {fixture.Mapping("T", &KynTransform::DefineAsTranslation, a),
         "T ist die Verschiebung definiert durch den Vektor a.\n"},
        {fixture.Mapping("L", &KynTransform::DefineAsLinearMap, a, b, c),
         "L ist die lineare Abbildung gegeben durch die Vektoren a, b und c.\n "},
        {fixture.Mapping("D", &KynTransform::DefineAsRotationByVectorLength,
                         fixture.Line("h", {}, {0, 0, 1}), a),
         "D ist die Drehung um h mit dem Drehwinkel gegeben durch die Laenge von a.\n "},
        {fixture.Mapping("K", &KynTransform::DefineAsComposition, f, g),
         "K ist die Verkettung der Abbildungen f (zuerst) und g.\n"},
    };
    // Texts are compared exactly, including the line end and the space that follows it in some
    // sentences but not in others.
    for (const Case& row : cases)
        EXPECT_EQ(row.mapping->Describe(), row.sentence);

    KynTransform unknown;
    // A negative number is as unknown as one that is too large. Describe has to cope with it
    // without parents and without a Realize before it.
    unknown.Load(WriteTag("Name", "U") + WriteTag("AbbildungTyp", "-3"));
    EXPECT_EQ(unknown.Describe(), "U ist eine unbekannte Abbildung.");
}

// The matrix is not stored: a loaded mapping computes it from its relinked parents.
TEST(KynTransform, SaveAndLoadKeepKindAndParents) {
    MappingFixture fixture;
    KynTransform* projection =
        fixture.Mapping("Z", &KynTransform::DefineAsCentralProjection,
                        fixture.Plane("E", {}, {0, 0, 1}), fixture.Point("C", {0, 0, 1}));
    projection->RefreshLinkNames();
    const wxString text = projection->Save();
    // The mapping's own tags come last, after those for the object in general. The kind is stored
    // as a number, so renumbering the kinds would change the meaning of saved files.
    EXPECT_TRUE(text.EndsWith(WriteTag("objekttyp", "Abbildung") + WriteTag("AbbildungTyp", "9")))
        << text;
    EXPECT_EQ(text.Find("Matrix"), wxNOT_FOUND);

    KynTransform loaded;
    ASSERT_TRUE(loaded.Load(text));
    EXPECT_EQ(loaded.GetKind(), KynTransform::CentralProjection);
    // Loading only reads kind and parent names. The mapping is left marked as changed and with the
    // identity until Realize has parents to compute from.
    EXPECT_TRUE(loaded.IsChanged());
    EXPECT_TRUE(loaded.GetMatrix().isIdentity());
    EXPECT_EQ(loaded.GetParentNames(), (std::vector<wxString>{"E", "C"}));
    // Linking must come before Realize: it turns the names "E" and "C" into the objects of the
    // fixture's document, from which the matrix is then computed.
    loaded.ResolveParentLinks(fixture.document);
    loaded.Realize();
    ExpectMatrix(loaded.GetMatrix(), {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, -1, 1}}},
                 "loaded");
}

// Relinking by name keeps both places of a repeated parent: a mapping composed with itself stays
// the square.
TEST(KynTransform, CompositionWithItselfSurvivesSaveAndLoad) {
    MappingFixture fixture;
    KynTransform* shift = TranslationBy(fixture, {1, 2, 0}, "F");
    // The same object fills both places, so shifting by (1, 2, 0) twice takes the origin to (2, 4,
    // 0).
    KynTransform* twice = fixture.Mapping("G", &KynTransform::DefineAsComposition, shift, shift);
    EXPECT_EQ(twice->MapPoint({}), osg::Vec3f(2, 4, 0));

    KynTransform loaded;
    loaded.Load(twice->Save());
    loaded.ResolveParentLinks(fixture.document);
    // Both entries must be the same object, in both places. A list that dropped duplicates would
    // leave the composition one parent short.
    EXPECT_EQ(loaded.GetParents(), (KynObjectList{shift, shift}));
    loaded.Realize();
    EXPECT_TRUE(loaded.IsDefined());
    EXPECT_EQ(loaded.MapPoint({}), osg::Vec3f(2, 4, 0));
    // Saving the relinked mapping must again write the name twice, so that the square also
    // survives further rounds of saving and loading.
    EXPECT_NE(loaded.Save().Find(WriteTagList("NamenParents", {"F", "F"})), wxNOT_FOUND);
}
