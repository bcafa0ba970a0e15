// Vectors: start and end by kind, the arrow's shapes, the component rows of the object tree,
// label places, protocol sentences and object texts.
#include <cmath>
#include <gtest/gtest.h>
#include <osg/Math>
#include <osg/ShapeDrawable>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "objects/TaggedText.h"
#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "support/PointFixture.h"
#include "support/ProbeObject.h"
#include "support/ScopedGlobal.h"
#include "support/Tolerance.h"

namespace {

// The vector from A to B, realized and updated, and two vectors a and b from the origin.
struct VectorFixture {
    // The document comes first because members are initialized in the order they are declared, and
    // the points and the vector below are added to it.
    FakeDocument document;
    KynPoint* origin = AddPoint(document, "O", {0, 0, 0});
    KynPoint* a = AddPoint(document, "A", {0, 0, 0});
    KynPoint* b = AddPoint(document, "B", {0, 0, 4});
    KynVector* vector = document.AddDefined("v", &KynVector::DefineByTwoPoints, a, b);

    VectorFixture() { Realize(vector); }

    // The end point takes the vector's name with an E appended, so "a" gets the point "aE". As the
    // start is the origin, the direction of the returned vector equals tip.
    KynVector* FromOrigin(const wxString& name, osg::Vec3f tip) {
        KynPoint* end = AddPoint(document, name + "E", tip);
        KynVector* made = document.AddDefined(name, &KynVector::DefineByTwoPoints, origin, end);
        Realize(made);
        return made;
    }

    // Update comes second, so that start, end and shapes can be read as soon as this returns.
    static void Realize(KynVector* vector) {
        vector->Realize();
        vector->Update();
    }
};

// Takes only the direct children of the item, in the order in which the tree's items are walked.
// The tests compare whole lists, so they count on that order being top to bottom.
std::vector<wxString> RowsBelow(const FakeObjectTree& tree, TreeItemId item) {
    std::vector<wxString> rows;
    for (const auto& entry : tree.items)
        if (entry.second.parent == item)
            rows.push_back(entry.second.text);
    return rows;
}

// The head is told from the shaft by its index alone: drawable 0 must be the cone and drawable 1
// the cylinder. If the vector adds them in another order, the cast here and the one in Shaft no
// longer match.
const osg::Cone& Head(KynVector& vector) {
    osg::Geode* geode = vector.GetShadowReceiverNode()->asGeode();
    return *dynamic_cast<const osg::Cone*>(geode->getDrawable(0)->getShape());
}

const osg::Cylinder& Shaft(KynVector& vector) {
    osg::Geode* geode = vector.GetShadowReceiverNode()->asGeode();
    return *dynamic_cast<const osg::Cylinder*>(geode->getDrawable(1)->getShape());
}

} // namespace

TEST(KynVector, StartAndEndByKind) {
    VectorFixture fixture;
    KynVector* a = fixture.FromOrigin("a", {1, 0, 0});
    KynVector* b = fixture.FromOrigin("b", {0, 1, 0});
    // Each row holds the define method as a member pointer, so one loop can run the three kinds on
    // the same parents.
    struct Case {
        void (KynVector::*define)(KynVector*, KynVector*);
        osg::Vec3f start;
        osg::Vec3f end;
    } cases[] = {
        {&KynVector::DefineAsSum, {0, 0, 0}, {1, 1, 0}},
        // a − b is drawn from the tip of b to the tip of a.
        {&KynVector::DefineAsDifference, {0, 1, 0}, {1, 0, 0}},
        {&KynVector::DefineAsCrossProduct, {0, 0, 0}, {0, 0, 1}},
    };
    // With a = (1, 0, 0) and b = (0, 1, 0) the order of the operands shows: the cross product ends
    // at (0, 0, 1), while b × a would end at (0, 0, -1), and the difference has the direction (1,
    // -1, 0).
    for (const Case& c : cases) {
        KynVector* made = fixture.document.AddDefined("c", c.define, a, b);
        VectorFixture::Realize(made);
        EXPECT_EQ(made->GetParents(), (KynObjectList{a, b}));
        EXPECT_EQ(made->GetStart(), c.start);
        EXPECT_EQ(made->GetEnd(), c.end);
        EXPECT_EQ(made->GetDirection(), c.end - c.start);
        EXPECT_EQ(made->GetAnchorPoint(), (c.start + c.end) * 0.5f);
        // The export holds one point, the direction and not a place in space. For the difference
        // that is (1, -1, 0), though the arrow starts at (0, 1, 0).
        EXPECT_EQ(made->GetExportPoints(), std::vector<osg::Vec3f>{c.end - c.start});
    }
}

