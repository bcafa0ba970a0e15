// The object base: defaults, type numbers and names, and the shared object part of the mix-ins.
#include <gtest/gtest.h>

#include "objects/KynObjectMixins.h"
#include "support/FakeDocument.h"
#include "support/ProbeObject.h"

TEST(KynObject, FreshObjectHasTheDefaults) {
    KynObject object;
    EXPECT_EQ(object.GetType(), KYN_OTHER);
    // The bare number is checked beside the constant, so renumbering the enumeration is noticed
    // here.
    EXPECT_EQ(object.GetType(), 19);
    EXPECT_EQ(object.GetKind(), 0);
    EXPECT_EQ(object.GetKindName(), "Unbekannt");
    EXPECT_EQ(object.GetAnchorPoint(), osg::Vec3f(0, 0, 0));
    EXPECT_EQ(object.GetColor(), osg::Vec4f(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(object.GetSize(), 0.02f);
    EXPECT_TRUE(object.IsOwnDefined());
    EXPECT_TRUE(object.IsInheritedDefined());
    EXPECT_FALSE(object.IsHidden());
    EXPECT_FALSE(object.IsAuxiliary());
    EXPECT_FALSE(object.IsFinal());
    EXPECT_FALSE(object.IsFree());
    EXPECT_FALSE(object.IsSegment());
    EXPECT_TRUE(object.IsDependentsDirty());
    EXPECT_EQ(object.AsTerm(), nullptr);
    EXPECT_EQ(object.AsLinear(), nullptr);
    EXPECT_FALSE(object.GetTreeItem().IsOk());
    EXPECT_FALSE(object.GetSceneNode().valid());
    // The scene pieces start out null, so code that uses them before Realize has to check them.
    EXPECT_FALSE(object.GetRootGroup().valid()) << "made when the object is realized";
    EXPECT_FALSE(object.GetStateSet().valid());
    EXPECT_FALSE(object.GetMaterial().valid());
    EXPECT_TRUE(object.GetTexCoords()->empty());
    // The base returns the given coordinates as the label position, while the label anchor for the
    // same arguments is the origin, like the anchor point above.
    EXPECT_EQ(object.GetLabelPosition(1, 2, 3), osg::Vec3f(1, 2, 3));
    EXPECT_EQ(object.GetLabelAnchor(1, 2, 3), osg::Vec3f(0, 0, 0));
}

// The numbers 0 to 14 have names of their own. 19 and the two values outside the range, 99 and -1,
// get the general name KYN_OBJECT, so neither a negative nor a large number may be used as an
// index into the table.
TEST(KynObject, TypeNamesStayInsideTheTable) {
    struct Case {
        int type;
        const char* name;
    } cases[] = {{0, "NICHT_BELEGT"}, {1, "KYN_POINT"},      {2, "KYN_LINE"},
                 {3, "KYN_PLANE"},    {4, "KYN_CIRCLE"},     {5, "KYN_SPHERE"},
                 {6, "KYN_VECTOR"},   {7, "KYN_TRANSFORM"},  {8, "KYN_TRIANGLE"},
                 {9, "KYN_PARALLEL"}, {10, "KYN_TERM"},      {11, "KYN_LOCUS"},
                 {12, "KYN_MODEL"},   {13, "KYN_ANIMATION"}, {14, "KYN_GROUP"},
                 {19, "KYN_OBJECT"},  {99, "KYN_OBJECT"},    {-1, "KYN_OBJECT"}};
    for (const Case& c : cases)
        EXPECT_EQ(TypeNameOf(c.type), c.name) << c.type;
    EXPECT_EQ(ProbeObject(nullptr, KYN_LINE).GetTypeName(), "KYN_LINE");
}

namespace {
// The shapes of a line, a circle and a slider: two paths to the object part each.
struct LineShape : KynLinear, HasDirectionOrNormal {};
struct CircleShape : KynLinear, KynWithNormal {};
// The inheritance must be virtual here. Without it a SliderShape would hold two objects, one from
// TermShape and one from KynLinear, and the conversion to KynObject through the whole shape would
// be ambiguous.
struct TermShape : virtual KynObject {};
struct SliderShape : TermShape, KynLinear {};
} // namespace

TEST(KynObject, MixinsShareOneObjectPart) {
    LineShape line;
    CircleShape circle;
    SliderShape slider;
    // Each pointer takes a different path down to the object part. Equal addresses mean that both
    // paths end in the same one.
    EXPECT_EQ(static_cast<KynObject*>(static_cast<KynLinear*>(&line)),
              static_cast<KynObject*>(static_cast<HasDirectionOrNormal*>(&line)));
    EXPECT_EQ(static_cast<KynObject*>(static_cast<KynLinear*>(&circle)),
              static_cast<KynObject*>(static_cast<KynWithNormal*>(&circle)));
    EXPECT_EQ(static_cast<KynObject*>(static_cast<KynLinear*>(&slider)),
              static_cast<KynObject*>(static_cast<TermShape*>(&slider)));

    // A name set along one path must be read along the other; with two object parts the second
    // would still have its own, unset name.
    static_cast<KynLinear&>(circle).SetName("k");
    EXPECT_EQ(static_cast<KynWithNormal&>(circle).GetName(), "k");
}

TEST(KynObject, MixinBaseAnswers) {
    // The mix-ins can be used without overriding anything and then answer with zeros. The point
    // and parameter passed below are not zero, so these answers cannot be the arguments handed
    // back.
    CircleShape flat;
    EXPECT_EQ(flat.GetDirection(), osg::Vec3f());
    EXPECT_EQ(flat.GetNormal(), osg::Vec3f());
    osg::Vec3f p(1, 2, 3);
    double t = 1.5;
    EXPECT_EQ(flat.GetNearestPoint(p), osg::Vec3f());
    EXPECT_EQ(flat.GetParameterOf(p), 0.0);
    EXPECT_EQ(flat.GetPointAt(t), osg::Vec3f());
}

// The destructor leaves the links alone, so whoever deletes an object unlinks it first, as the
// document does when it takes the object out of the scene.
TEST(KynObject, ChildIsUnlinkedBeforeItIsDestroyed) {
    FakeDocument document;
    ProbeObject* parent = document.Add(MakeProbe(), "A");
    ProbeObject* sibling = document.Add(MakeProbe(), "C", {parent});
    {
        // The child lives on the stack in an inner block, so it is destroyed while its parent is
        // still there to be checked. Its links are therefore made by hand and not by the document.
        ProbeObject child;
        child.SetName("B");
        child.SetParents({parent});
        parent->AddChild(&child);
        ASSERT_EQ(parent->GetChildren(), (KynObjectList{sibling, &child}));
        // No scene is given, as the child has no node in one; unlinking from the parents works
        // without it.
        child.DetachFromScene(nullptr, true);
        EXPECT_EQ(parent->GetChildren(), KynObjectList{sibling}) << "unlinked before it goes";
    }
    // Comparing the lists looks only at the pointers, so a leftover entry would be found without
    // touching the destroyed child.
    EXPECT_EQ(parent->GetChildren(), KynObjectList{sibling}) << "no pointer to the destroyed child";
}
