// Triangles and parallelograms: corners from three points and as images under a mapping, the
// normal, anchor and colour, the drawn polygon with its texture pairs, damaged parents, protocol
// sentences and object texts. What both classes share is tested for both.
#include <gtest/gtest.h>
#include <osg/Geode>

#include "geometry/Geometry.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynParallel.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynTriangle.h"
#include "objects/KynVector.h"
#include "objects/TaggedText.h"
#include "support/FakeGui.h"
#include "support/MappingFixture.h"
#include "support/ScopedGlobal.h"
#include "support/TextureFile.h"

namespace {

// The primary template is declared but not defined, so using the traits with a class that has no
// specialization fails to compile. The typed tests read class-specific words and numbers from here
// and otherwise keep one body for both classes.
template <typename T> struct Traits;
template <> struct Traits<KynTriangle> {
    static constexpr const char* ColorKey = "Dreiecksfarbe";
    static constexpr const char* ClassWord = "Dreieck";
    static constexpr const char* KindTag = "DreieckTyp";
    static constexpr const char* Noun = "Dreieck";
    static constexpr size_t DrawnCorners = 3;
};
// A parallelogram is drawn with four corners although GetCorners and GetExportPoints give three.
// Tests of drawn arrays therefore compare with DrawnCorners and tests of the geometry with 3.
template <> struct Traits<KynParallel> {
    static constexpr const char* ColorKey = "Parafarbe";
    static constexpr const char* ClassWord = "Parallelogramm";
    static constexpr const char* KindTag = "ParallelogrammTyp";
    static constexpr const char* Noun = "Parallelogramm";
    static constexpr size_t DrawnCorners = 4;
};

// Copies the fixed array into a vector, so that a failed comparison prints the elements and the
// result can be compared directly with GetExportPoints.
std::vector<osg::Vec3f> Corners(const KynSpannedPolygon& polygon) {
    const std::array<osg::Vec3f, 3> c = polygon.GetCorners();
    return {c.begin(), c.end()};
}

// The reference leads into the live vertex array, so it shows later updates. The polygon must be
// realized first, and the static_cast does not check that the array really holds Vec3f.
const osg::Vec3Array& Vertices(const KynSpannedPolygon& polygon) {
    return *static_cast<const osg::Vec3Array*>(polygon.GetPolygon()->getVertexArray());
}

// Returns a copy, unlike Vertices: a result taken before an update keeps the old pairs. The pairs
// are those of texture unit 0.
std::vector<osg::Vec2f> TexturePairs(const KynSpannedPolygon& polygon) {
    const auto* pairs =
        static_cast<const osg::Vec2Array*>(polygon.GetPolygon()->getTexCoordArray(0));
    return {pairs->begin(), pairs->end()};
}

// Brings the three corners to Vec3f, the type the expected values and Corners use, so that both
// sides compare with plain equality.
std::vector<osg::Vec3f> Triangle(const Triangle3d& t) {
    return {ToVec3f(t.V[0]), ToVec3f(t.V[1]), ToVec3f(t.V[2])};
}

// The triangle through A, B and C that intersection lines use.
Triangle3d FirstTriangle(const KynTriangle& triangle) { return triangle.GetWm4Triangle(); }
// The two classes name this method differently. The overload hides that from the typed tests,
// which call FirstTriangle for either class.
Triangle3d FirstTriangle(const KynParallel& parallel) { return parallel.GetFirstWm4Triangle(); }

// Points A, B, C at the corners of the test and a polygon of class T spanned by them.
template <typename T> struct PolygonFixture : MappingFixture {
    // With these corners the edges from A are (2, 0, 0) and (2, 1, 0). Their cross product is (0,
    // 0, 2), whose length is not 1, so a test can tell a raw normal from a unit one.
    KynPoint* a = Point("A", {0, 0, 0});
    KynPoint* b = Point("B", {2, 0, 0});
    KynPoint* c = Point("C", {2, 1, 0});

    T* Spanned(const wxString& name = "F") { return Spanned(name, a, b, c); }
    // The document takes over the new polygon and the caller gets a plain pointer, good only as
    // long as the fixture lives. The definition must come before Realize, which needs the parents
    // to work out the corners.
    T* Spanned(const wxString& name, KynPoint* first, KynPoint* second, KynPoint* third) {
        T* polygon = document.Add(std::make_unique<T>(), name, {first, second, third});
        polygon->DefineByThreePoints(first, second, third);
        polygon->Realize();
        return polygon;
    }
    // The image of the source under a translation, defined and realized like a new one.
    T* ImageOf(T* source, KynTransform* mapping, const wxString& name = "F'") {
        // Any mapping can be passed, not just a translation; one test below uses a parallel
        // projection. A second image in the same test gets its own name through the last
        // parameter.
        T* image = document.AddDefined(name, &T::DefineAsImage, source, mapping);
        image->Realize();
        return image;
    }
};

// The suite's fixture stays empty and each test creates its own PolygonFixture where it needs one.
// Members can then be reached as f.a without this->, and a test can set up other objects before
// the fixture.
template <typename T> class SpannedPolygon : public ::testing::Test {};
using Classes = ::testing::Types<KynTriangle, KynParallel>;
// Runs each typed test once per class in the list. A further class would need a Traits
// specialization and a FirstTriangle overload as well.
TYPED_TEST_SUITE(SpannedPolygon, Classes);

} // namespace

