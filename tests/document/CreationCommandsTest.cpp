// Creation commands by their rows: every command makes its object, named, defined from its
// parents in their order, linked, in the scene, the tree and the list, as one undo record; and
// refuses parents of the wrong count, class or position without changing anything.
#include <algorithm>
#include <set>
#include <vector>

#include "support/CreationFixture.h"

#include "document/CreationRow.h"

#include "objects/TaggedText.h"
#include "terms/KynLocus.h"
#include "terms/KynTerm.h"

namespace {

using C = CreationCommand;

// One expected result, read by the parameterised test further down. It stays an aggregate so that
// a table row can be written as a brace list. The two members with defaults stand last, which lets
// a row stop after its label when the parents are stored as given and the object is drawn.
struct MadeCase {
    CreationCommand command;
    // Names rather than positions, because the table is filled before a document exists; the test
    // looks each name up in its own document. The order is the order handed to Create, and a name
    // may occur twice, as in the row for CreateLinearMapFromThreeVectors with w, v, w.
    std::vector<const char*> given;
    int type;
    // A plain int, since the rows take their values from several unrelated enumerations. For a
    // term it holds a TermKind value, which is why the test compares it through KindOf.
    int kind;
    // The full name the object must get, not a prefix. Many rows expect the same one, such as "P",
    // which works because googletest builds a new fixture object for each row.
    const char* name;
    // Compared exactly with the label of the undo record, so a changed wording in the program has
    // to be changed here too.
    const char* label;
    // The parents the object ends up with, when they differ from the ones given.
    std::vector<const char*> parents = {};
    // Mappings draw nothing and attach no node to the scene.
    bool drawn = true;
};

// A mapping's case: named after its parents, made of them as given, drawn nowhere.
MadeCase MappingCase(CreationCommand command, std::vector<const char*> given, int kind,
                     const char* name, const char* label) {
    // The empty list means that the stored parents are those given, in the same order. The false
    // at the end makes the test expect an unchanged number of scene children instead of a new
    // node.
    return {command, std::move(given), KYN_TRANSFORM, kind, name, label, {}, false};
}

// Shared by the rows that make points, apart from CreateImageOfPoint, which has a label of its
// own.
const char* const PointLabel = "Punkt erstellen";

// A new command needs a row here, or the completeness test below fails. Three rows list stored
// parents that differ from the given ones: the vector sum takes v, w, A and keeps v, w; the
// animation takes A, g, B and keeps A, g; the line and plane intersection takes k, g and stores g,
// k. Lines, segments and cylinders share KYN_LINE, so only the kind tells them apart.
const std::vector<MadeCase> MadeCases = {
    {C::CreatePlaneThroughThreePoints,
     {"B", "C", "D"},
     KYN_PLANE,
     KynPlane::PPP,
     "E",
     "Ebene erstellen"},
    {C::CreatePlaneFromPointAndTwoVectors,
     {"D", "v", "w"},
     KYN_PLANE,
     KynPlane::PVV,
     "E",
     "Ebene erstellen"},
    {C::CreatePlaneFromPointAndNormal, {"D", "c"}, KYN_PLANE, KynPlane::PN, "E", "Ebene erstellen"},
    {C::CreatePerpendicularOrParallelPlane,
     {"D", "g"},
     KYN_PLANE,
     KynPlane::PNG,
     "E",
     "Ebene erstellen"},
    {C::CreateVectorFromTwoPoints,
     {"B", "A"},
     KYN_VECTOR,
     KynVector::PP,
     "V",
     "Verbindungsvektor erstellen"},
    {C::CreateVectorSum,
     {"v", "w", "A"},
     KYN_VECTOR,
     KynVector::VPV,
     "V",
     "Vektorsumme erstellen",
     {"v", "w"}},
    {C::CreateVectorDifference,
     {"w", "v"},
     KYN_VECTOR,
     KynVector::VMV,
     "V",
     "Vektordifferenz erstellen"},
    {C::CreateCrossProduct, {"v", "w"}, KYN_VECTOR, KynVector::CrossProduct, "V", "Kreuzprodukt"},
    {C::CreateLineThroughTwoPoints, {"C", "D"}, KYN_LINE, KynLine::PP, "G", "Gerade erstellen"},
    {C::CreateIntersectionLinePlanePlane,
     {"e", "k"},
     KYN_LINE,
     KynLine::EE,
     "G",
     "Gerade erstellen"},
    {C::CreatePerpendicularOrParallelLine,
     {"D", "e"},
     KYN_LINE,
     KynLine::NORMALE,
     "G",
     "Lotgerade erstellen"},
    {C::CreateSegmentFromTwoPoints,
     {"B", "C"},
     KYN_LINE,
     KynLine::SEGMENT_PP,
     "G",
     "Strecke erstellen"},
    {C::CreateCylinderWithTermRadius,
     {"A", "D", "r"},
     KYN_LINE,
     KynLine::CylinderWithRadiusTerm,
     "Z",
     "Zylinder erstellen"},
    {C::CreateCylinderWithVectorRadius,
     {"A", "D", "v"},
     KYN_LINE,
     KynLine::CylinderWithRadiusVector,
     "Z",
     "Zylinder erstellen"},
    {C::CreateLineFromPointAndDirection,
     {"D", "v"},
     KYN_LINE,
     KynLine::PointAndDirection,
     "G",
     "Gerade erstellen"},
    {C::CreateIntersectionSegmentTriangleTriangle,
     {"t", "t2"},
     KYN_LINE,
     KynLine::TriangleTriangle,
     "G",
     "Strecke erstellen"},
    {C::CreateIntersectionSegmentTrianglePlane,
     {"t", "k"},
     KYN_LINE,
     KynLine::TrianglePlane,
     "G",
     "Strecke erstellen"},
    {C::CreateIntersectionSegmentParallelogramPlane,
     {"q", "k"},
     KYN_LINE,
     KynLine::ParallelogramPlane,
     "G",
     "Strecke erstellen"},
    {C::CreateIntersectionSegmentParallelogramTriangle,
     {"q", "t2"},
     KYN_LINE,
     KynLine::ParallelogramTriangle,
     "G",
     "Strecke erstellen"},
    {C::CreateIntersectionSegmentParallelogramParallelogram,
     {"q", "q2"},
     KYN_LINE,
     KynLine::ParallelogramParallelogram,
     "G",
     "Strecke erstellen"},
    {C::CreateAnimation,
     {"A", "g", "B"},
     KYN_ANIMATION,
     0,
     "Animation",
     "Animation erstellen",
     {"A", "g"}},
    {C::CreatePointOnLine, {"g"}, KYN_POINT, PointKind::ONLINE, "P", PointLabel},
    {C::CreatePointOnPlane, {"e"}, KYN_POINT, PointKind::ONPLANE, "P", PointLabel},
    {C::CreatePointOnCircle, {"c"}, KYN_POINT, PointKind::ONCIRCLE, "P", PointLabel},
    {C::CreatePointOnSphere, {"s"}, KYN_POINT, PointKind::ONSPHERE, "P", PointLabel},
    {C::CreateVectorTipPoint, {"v"}, KYN_POINT, PointKind::VEKTORSPITZE, "P", PointLabel},
    {C::CreatePointFromTerm, {"r"}, KYN_POINT, PointKind::AUS_TERM, "P", PointLabel},
    {C::CreateIntersectionPointObjectLine,
     {"s", "g"},
     KYN_POINT,
     PointKind::OSG_INTERSECT,
     "P",
     PointLabel},
    {C::CreateIntersectionPointLinePlane,
     {"k", "g"},
     KYN_POINT,
     PointKind::GERADE_EBENE,
     "P",
     PointLabel,
     {"g", "k"}},
    {C::CreateIntersectionPointThreePlanes,
     {"e", "f", "k"},
     KYN_POINT,
     PointKind::EEE,
     "P",
     PointLabel},
    {C::CreateIntersectionPointLineLine, {"g", "h"}, KYN_POINT, PointKind::LL, "P", PointLabel},
    {C::CreateMidpoint, {"A", "B"}, KYN_POINT, PointKind::MP, "P", PointLabel},
    {C::CreateFirstIntersectionPointCircleCircle,
     {"c", "c2"},
     KYN_POINT,
     PointKind::KK1,
     "P",
     PointLabel},
    {C::CreateSecondIntersectionPointCircleCircle,
     {"c", "c2"},
     KYN_POINT,
     PointKind::KK2,
     "P",
     PointLabel},
    {C::CreateFirstIntersectionPointLineCircle,
     {"g", "c"},
     KYN_POINT,
     PointKind::LK1,
     "P",
     PointLabel},
    {C::CreateSecondIntersectionPointLineCircle,
     {"g", "c"},
     KYN_POINT,
     PointKind::LK2,
     "P",
     PointLabel},
    {C::CreateFirstIntersectionPointLineSphere,
     {"g", "s"},
     KYN_POINT,
     PointKind::LS1,
     "P",
     PointLabel},
    {C::CreateSecondIntersectionPointLineSphere,
     {"g", "s"},
     KYN_POINT,
     PointKind::LS2,
     "P",
     PointLabel},
    {C::CreateFirstIntersectionPointCircleSphere,
     {"c", "s"},
     KYN_POINT,
     PointKind::KREIS_KUGEL1,
     "P",
     PointLabel},
    {C::CreateSecondIntersectionPointCircleSphere,
     {"c", "s"},
     KYN_POINT,
     PointKind::KREIS_KUGEL2,
     "P",
     PointLabel},
    {C::CreateFirstIntersectionPointCirclePlane,
     {"c", "k"},
     KYN_POINT,
     PointKind::KREIS_EBENE1,
     "P",
     PointLabel},
    {C::CreateSecondIntersectionPointCirclePlane,
     {"c", "k"},
     KYN_POINT,
     PointKind::KREIS_EBENE2,
     "P",
     PointLabel},
    {C::CreateImageOfPoint,
     {"A", "m"},
     KYN_POINT,
     PointKind::ABB,
     "A'",
     "Abgebildeten Punkt erstellen"},
    {C::CreateImageOfLine,
     {"g", "m"},
     KYN_LINE,
     KynLine::ABB_LINE,
     "g'",
     "Abgebildete Gerade/Strecke erstellen"},
    {C::CreateImageOfTriangle,
     {"t", "m"},
     KYN_TRIANGLE,
     KynSpannedPolygon::Image,
     "t'",
     "Abgebildetes Dreieck erstellen"},
    {C::CreateImageOfParallelogram,
     {"q", "m"},
     KYN_PARALLEL,
     KynSpannedPolygon::Image,
     "q'",
     "Abgebildetes Parallelogramm erstellen"},
    MappingCase(C::CreateTranslationByVector, {"v"}, KynTransform::Translation, "Verschiebung_um_v",
                "Verschiebung erstellen"),
    MappingCase(C::CreatePointReflection, {"A"}, KynTransform::PointReflection, "Spiegelung_an_A",
                "Punktspiegelung erstellen"),
    MappingCase(C::CreateLineReflection, {"h"}, KynTransform::LineReflection, "Spiegelung_an_h",
                "Achsenspiegelung erstellen"),
    MappingCase(C::CreatePlaneReflection, {"e"}, KynTransform::PlaneReflection, "Spiegelung_an_e",
                "Ebenenspiegelung erstellen"),
    MappingCase(C::CreateLinearMapFromThreeVectors, {"w", "v", "w"}, KynTransform::LinearMap,
                "Lineare_Abbildung", "Lineare Abbildung erstellen"),
    MappingCase(C::CreateRotationByTwoVectors, {"g", "v", "w"}, KynTransform::RotationByTwoVectors,
                "Drehung_um_g", "Drehung erstellen"),
    MappingCase(C::CreateRotationByVectorLength, {"h", "v"}, KynTransform::RotationByVectorLength,
                "Drehung_um_h", "Drehung erstellen"),
    MappingCase(C::CreateRotationByTerm, {"g", "r"}, KynTransform::RotationByTerm, "Drehung_um_g",
                "Drehung erstellen"),
    MappingCase(C::CreateParallelProjection, {"k", "v"}, KynTransform::ParallelProjection,
                "Parallelprojektion_auf_k", "Parallelprojektion erstellen"),
    MappingCase(C::CreateCentralProjection, {"e", "D"}, KynTransform::CentralProjection,
                "Zentralprojektion_auf_e", "Zentralprojektion erstellen"),
    MappingCase(C::CreateCompositionOfTransforms, {"n", "m"}, KynTransform::Composition,
                "Verknuepfung_n_m", "Verknuepfung erstellen"),
    MappingCase(C::CreateCentralDilation, {"D", "r"}, KynTransform::CentralDilation,
                "Zentrische_Streckung__D_r", "Zentrische Streckung erstellen"),
    {C::CreateCircleFromCentreBoundaryPointAndNormal,
     {"D", "A", "g"},
     KYN_CIRCLE,
     KynCircle::CentreBoundaryPointAndNormal,
     "KR",
     "Kreis erstellen"},
    {C::CreateCircleFromCentreRadiusVectorAndNormal,
     {"D", "v", "e"},
     KYN_CIRCLE,
     KynCircle::CentreRadiusVectorAndNormal,
     "KR",
     "Kreis erstellen"},
    {C::CreateIntersectionCircleSphereSphere,
     {"s", "s2"},
     KYN_CIRCLE,
     KynCircle::SphereIntersection,
     "KR",
     "Kreis erstellen"},
    {C::CreateIntersectionCircleSpherePlane,
     {"s", "k"},
     KYN_CIRCLE,
     KynCircle::SpherePlaneIntersection,
     "KR",
     "Kreis erstellen"},
    {C::CreateIntersectionCurveObjectPlane,
     {"s", "k"},
     KYN_LOCUS,
     KynLocus::INTERSECTION_LINE,
     "LOCUS",
     "Schnittkurve erstellen"},
    {C::CreateLocus, {"r", "A"}, KYN_LOCUS, KynLocus::PP, "LOCUS", "Ortslinie/Flaeche erstellen"},
    {C::CreateLocusSurfaceOfCurve,
     {"r", "c"},
     KYN_LOCUS,
     KynLocus::PC,
     "LOCUS",
     "Ortsflaeche erstellen"},
    {C::CreateLocusSurfaceTwoDrivers,
     {"r", "r2", "A"},
     KYN_LOCUS,
     KynLocus::PPP,
     "LOCUS",
     "Ortsflaeche erstellen"},
    {C::CreateVectorLengthTerm,
     {"v"},
     KYN_TERM,
     TermKind::VECTOR_LENGTH,
     "TERM",
     "Laengenterm erstellen"},
    {C::CreateSegmentLengthTerm,
     {"g"},
     KYN_TERM,
     TermKind::SEGMENT_LENGTH,
     "TERM",
     "Laengenterm erstellen"},
    {C::CreateScalarProductTerm,
     {"v", "w"},
     KYN_TERM,
     TermKind::SCALAR_PRODUCT,
     "TERM",
     "Skalarprodukt erstellen"},
    {C::CreateAngleTermTwoObjects,
     {"g", "e"},
     KYN_TERM,
     TermKind::ANGLE_BETWEEN_OBJECTS,
     "Winkel_g_e",
     "Winkel erstellen"},
    {C::CreateAngleTermThreePoints,
     {"A", "B", "C"},
     KYN_TERM,
     TermKind::ANGLE_AT_POINTS,
     "Winkel_A_B_C",
     "Winkel erstellen"},
    {C::CreateParallelogram,
     {"B", "C", "D"},
     KYN_PARALLEL,
     KynSpannedPolygon::ThreePoints,
     "PAR",
     "Parallelogramm erstellen"},
    {C::CreateTriangle,
     {"B", "C", "D"},
     KYN_TRIANGLE,
     KynSpannedPolygon::ThreePoints,
     "DREI",
     "Dreieck erstellen"},
    {C::CreateSphereFromCentreAndRadiusVector,
     {"D", "v"},
     KYN_SPHERE,
     KynSphere::PV,
     "KU",
     "Kugel erstellen"},
    {C::CreateSphereFromCentreAndBoundaryPoint,
     {"D", "A"},
     KYN_SPHERE,
     KynSphere::PP,
     "KU",
     "Kugel erstellen"},
    {C::CreateSphereWithRadiusTerm,
     {"D", "r"},
     KYN_SPHERE,
     KynSphere::CentreAndRadiusTerm,
     "KU",
     "Kugel erstellen"},
    {C::CreateCircleWithRadiusTerm,
     {"D", "e", "r"},
     KYN_CIRCLE,
     KynCircle::CentreNormalAndRadiusTerm,
     "KR",
     "Kreis erstellen"},
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of MadeCase. Without it a failing row would be printed as raw bytes. The command appears as its
// number in the enumeration.
void PrintTo(const MadeCase& c, std::ostream* out) {
    *out << "command " << static_cast<int>(c.command) << " making " << c.name;
}

// The parameter interface is mixed in beside the fixture because CreationTest already brings the
// googletest base class; TestWithParam would add that base a second time.
struct CreationCommandMakes : CreationTest, ::testing::WithParamInterface<MadeCase> {};

// A term's kind is its term kind.
int KindOf(KynObject& object) {
    // AsTerm yields null for an object that is not a term, and only then is GetKind asked. The
    // rows for terms carry TermKind values, so comparing those with GetKind would mix two
    // numberings.
    KynTerm* term = object.AsTerm();
    return term ? term->GetTermKind() : object.GetKind();
}

// An object without a node counts as not being in the scene, and the null pointer is not passed
// on. containsNode looks at direct children only, so a node nested deeper in the group would not
// be found.
bool HasChild(osg::Group& group, const osg::ref_ptr<osg::Node>& node) {
    return node.valid() && group.containsNode(node.get());
}

} // namespace

// The starting counts are taken first, then a call without parents must be refused, then the real
// call runs on the same document. Each later check therefore measures the effect of both calls
// together: one more object and one undo record also prove that the refused call left nothing
// behind.
TEST_P(CreationCommandMakes, ItsObjectFromItsParentsAsOneStep) {
    const MadeCase& c = GetParam();
    // An empty parents list in the row stands for "as given", not for an object without parents.
    const std::vector<const char*>& expectedParents = c.parents.empty() ? c.given : c.parents;
    // Runs parallel to expectedParents by index. The sizes are remembered because a parent may
    // already have children, so only the increase can be checked.
    std::vector<size_t> childrenBefore;
    for (const char* name : expectedParents)
        childrenBefore.push_back(Named(name)->ChildList().size());
    const size_t count = document.GetObjects().size();
    const unsigned sceneChildren = document.GetSceneGroup()->getNumChildren();

    // Every row gives at least one parent, so an empty list fits no command and has to yield null.
    KynObject* made = document.Create(c.command, Positions({}));
    EXPECT_EQ(made, nullptr) << "no parents";
    // Create takes positions in the document's object list, so the names are translated here, in
    // the order of the row.
    ObjectIndexList given;
    for (const char* name : c.given)
        given.push_back(document.FindObjectIndexByName(name));
    made = document.Create(c.command, given);

    // The checks that follow dereference the pointer, so the test has to stop here on null instead
    // of merely noting the failure.
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(document.GetObjects().size(), count + 1);
    // The new object is appended at the end of the list.
    EXPECT_EQ(document.GetObjects().back(), made);
    EXPECT_EQ(made->GetName(), c.name);
    EXPECT_EQ(made->GetType(), c.type);
    EXPECT_EQ(KindOf(*made), c.kind);
    // The row reads its parents' classes from the kind it makes.
    const CreationRow& row = CreationRowOf(c.command);
    EXPECT_EQ(row.type, c.type);
    // A row marked OwnParents does not state the made kind in this field, so there is nothing to
    // compare. The kind of the object itself has been checked above in either case.
    if (row.kind != CreationRow::OwnParents) {
        EXPECT_EQ(row.kind, c.kind);
    }
    // Collects the expected parents as pointers, so that the comparison after the loop covers
    // identity, order and repetitions at once.
    KynObjectList parents;
    for (size_t i = 0; i < expectedParents.size(); ++i) {
        KynObject* parent = Named(expectedParents[i]);
        parents.push_back(parent);
        // A parent used twice is still linked once. For the linear map from w, v, w, both entries
        // for w remember the same size n, and both expect n + 1 afterwards, not n + 2.
        EXPECT_EQ(parent->ChildList().size(), childrenBefore[i] + 1) << expectedParents[i];
        // New children go to the end of the parent's list.
        EXPECT_EQ(parent->ChildList().back(), made) << expectedParents[i];
    }
    // Order counts here: the intersection of k and g must report g before k, whichever way the
    // caller passed them.
    EXPECT_EQ(made->GetParents(), parents);
    if (c.drawn) {
        EXPECT_TRUE(HasChild(*document.GetSceneGroup(), made->GetSceneNode()));
    } else {
        // For a mapping the total is compared with the one taken at the start, so a node attached
        // under any object would show up.
        EXPECT_EQ(document.GetSceneGroup()->getNumChildren(), sceneChildren);
    }
    EXPECT_TRUE(tree.Exists(made->GetTreeItem()));
    EXPECT_EQ(document.FindObjectByName(c.name), made);

    // The stack must hold a record before back() may be called, hence the assertion that stops the
    // test. Exactly one is expected although Create ran twice.
    ASSERT_EQ(document.GetUndoStack().size(), 1u);
    const UndoEvent& record = document.GetUndoStack().back();
    EXPECT_EQ(record.label, c.label);
    // Added objects are recorded by name alone, while changed objects are recorded as tagged
    // texts, from which the loop below extracts the name.
    EXPECT_EQ(record.addedObjects, std::vector<wxString>{c.name});
    std::vector<wxString> changed;
    for (const wxString& text : record.changedObjects)
        changed.push_back(GetTagValue("Name", text));
    // The parents count as changed because they gained a child. They appear in stored order and
    // with repetitions, so the linear map expects w, v, w. A given object that was dropped, such
    // as A in the vector sum, must not appear.
    EXPECT_EQ(changed, std::vector<wxString>(expectedParents.begin(), expectedParents.end()));
    EXPECT_TRUE(document.IsModified());
    // Neither the refused call nor the successful one may show the user a message.
    EXPECT_EQ(prompter.messages, std::vector<wxString>{});
}

// No name generator is passed, so googletest numbers the cases by their position in the table.
// Inserting a row in the middle shifts the numbers of all rows after it.
INSTANTIATE_TEST_SUITE_P(EveryRow, CreationCommandMakes, ::testing::ValuesIn(MadeCases));

// The set drops repeated commands, so a second row for one command cannot make up for a missing
// one. The comparison relies on Count being the number of real commands: adding a command without
// a row raises Count by one while the set stays the same size, and the test fails.
TEST(CreationCommandRows, EveryCommandHasItsCaseAbove) {
    std::set<int> covered;
    for (const MadeCase& c : MadeCases)
        covered.insert(static_cast<int>(c.command));
    EXPECT_EQ(covered.size(), static_cast<size_t>(CreationCommand::Count));
}

namespace {

// Holds no expected result, since every refusal looks the same: a null pointer and an unchanged
// document.
struct RefusedCase {
    CreationCommand command;
    // Names of parents; "-1" and "999" stand for those positions.
    std::vector<const char*> given;
};

// Several rows are near misses of rows that succeed above. The animation accepts A, g but not g,
// A, and the circle and plane intersection accepts c, k but not k, c. The line and plane
// intersection takes either order, so its rows here use two lines or two planes instead.
// Repetition is refused per construction, not in general: the linear map accepts w twice.
const std::vector<RefusedCase> RefusedCases = {
    {C::CreateLineThroughTwoPoints, {"A"}},
    {C::CreateLineThroughTwoPoints, {"A", "B", "C"}},
    {C::CreateLineThroughTwoPoints, {"A", "g"}},
    {C::CreateLineThroughTwoPoints, {"A", "-1"}},
    {C::CreateLineThroughTwoPoints, {"A", "999"}},
    // A slider is a term, not a point, whatever it derives from.
    {C::CreateLineThroughTwoPoints, {"A", "r"}},
    {C::CreatePlaneThroughThreePoints, {"A", "B", "g"}},
    {C::CreatePlaneFromPointAndNormal, {"A", "B"}},
    {C::CreatePerpendicularOrParallelLine, {"A", "B"}},
    {C::CreateCylinderWithTermRadius, {"A", "B", "v"}},
    {C::CreateVectorSum, {"v", "A"}},
    {C::CreateVectorSum, {"v"}},
    {C::CreateCrossProduct, {"-1", "v"}},
    {C::CreateAnimation, {"A"}},
    {C::CreateAnimation, {"g", "A"}},
    {C::CreateAnimation, {"A", "e"}},
    {C::CreatePointOnLine, {"e"}},
    {C::CreatePointOnLine, {"g", "h"}},
    {C::CreateIntersectionPointLinePlane, {"g", "h"}},
    {C::CreateIntersectionPointLinePlane, {"e", "f"}},
    {C::CreateFirstIntersectionPointCirclePlane, {"k", "c"}},
    {C::CreateIntersectionSegmentTrianglePlane, {"k", "t"}},
    {C::CreateIntersectionSegmentTriangleTriangle, {"t", "q"}},
    {C::CreateIntersectionPointObjectLine, {"s", "e"}},
    {C::CreateImageOfPoint, {"A"}},
    {C::CreateImageOfPoint, {"-1", "m"}},
    {C::CreateImageOfPoint, {"A", "g"}},
    {C::CreateImageOfPoint, {"g", "m"}},
    {C::CreateImageOfLine, {"A", "m"}},
    {C::CreateImageOfTriangle, {"q", "m"}},
    {C::CreateImageOfParallelogram, {"t", "m"}},
    // One object at two places where the construction needs two.
    {C::CreateLineThroughTwoPoints, {"A", "A"}},
    {C::CreateSegmentFromTwoPoints, {"B", "B"}},
    {C::CreateVectorFromTwoPoints, {"A", "A"}},
    {C::CreatePlaneThroughThreePoints, {"A", "B", "A"}},
    {C::CreatePlaneFromPointAndTwoVectors, {"A", "v", "v"}},
    {C::CreateIntersectionLinePlanePlane, {"e", "e"}},
    {C::CreateIntersectionPointLineLine, {"g", "g"}},
    {C::CreateIntersectionPointThreePlanes, {"e", "f", "e"}},
    {C::CreateFirstIntersectionPointCircleCircle, {"c", "c"}},
    {C::CreateIntersectionCircleSphereSphere, {"s", "s"}},
    {C::CreateIntersectionSegmentTriangleTriangle, {"t", "t"}},
    {C::CreateTriangle, {"A", "B", "B"}},
    {C::CreateSphereFromCentreAndBoundaryPoint, {"A", "A"}},
    {C::CreateCircleFromCentreBoundaryPointAndNormal, {"A", "A", "e"}},
};

// Prints the given names as well, because many rows share a command and differ only in their
// parents.
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << "command " << static_cast<int>(c.command) << " given";
    for (const char* name : c.given)
        *out << " " << name;
}

// A fixture of its own, because a parameterised fixture has a single parameter type and this one
// takes RefusedCase.
struct CreationCommandRefuses : CreationTest, ::testing::WithParamInterface<RefusedCase> {};

// Adds up the child lists of all objects, so a link left on any parent raises the total, even if
// the call was refused after some parents had already been linked.
size_t CountLinks(const KynObjectList& objects) {
    size_t links = 0;
    for (KynObject* object : objects)
        links += object->ChildList().size();
    return links;
}

} // namespace