// Length 4 and size 0.04 give a head of min(25 · 0.04, 4 / 2) = 1 and a shaft of 4 - 1 = 3 with
// its centre at 1.5. OSG puts a cone's centre a quarter of its height above the base, so the
// head's centre lies 0.75 heights before the tip, at 4 - 0.75 = 3.25. With size 0.2 the 25 sizes
// would be 5, so half the length counts: head 2, centre 4 - 1.5 = 2.5, shaft 2.
TEST(KynVector, ArrowHeadAndShaftForLengthAndSize) {
    struct Case {
        osg::Vec3f end;
        float size;
        float headHeight;
        osg::Vec3f headCentre;
        float shaftHeight;
        osg::Vec3f shaftCentre;
    } cases[] = {
        // The head is 25 sizes high ...
        {{0, 0, 4}, 0.04f, 1.0f, {0, 0, 3.25f}, 3.0f, {0, 0, 1.5f}},
        // ... unless that is more than half the arrow.
        {{0, 0, 4}, 0.2f, 2.0f, {0, 0, 2.5f}, 2.0f, {0, 0, 1.0f}},
        {{0, 0, -4}, 0.04f, 1.0f, {0, 0, -3.25f}, 3.0f, {0, 0, -1.5f}},
        {{8, 0, 0}, 0.04f, 1.0f, {7.25f, 0, 0}, 7.0f, {3.5f, 0, 0}},
        // A vector of no length keeps both shapes at its end, unturned.
        {{0, 0, 0}, 0.04f, 0.0f, {0, 0, 0}, 0.0f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        VectorFixture fixture;
        fixture.vector->SetSize(c.size);
        // The shapes are read right after this move without a call to Update, so moving a parent
        // point has to bring the vector up to date by itself.
        MovePoint(*fixture.b, c.end);
        KynVector& vector = *fixture.vector;
        const wxString what =
            wxString::Format("end z %g x %g size %g", c.end.z(), c.end.x(), c.size);
        // The radii follow the size alone. With size 0.2 the head's radius is 1.6 even though its
        // height has been limited to half the arrow.
        EXPECT_FLOAT_EQ(Head(vector).getRadius(), 8 * c.size) << what;
        EXPECT_FLOAT_EQ(Head(vector).getHeight(), c.headHeight) << what;
        ExpectNear(Head(vector).getCenter(), c.headCentre, what);
        EXPECT_FLOAT_EQ(Shaft(vector).getRadius(), c.size) << what;
        EXPECT_FLOAT_EQ(Shaft(vector).getHeight(), c.shaftHeight) << what;
        ExpectNear(Shaft(vector).getCenter(), c.shaftCentre, what);

        // Both shapes turn their axis +z onto the vector, the zero vector by no turn at all.
        const osg::Quat& rotation = Head(vector).getRotation();
        // Compared without a tolerance, as both shapes are to carry the very same turn.
        EXPECT_EQ(Shaft(vector).getRotation(), rotation);
        osg::Vec3f unit = c.end;
        // OSG leaves a vector of length zero as it is when normalizing, so the comparison below
        // needs +z as its own expected value for that case.
        unit.normalize();
        ExpectNear(rotation * osg::Vec3f(0, 0, 1), c.end.length2() > 0 ? unit : osg::Vec3f(0, 0, 1),
                   what);
        // A turn worked out from a direction of length zero can divide by zero, and the result
        // would then show up as NaN in the quaternion.
        EXPECT_FALSE(std::isnan(rotation.w())) << what;
    }
}

// From +z to -z each axis across z gives a valid half turn, so the direction alone does not settle
// the rotation. The test pins the axis to y, which keeps the result definite.
TEST(KynVector, MinusZIsAHalfTurnAboutY) {
    VectorFixture fixture;
    MovePoint(*fixture.b, {0, 0, -4});
    // The quaternion is (0, 1, 0, w) with w = cos(π/2), which comes out as a tiny number and not
    // exactly 0, hence the tolerance below. The signs count too: the negated quaternion is the
    // same turn but would fail here.
    const osg::Quat expected(osg::PI, osg::Vec3d(0, 1, 0));
    const osg::Quat& rotation = Head(*fixture.vector).getRotation();
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(rotation[i], expected[i], 1e-6);
}

TEST(KynVector, SceneHoldsHeadThenShaftWithTheMaterialOnTheGeode) {
    VectorFixture fixture;
    KynVector& vector = *fixture.vector;
    EXPECT_EQ(vector.GetSceneNode(), vector.GetRootGroup());
    // The ref_ptr keeps the geode alive after ReleaseSceneGraph, so that its parents can still be
    // counted at the end of the test.
    osg::ref_ptr<osg::Geode> geode = vector.GetShadowReceiverNode()->asGeode();
    ASSERT_TRUE(geode.valid());
    EXPECT_TRUE(vector.GetRootGroup()->containsNode(geode.get()));
    EXPECT_EQ(geode->getNumDrawables(), 2u);
    // The material belongs to the geode's state set and must not appear in the one the vector
    // itself hands out, which the next check makes sure of.
    EXPECT_EQ(geode->getStateSet()->getAttribute(osg::StateAttribute::MATERIAL),
              vector.GetMaterial().get());
    EXPECT_EQ(vector.GetStateSet()->getAttribute(osg::StateAttribute::MATERIAL), nullptr);

    // Each update puts fresh drawables of the edited shapes in place of the old ones.
    const osg::Drawable* oldHead = geode->getDrawable(0);
    // The vector is now 3 long. Its head is 1 high, which leaves the shaft 2; the checks on the
    // hidden vector build on this height.
    MovePoint(*fixture.b, {0, 3, 0});
    EXPECT_EQ(geode->getNumDrawables(), 2u);
    EXPECT_NE(geode->getDrawable(0), oldHead);
    EXPECT_FALSE(vector.IsChanged());

    // A hidden vector keeps its old arrow and its changed mark until it is shown again.
    vector.SetHidden(true);
    const osg::Drawable* shownHead = geode->getDrawable(0);
    MovePoint(*fixture.b, {0, 5, 0});
    EXPECT_EQ(geode->getDrawable(0), shownHead);
    // The point already stands at distance 5, but the shaft still has the 3 - 1 = 2 from before
    // hiding.
    EXPECT_FLOAT_EQ(Shaft(vector).getHeight(), 2.0f);
    // The mark is set by hand so that the Update after it has something to clear. While the vector
    // is hidden, that Update must leave the mark standing.
    vector.SetChanged(true);
    vector.Update();
    EXPECT_TRUE(vector.IsChanged());
    // Showing the vector is enough to catch up: without another Update the shaft has 5 - 1 = 4 and
    // the changed mark is gone.
    vector.SetHidden(false);
    EXPECT_FLOAT_EQ(Shaft(vector).getHeight(), 4.0f);
    EXPECT_FALSE(vector.IsChanged());

    // Releasing has to detach the geode from its parents as well as drop the vector's own scene
    // node.
    vector.ReleaseSceneGraph();
    EXPECT_FALSE(vector.GetSceneNode().valid());
    EXPECT_EQ(geode->getNumParents(), 0u);
}

TEST(KynVector, TreeShowsTheComponentsAsThreePaddedRows) {
    FakeObjectTree tree;
    // The tree and the number of decimals are set up before the fixture, because its constructor
    // realizes the vector and the rows are written with them.
    const ScopedGlobal decimals(DecimalPlaces, 2);
    VectorFixture fixture;
    MovePoint(*fixture.b, {1, -123.5f, 0});
    KynVector& vector = *fixture.vector;

    EXPECT_EQ(tree.GetItemText(vector.GetTreeItem()), "v");
    EXPECT_EQ(tree.ParentOf(vector.GetTreeItem()), tree.objectsRoot);
    // All rows get the same width, so the brackets line up. Here 1.00 is filled with blanks on the
    // left to six characters and then on the right to the seven of -123.50.
    EXPECT_EQ(RowsBelow(tree, vector.GetTreeItem()),
              (std::vector<wxString>{"/  1.00 \\", "|-123.50|", "\\  0.00 /"}));

    // Only the start point is made undefined. The state has to travel along the link to the
    // vector, whose item then shows it in its text.
    fixture.a->SetDefined(false, false);
    EXPECT_EQ(tree.GetItemText(vector.GetTreeItem()), "v (undefiniert)");
}

TEST(KynVector, RowsAreMadeWhenTheTreeItemIs) {
    FakeObjectTree tree;
    const ScopedGlobal decimals(DecimalPlaces, 1);
    VectorFixture fixture;
    KynVector& vector = *fixture.vector;
    EXPECT_EQ(RowsBelow(tree, vector.GetTreeItem()),
              (std::vector<wxString>{"/   0.0\\", "|   0.0|", "\\   4.0/"}));
    // Rows of a removed item are left alone; moving the item makes fresh ones.
    vector.RemoveFromObjectTree();
    // The vector changes while it has no tree item, so this update must not try to write to the
    // rows that went with the old one.
    MovePoint(*fixture.b, {3, 0, 0});
    // Becoming auxiliary puts a new item under the other root. Its rows show the current component
    // 3.0 and not the 4.0 the first rows were made with.
    vector.SetAuxiliary(true);
    EXPECT_EQ(tree.ParentOf(vector.GetTreeItem()), tree.auxiliaryRoot);
    EXPECT_EQ(RowsBelow(tree, vector.GetTreeItem()),
              (std::vector<wxString>{"/   3.0\\", "|   0.0|", "\\   0.0/"}));
}

TEST(KynVector, LabelStandsBesideThePointAlongTheVector) {
    VectorFixture fixture;
    MovePoint(*fixture.a, {1, 0, 0});
    MovePoint(*fixture.b, {11, 0, 0});
    KynVector& vector = *fixture.vector;
    // With the default displacement 0.2 the label stands 52 % of the way from start to end.
    EXPECT_EQ(vector.GetLabelAnchor(0.2, 7, 7), osg::Vec3f(6.2f, 0, 0));
    // This is 1/√2. The offsets (0, -r, r) and (0, -r, -r) both have length 1 and stand at right
    // angles to the vector and to each other.
    const float r = 0.70710678f;
    ExpectNear(vector.GetLabelPosition(0.2, 1, 0), {6.2f, -r, r}, "beside along p");
    ExpectNear(vector.GetLabelPosition(0.2, 0, 1), {6.2f, -r, -r}, "beside along q");
}

TEST(KynVector, ColourAndSizeFromTheSettings) {
    // Built without a document or parents, so the values checked are those the constructor alone
    // provides.
    KynVector vector;
    EXPECT_EQ(vector.GetColor(), GlobalSettings().Vec4Values["Vektorfarbe"]);
    EXPECT_FLOAT_EQ(vector.GetSize(), GlobalSettings().DoubleValues["Vektorgr"]);
    EXPECT_EQ(vector.GetKind(), KynVector::PP);
    EXPECT_EQ(vector.GetType(), KYN_VECTOR);
}

TEST(KynVector, SentencesKindNamesAndObjectText) {
    ProbeObject a, b;
    a.SetName("a");
    b.SetName("b");
    struct Case {
        int kind;
        const char* name;
        wxString sentence;
    } cases[] = {
        {0, "PP", "v ist der Verbindungsvektor der Punkte a und b.\n"},
        {1, "VPV", "v ist die Summe der Vektoren a und b.\n"},
        {2, "VMV", "v ist die Differenz der Vektoren a und b.\n"},
        {3, "VXV", "v ist das Vektorprodukt der Vektoren a und b.\n"},
        {4, "Unbekannt", wxString::FromUTF8("v ist sehr ungewöhnlich!")},
        {-7, "Unbekannt", wxString::FromUTF8("v ist sehr ungewöhnlich!")},
    };
    // A kind outside 0 to 3 is neither refused nor replaced on loading. The number -7 survives
    // Load, Save and a second Load, and only the kind name and the sentence fall back to the
    // unknown case.
    for (const Case& c : cases) {
        KynVector vector;
        EXPECT_TRUE(vector.Load(WriteTag("VektorTyp", IntToText(c.kind))));
        EXPECT_TRUE(vector.IsChanged());
        vector.SetName("v");
        vector.SetParents({&a, &b});
        EXPECT_EQ(vector.GetKind(), c.kind);
        EXPECT_EQ(vector.GetKindName(), c.name);
        EXPECT_EQ(vector.Describe(), c.sentence);

        const wxString saved = vector.Save();
        // Only the end of the text is compared: the vector's own element comes last, right after
        // the object type.
        EXPECT_TRUE(saved.EndsWith("<objekttyp>\nVektor\n</objekttyp>\n<VektorTyp>\n" +
                                   IntToText(c.kind) + "\n</VektorTyp>\n"));
        KynVector loaded;
        loaded.Load(saved);
        EXPECT_EQ(loaded.GetKind(), c.kind);
        // The saved text carries the parents as names, and these are read back without a document
        // in which to look them up.
        EXPECT_EQ(loaded.GetParentNames(), (std::vector<wxString>{"a", "b"}));
    }

    KynVector vector;
    // The second text has no kind element. A missing kind reads as 0, which is PP, and the 2
    // loaded before does not stay.
    vector.Load(WriteTag("VektorTyp", "2"));
    vector.Load(WriteTag("Name", "v"));
    EXPECT_EQ(vector.GetKind(), KynVector::PP);
}

// Parents that do not fit the kind (a damaged file) leave the vector undefined, never crash it.
TEST(KynVector, ParentsThatDoNotFitLeaveItUndefined) {
    VectorFixture fixture;
    KynVector& vector = *fixture.vector;
    // Kind 1 is the sum and needs two vectors, but the parents set next are points. Update has to
    // notice this, and the end keeps its last good value (0, 0, 4).
    vector.Load(WriteTag("VektorTyp", "1"));
    vector.SetParents({fixture.a, fixture.b});
    vector.Update();
    EXPECT_FALSE(vector.IsDefined());
    EXPECT_EQ(vector.GetEnd(), osg::Vec3f(0, 0, 4));

    vector.Load(WriteTag("VektorTyp", "9"));
    vector.Update();
    EXPECT_FALSE(vector.IsDefined());

    // Defining the vector anew replaces both the unknown kind and the parents, so the next Update
    // can make it defined again.
    vector.DefineByTwoPoints(fixture.a, fixture.b);
    vector.Update();
    EXPECT_TRUE(vector.IsDefined());
}