TYPED_TEST(SpannedPolygon, FreshObjectTakesItsColourFromTheSettings) {
    TypeParam polygon;
    EXPECT_EQ(polygon.GetColor(), GlobalSettings().Vec4Values[Traits<TypeParam>::ColorKey]);
    // No corners have been worked out yet, so the normal is still the zero vector.
    EXPECT_EQ(polygon.GetStoredNormal(), osg::Vec3f());
    EXPECT_EQ(polygon.GetKind(), 0);
    EXPECT_EQ(polygon.GetKindName(), "Unbekannt");
    // The texture pairs exist from construction on, one per drawn corner, before anything is
    // realized.
    EXPECT_EQ(polygon.GetTexCoords()->size(), Traits<TypeParam>::DrawnCorners);
}

TYPED_TEST(SpannedPolygon, FromThreePoints) {
    // Declared before the fixture so that the tree is there when the polygon is realized and is
    // destroyed after it. The polygon's tree item is looked up in it below.
    FakeObjectTree tree;
    PolygonFixture<TypeParam> f;
    TypeParam* polygon = f.Spanned();
    EXPECT_EQ(Corners(*polygon), (std::vector<osg::Vec3f>{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}}));
    EXPECT_EQ(polygon->GetExportPoints(), Corners(*polygon));
    // The stored normal has length 1, while GetNormal and GetDirection give the cross product (2,
    // 0, 0) x (2, 1, 0) = (0, 0, 2) with its length.
    EXPECT_EQ(polygon->GetStoredNormal(), osg::Vec3f(0, 0, 1));
    EXPECT_EQ(polygon->GetNormal(), osg::Vec3f(0, 0, 2)) << "the cross product as it is";
    EXPECT_EQ(polygon->GetDirection(), osg::Vec3f(0, 0, 2));
    // The anchor is the sum of A, B and C, (4, 1, 0), times a third, for the parallelogram too:
    // its own centre would be (1, 0.5, 0). The factor is written as a float because the comparison
    // is exact.
    EXPECT_EQ(polygon->GetAnchorPoint(), osg::Vec3f(4, 1, 0) * 0.33333334f);
    EXPECT_TRUE(tree.Exists(polygon->GetTreeItem()));

    // The corners follow the points; the export points stay three.
    for (int step = 1; step <= 3; ++step)
        MovePoint(*f.c, {0, 0, float(step)});
    // Three moves in a row leave C at (0, 0, 3). Had an update appended its points instead of
    // replacing them, the count of export points below would have grown.
    EXPECT_EQ(Corners(*polygon), (std::vector<osg::Vec3f>{{0, 0, 0}, {2, 0, 0}, {0, 0, 3}}));
    EXPECT_EQ(polygon->GetExportPoints().size(), 3u);
    // The cross product is now (2, 0, 0) x (0, 0, 3) = (0, -6, 0), scaled to length 1.
    EXPECT_EQ(polygon->GetStoredNormal(), osg::Vec3f(0, -1, 0));
    EXPECT_EQ(Vertices(*polygon)[2], osg::Vec3f(0, 0, 3));

    // Corners on one line give no normal; the polygon has no area but the object stays defined.
    MovePoint(*f.c, {5, 0, 0});
    // The edges (2, 0, 0) and (5, 0, 0) have a zero cross product. The normal must come out as
    // zero and not as the NaN that a division by its length would give.
    EXPECT_EQ(polygon->GetStoredNormal(), osg::Vec3f());
    EXPECT_TRUE(polygon->IsDefined());
}