// Takes counts of everything a creation touches, makes the one call that must fail, and compares
// the counts again. A command that checks its parents only after it has begun to register the
// object would be caught by one of them.
TEST_P(CreationCommandRefuses, ParentsThatDoNotFitAndChangesNothing) {
    ObjectIndexList given;
    for (const char* name : GetParam().given) {
        const wxString text(name);
        long number = 0;
        // ToLong succeeds only if the whole text is a number. So "-1" becomes position -1 and
        // "999" position 999, while "A" fails the conversion and is looked up by name. The value
        // 999 serves as a position past the end only as long as the fixture holds fewer objects
        // than that.
        given.push_back(text.ToLong(&number) ? static_cast<int>(number)
                                             : document.FindObjectIndexByName(text));
    }
    const size_t objects = document.GetObjects().size();
    const size_t links = CountLinks(document.GetObjects());
    const unsigned sceneChildren = document.GetSceneGroup()->getNumChildren();
    // Counts the items in the fixture's tree, to notice an entry made for an object that was then
    // rejected.
    const size_t treeItems = tree.items.size();

    EXPECT_EQ(document.Create(GetParam().command, given), nullptr);

    EXPECT_EQ(document.GetObjects().size(), objects);
    EXPECT_EQ(CountLinks(document.GetObjects()), links);
    EXPECT_EQ(document.GetSceneGroup()->getNumChildren(), sceneChildren);
    EXPECT_EQ(tree.items.size(), treeItems);
    // This and the next check rely on the fixture handing over a document with an empty undo stack
    // and no modification mark, even though it already contains objects.
    EXPECT_TRUE(document.GetUndoStack().empty());
    EXPECT_FALSE(document.IsModified());
    // The name a refused command would have taken is free for the next one.
    EXPECT_EQ(document.MakeUniqueName("P"), "P");
}

// The rows are numbered by position here as well, so the printed command and names identify a
// failing case better than its index.
INSTANTIATE_TEST_SUITE_P(WrongCountClassOrPosition, CreationCommandRefuses,
                         ::testing::ValuesIn(RefusedCases));