// The order of the corners decides the side the normal points to: (2, 1, 0) x (2, 0, 0) is (0, 0,
// -2), the opposite of the usual order.
TYPED_TEST(SpannedPolygon, SwappedCornersTurnTheNormal) {
    PolygonFixture<TypeParam> f;
    TypeParam* polygon = f.Spanned("F", f.a, f.c, f.b);
    EXPECT_EQ(polygon->GetStoredNormal(), osg::Vec3f(0, 0, -1));
}

// An image has no corner points: its normal, anchor, intersection corners and sentence come from
// its mapped corners and their normal.
TYPED_TEST(SpannedPolygon, ImageUnderAMapping) {
    PolygonFixture<TypeParam> f;
    TypeParam* source = f.Spanned();
    source->SetColor(0.1f, 0.2f, 0.3f, 0.4f);
    // The vector starts at the origin, so moving its end point later sets the shift directly.
    KynVector* shift = f.Vector("v", {1, 1, 1});
    KynTransform* translation = f.Mapping("T", &KynTransform::DefineAsTranslation, shift);
    TypeParam* image = f.ImageOf(source, translation);
    EXPECT_EQ(image->GetKind(), 1);
    EXPECT_TRUE(image->IsChanged());
    EXPECT_EQ(image->GetParents(), (KynObjectList{source, translation}));
    EXPECT_EQ(Corners(*image), (std::vector<osg::Vec3f>{{1, 1, 1}, {3, 1, 1}, {3, 2, 1}}));
    // An image answers GetNormal with the unit normal, whereas its source gives (0, 0, 2) for the
    // same shape. Code that needs the length must not treat the two kinds alike.
    EXPECT_EQ(image->GetNormal(), osg::Vec3f(0, 0, 1));
    // The mapped corners (1, 1, 1), (3, 1, 1) and (3, 2, 1) add up to (7, 4, 3).
    EXPECT_EQ(image->GetAnchorPoint(), osg::Vec3f(7, 4, 3) * 0.33333334f);
    EXPECT_EQ(Triangle(FirstTriangle(*image)), Corners(*image));

    // The colour was taken once: later changes of the source's colour do not pass on.
    EXPECT_EQ(image->GetColor(), osg::Vec4f(0.1f, 0.2f, 0.3f, 0.4f));
    source->SetColor(1, 0, 0, 1);
    // Moving the vector makes the image work out its corners again. Only after such an update does
    // the unchanged colour below prove that it is not read from the source anew.
    MovePoint(*EndPoint(shift), {0, 0, 2});
    EXPECT_EQ(image->GetColor(), osg::Vec4f(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Corners(*image), (std::vector<osg::Vec3f>{{0, 0, 2}, {2, 0, 2}, {2, 1, 2}}));

    // It follows its source too, and an image of the image maps the image's corners.
    MovePoint(*f.b, {2, 0, -2});
    // B moved to (2, 0, -2) and the shift is now (0, 0, 2), which gives (2, 0, 0).
    EXPECT_EQ(image->GetExportPoints()[1], osg::Vec3f(2, 0, 0));
    TypeParam* second = f.ImageOf(image, translation, "F''");
    // The shift is applied to the first image's corner (2, 0, 0). Mapping the original's corner
    // (2, 0, -2) instead would give (2, 0, 0) again.
    EXPECT_EQ(Corners(*second)[1], osg::Vec3f(2, 0, 2));
}

TYPED_TEST(SpannedPolygon, ImageUnderAnUndefinedMappingIsUndefined) {
    PolygonFixture<TypeParam> f;
    KynVector* direction = f.Vector("v", {0, 0, 1});
    KynTransform* projection = f.Mapping("P", &KynTransform::DefineAsParallelProjection,
                                         f.Plane("E", {0, 0, -1}, {0, 0, 1}), direction);
    TypeParam* image = f.ImageOf(f.Spanned(), projection);
    // C (2, 1, 0) runs along the z axis to the plane z = -1.
    EXPECT_EQ(Corners(*image)[2], osg::Vec3f(2, 1, -1));
    EXPECT_TRUE(image->IsDefined());

    // A direction in the image plane projects nowhere.
    MovePoint(*EndPoint(direction), {1, 0, 0});
    EXPECT_FALSE(image->IsDefined());
    // A zero node mask takes the whole node out of drawing while the object and its parents stay
    // in place.
    EXPECT_EQ(image->GetSceneNode()->getNodeMask(), 0u);
    MovePoint(*EndPoint(direction), {1, 0, 1});
    // Being undefined is not final: the next update with a usable direction brings the image back.
    EXPECT_TRUE(image->IsDefined());
    const osg::Vec3f moved = Corners(*image)[2];
    // From C (2, 1, 0) the direction (1, 0, 1) has to be followed by -1 to reach z = -1, which
    // gives (1, 1, -1). The tolerance allows for rounding in the projection.
    EXPECT_NEAR((moved - osg::Vec3f(1, 1, -1)).length(), 0.0, 1e-6);
}

// A damaged file may give any parents: the object is undefined then, never a crash.
TYPED_TEST(SpannedPolygon, ParentsThatDoNotFitLeaveItUndefined) {
    PolygonFixture<TypeParam> f;
    using Other =
        std::conditional_t<std::is_same_v<TypeParam, KynTriangle>, KynParallel, KynTriangle>;
    // An object of the sibling class. The two share a base class, so this parent shows that an
    // image accepts a source of its own class only.
    KynObject* other = f.document.Add(std::make_unique<Other>(), "X");
    KynTransform* mapping = f.Mapping("T", &KynTransform::DefineAsTranslation, f.Vector("v", {}));
    // Each entry breaks one thing: no parents, too few, a mapping in place of a point, a point or
    // the sibling class as source, null parents, and a kind that does not exist with parents that
    // would fit kind 0.
    struct Case {
        int kind;
        KynObjectList parents;
    } cases[] = {
        {0, {}},
        {0, {f.a, f.b}},
        {0, {f.a, mapping, f.c}},
        {1, {f.a, mapping}},
        {1, {other, mapping}},
        {1, {nullptr, nullptr}},
        {2, {f.a, f.b, f.c}},
    };
    for (const Case& c : cases) {
        TypeParam polygon;
        // Load and SetParents bring in the kind and the parents without the Define methods, which
        // would not allow such combinations.
        polygon.Load(WriteTag("Name", "F") +
                     WriteTag(Traits<TypeParam>::KindTag, IntToText(c.kind)));
        polygon.SetParents(c.parents);
        polygon.Realize();
        EXPECT_FALSE(polygon.IsDefined()) << "kind " << c.kind;
        // A further update must not turn the object defined either, since updates arrive whenever
        // a parent changes.
        polygon.Update();
        EXPECT_FALSE(polygon.IsDefined()) << "kind " << c.kind;
        // Even an undefined polygon keeps three export points, so indexing the first three stays
        // within range.
        EXPECT_EQ(polygon.GetExportPoints().size(), 3u);
        EXPECT_FALSE(polygon.Describe().empty());
    }
}

TYPED_TEST(SpannedPolygon, Sentences) {
    PolygonFixture<TypeParam> f;
    TypeParam* source = f.Spanned();
    const wxString noun = Traits<TypeParam>::Noun;
    EXPECT_EQ(source->Describe(), "F ist das " + noun + " mit den Eckpunkten A, B und C.\n");

    const ScopedGlobal decimals(DecimalPlaces, 1);
    TypeParam* image = f.ImageOf(
        source, f.Mapping("T", &KynTransform::DefineAsTranslation, f.Vector("v", {0, 0, 1})));
    const wxString genitive =
        std::is_same_v<TypeParam, KynTriangle> ? "des Dreiecks" : "des Parallelogramms";
    // Each coordinate takes seven characters, here with one decimal place. The corners are those
    // of the source raised by 1 in z.
    EXPECT_EQ(image->Describe(), "F' ist das Bild " + genitive +
                                     " F unter T mit den Eckpunkten (    0.0|    0.0|    1.0), "
                                     "(    2.0|    0.0|    1.0) und (    2.0|    1.0|    1.0).\n");
    DecimalPlaces = 2;

    TypeParam unknown;
    unknown.Load(WriteTag("Name", "U") + WriteTag(Traits<TypeParam>::KindTag, "5"));
    // The literal holds a non-ASCII letter, so it is converted explicitly from UTF-8. A plain
    // conversion would depend on the locale.
    EXPECT_EQ(unknown.Describe(), wxString::FromUTF8("U ist sehr ungewöhnlich!"));
}

TYPED_TEST(SpannedPolygon, SaveAndLoad) {
    PolygonFixture<TypeParam> f;
    TypeParam* source = f.Spanned();
    TypeParam* image = f.ImageOf(
        source, f.Mapping("T", &KynTransform::DefineAsTranslation, f.Vector("v", {0, 0, 1})));
    // Brings the link names up to date before saving, because the loaded copy finds its parents
    // through what the text says about them.
    image->RefreshLinkNames();
    const wxString text = image->Save();
    EXPECT_TRUE(text.EndsWith(WriteTag("objekttyp", Traits<TypeParam>::ClassWord) +
                              WriteTag(Traits<TypeParam>::KindTag, "1")))
        << text;

    TypeParam loaded;
    ASSERT_TRUE(loaded.Load(text));
    EXPECT_EQ(loaded.GetKind(), 1);
    EXPECT_TRUE(loaded.IsChanged());
    // Links must be resolved before Realize: until then the copy knows its parents just from the
    // text and has nothing to map. The copy itself is not part of the document.
    loaded.ResolveParentLinks(f.document);
    loaded.Realize();
    EXPECT_EQ(Corners(loaded), Corners(*image));

    // Without a kind element the object is spanned by three points.
    loaded.Load(WriteTag("Name", "G"));
    // The object had kind 1 from the first text, so a missing element resets the kind and does not
    // keep the old one.
    EXPECT_EQ(loaded.GetKind(), 0);
}

// One translucent, two-sided polygon with one colour and one normal; the material sits on its
// geode, which receives shadows.
TYPED_TEST(SpannedPolygon, DrawnPolygon) {
    PolygonFixture<TypeParam> f;
    TypeParam* polygon = f.Spanned();
    osg::Geometry* geometry = polygon->GetPolygon();
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(Vertices(*polygon).size(), Traits<TypeParam>::DrawnCorners);
    auto* primitives = dynamic_cast<osg::DrawArrays*>(geometry->getPrimitiveSet(0));
    ASSERT_NE(primitives, nullptr);
    // One GL_POLYGON covers the three or four corners in their order round the edge, so the vertex
    // order matters for the parallelogram.
    EXPECT_EQ(primitives->getMode(), GLenum(GL_POLYGON));
    EXPECT_EQ(primitives->getCount(), GLsizei(Traits<TypeParam>::DrawnCorners));
    EXPECT_EQ(geometry->getColorArray()->getBinding(), osg::Array::BIND_OVERALL);
    EXPECT_EQ(geometry->getNormalArray()->getBinding(), osg::Array::BIND_OVERALL);
    const auto& normals = *static_cast<const osg::Vec3Array*>(geometry->getNormalArray());
    // Overall binding means that a single entry serves for the whole polygon, hence index 0 here
    // and for the colour. The drawn normal is the unit one, not (0, 0, 2).
    EXPECT_EQ(normals[0], osg::Vec3f(0, 0, 1));

    EXPECT_EQ(polygon->GetSceneNode(), polygon->GetRootGroup());
    osg::Node* geode = polygon->GetShadowReceiverNode().get();
    ASSERT_NE(geode->asGeode(), nullptr);
    EXPECT_TRUE(geode->asGeode()->containsDrawable(geometry));
    EXPECT_NE(geode->getStateSet()->getAttribute(osg::StateAttribute::MATERIAL), nullptr);
    EXPECT_EQ(polygon->GetStateSet()->getAttribute(osg::StateAttribute::MATERIAL), nullptr);
    EXPECT_EQ(polygon->GetStateSet()->getMode(GL_BLEND), osg::StateAttribute::ON);
    // Rests on the colour from the settings being translucent for both classes, as no colour has
    // been set yet.
    EXPECT_EQ(polygon->GetStateSet()->getRenderingHint(), osg::StateSet::TRANSPARENT_BIN);

    // A new colour shows after the next update, and an opaque one moves to the opaque bin.
    polygon->SetColor(1, 0, 0, 1);
    polygon->Update();
    const auto& colors = *static_cast<const osg::Vec4Array*>(geometry->getColorArray());
    EXPECT_EQ(colors[0], osg::Vec4f(1, 0, 0, 1));
    EXPECT_EQ(polygon->GetStateSet()->getRenderingHint(), osg::StateSet::OPAQUE_BIN);
    // The geode holds this geometry, and so does the pointer taken at the start of the test.
    // Replacing the object would leave such holders with the old shape.
    EXPECT_EQ(geometry, polygon->GetPolygon()) << "edited in place, never rebuilt";
}

// One texture pair per drawn corner, scaled by the repeat counts; a new texture image is read at
// the next update, one that cannot be read switches texturing off.
TYPED_TEST(SpannedPolygon, TexturePairsAndTexture) {
    PolygonFixture<TypeParam> f;
    TypeParam* polygon = f.Spanned();
    // GetTexCoords gives the pairs without the repeat counts. They equal the drawn ones at first,
    // which shows that both counts start at 1.
    std::vector<osg::Vec2f> pairs(polygon->GetTexCoords()->begin(), polygon->GetTexCoords()->end());
    EXPECT_EQ(TexturePairs(*polygon), pairs);
    polygon->SetTextureRepeat(2, 3);
    polygon->Update();
    for (osg::Vec2f& pair : pairs)
        pair.set(pair.x() * 2, pair.y() * 3);
    // With counts 2 and 3 the triangle's pair (0.5, 1) becomes (1, 3) and the parallelogram's (1,
    // 1) becomes (2, 3).
    EXPECT_EQ(TexturePairs(*polygon), pairs);

    const TextureFile wood;
    polygon->LoadTexture(wood.path);
    // Takes the texture away by hand, so that finding one after the update can only come from the
    // update itself.
    polygon->GetStateSet()->removeTextureAttribute(0, osg::StateAttribute::TEXTURE);
    polygon->Update();
    EXPECT_NE(polygon->GetStateSet()->getTextureAttribute(0, osg::StateAttribute::TEXTURE), nullptr)
        << "read again by the update";
    polygon->LoadTexture(wood.path + ".missing");
    polygon->Update();
    EXPECT_EQ(polygon->GetStateSet()->getTextureMode(0, GL_TEXTURE_2D), osg::StateAttribute::OFF);
}

TEST(KynTriangle, CornersNormalAnchorAndTexturePairs) {
    PolygonFixture<KynTriangle> f;
    // The points move before the polygon is made, which gives edges (1, 0, 0) and (0, 1, 0) with a
    // cross product that already has length 1.
    MovePoint(*f.b, {1, 0, 0});
    MovePoint(*f.c, {0, 1, 0});
    KynTriangle* triangle = f.Spanned();
    EXPECT_EQ(triangle->GetType(), KYN_TRIANGLE);
    EXPECT_EQ(triangle->GetNormal(), osg::Vec3f(0, 0, 1));
    EXPECT_EQ(triangle->GetAnchorPoint(), osg::Vec3f(0.33333334f, 0.33333334f, 0));
    EXPECT_EQ(Triangle(triangle->GetWm4Triangle()),
              (std::vector<osg::Vec3f>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    // The third corner takes the middle of the image's upper edge whatever the triangle's shape.
    // Here C lies straight above A and still gets (0.5, 1).
    EXPECT_EQ(TexturePairs(*triangle), (std::vector<osg::Vec2f>{{0, 0}, {1, 0}, {0.5f, 1}}));
}

TEST(KynParallel, FourthCornerAndTheTwoTriangles) {
    PolygonFixture<KynParallel> f;
    KynParallel* parallel = f.Spanned();
    EXPECT_EQ(parallel->GetType(), KYN_PARALLEL);
    // The fourth corner is A + C - B = (0, 0, 0) + (2, 1, 0) - (2, 0, 0), so it lies opposite B.
    EXPECT_EQ(parallel->GetFourthCorner(), osg::Vec3f(0, 1, 0));
    EXPECT_EQ(Vertices(*parallel)[3], osg::Vec3f(0, 1, 0));
    EXPECT_EQ(Triangle(parallel->GetFirstWm4Triangle()),
              (std::vector<osg::Vec3f>{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}}));
    // The second triangle is A, C and the fourth corner. It shares the diagonal AC with the first
    // and runs round the same way, so both normals point to the same side.
    EXPECT_EQ(Triangle(parallel->GetSecondWm4Triangle()),
              (std::vector<osg::Vec3f>{{0, 0, 0}, {2, 1, 0}, {0, 1, 0}}));
    EXPECT_EQ(parallel->GetExportPoints().size(), 3u) << "the fourth corner is not exported";
    EXPECT_EQ(TexturePairs(*parallel), (std::vector<osg::Vec2f>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));

    // An image's fourth corner and triangles come from its mapped corners.
    KynParallel* image = f.ImageOf(
        parallel, f.Mapping("T", &KynTransform::DefineAsTranslation, f.Vector("v", {1, 1, 1})));
    // The same rule on the mapped corners: (1, 1, 1) + (3, 2, 1) - (3, 1, 1) = (1, 2, 1).
    EXPECT_EQ(image->GetFourthCorner(), osg::Vec3f(1, 2, 1));
    EXPECT_EQ(Vertices(*image)[3], osg::Vec3f(1, 2, 1));
    EXPECT_EQ(Triangle(image->GetSecondWm4Triangle()),
              (std::vector<osg::Vec3f>{{1, 1, 1}, {3, 2, 1}, {1, 2, 1}}));
}
