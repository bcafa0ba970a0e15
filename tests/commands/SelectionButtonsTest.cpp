// The selection buttons' decisions on a real document: every table row builds from a selection
// of its signature with the parents in the right order, refused pick orders fall to the button's
// misfit, the closed chain of segments, the normal button and the locus fit tests.
#include <gtest/gtest.h>

#include "commands/SelectionBook.h"
#include "commands/SelectionButtons.h"
#include "support/CreationFixture.h"

namespace {

using Sel = SelectionButton;
using Made = CreationCommand;

// CreationTest brings the document, the prompter, the named objects and the helpers Create and
// Positions; the tables below address objects by name, and Positions turns those names into list
// positions in pick order.
struct SelectionButtonsTest : CreationTest {
    // A member rather than a local of the constructor, because the document is handed its address
    // and the test bodies run after the constructor has returned.
    FakeCanvas canvas;

    // Besides the creation fixture's objects: the point PL on g and the point PE on e.
    SelectionButtonsTest() {
        document.SetCanvas(&canvas);
        document.UpdateAllObjects();
        // The fixed names let the locus table pick these two points whatever names the creation
        // gave them.
        document.RenameObject(Create(Made::CreatePointOnLine, {"g"}), "PL", false);
        document.RenameObject(Create(Made::CreatePointOnPlane, {"e"}), "PE", false);
    }
    // Turns pairs of list positions into texts such as "A-B", so that an expected chain can be
    // written with names and a failure prints them. The order within a pair is kept: (A, C) and
    // (C, A) give different texts.
    std::vector<wxString> Names(const std::vector<std::pair<int, int>>& pairs) {
        std::vector<wxString> names;
        for (const auto& [from, to] : pairs)
            names.push_back(document.GetObject(from)->GetName() + "-" +
                            document.GetObject(to)->GetName());
        return names;
    }
};

} // namespace

// Takes each row through the path of a button: names to positions, positions to a signature,
// signature to a route, route to a new object. Pick order counts in the signature: D then v gives
// 1 + 6 * 20 = 121, v then D gives 6 + 1 * 20 = 26, so Plane needs a route for each. Both must end
// with D as first parent, which shows that the route puts the parents in order and doesn't just
// pass the picks on.
TEST_F(SelectionButtonsTest, EachRowBuildsFromItsSelectionWithTheParentsInOrder) {
    const struct {
        Sel button;
        std::initializer_list<const char*> selection;
        Made command;
        // The new object's first parent.
        const char* firstParent;
    } cases[] = {
        {Sel::Plane, {"A", "B", "C"}, Made::CreatePlaneThroughThreePoints, "A"},
        {Sel::Plane, {"D", "v", "w"}, Made::CreatePlaneFromPointAndTwoVectors, "D"},
        {Sel::Plane, {"D", "v"}, Made::CreatePlaneFromPointAndNormal, "D"},
        {Sel::Plane, {"v", "D"}, Made::CreatePlaneFromPointAndNormal, "D"},
        {Sel::Plane, {"D", "q"}, Made::CreatePlaneFromPointAndNormal, "D"},
        {Sel::Parallelogram, {"A", "B", "D"}, Made::CreateParallelogram, "A"},
        {Sel::Triangle, {"A", "C", "D"}, Made::CreateTriangle, "A"},
        {Sel::Vector, {"C", "D"}, Made::CreateVectorFromTwoPoints, "C"},
        {Sel::VectorSum, {"v", "w"}, Made::CreateVectorSum, "v"},
        {Sel::VectorDifference, {"w", "v"}, Made::CreateVectorDifference, "w"},
        {Sel::Sphere, {"C", "D"}, Made::CreateSphereFromCentreAndBoundaryPoint, "C"},
        {Sel::Sphere, {"C", "v"}, Made::CreateSphereFromCentreAndRadiusVector, "C"},
        {Sel::Sphere, {"w", "D"}, Made::CreateSphereFromCentreAndRadiusVector, "D"},
        {Sel::Sphere, {"D", "r"}, Made::CreateSphereWithRadiusTerm, "D"},
        {Sel::Line, {"C", "D"}, Made::CreateLineThroughTwoPoints, "C"},
        {Sel::Line, {"e", "f"}, Made::CreateIntersectionLinePlanePlane, "e"},
        {Sel::Line, {"D", "e"}, Made::CreatePerpendicularOrParallelLine, "D"},
        {Sel::Line, {"t", "D"}, Made::CreatePerpendicularOrParallelLine, "D"},
        {Sel::Line, {"q2", "C"}, Made::CreatePerpendicularOrParallelLine, "C"},
        {Sel::Circle, {"s", "s2"}, Made::CreateIntersectionCircleSphereSphere, "s"},
        {Sel::Circle, {"s", "f"}, Made::CreateIntersectionCircleSpherePlane, "s"},
        {Sel::Circle, {"k", "s2"}, Made::CreateIntersectionCircleSpherePlane, "s2"},
        {Sel::Circle, {"D", "A", "k"}, Made::CreateCircleFromCentreBoundaryPointAndNormal, "D"},
        {Sel::Circle, {"D", "w", "g"}, Made::CreateCircleFromCentreRadiusVectorAndNormal, "D"},
        {Sel::Circle, {"D", "t", "r"}, Made::CreateCircleWithRadiusTerm, "D"},
        {Sel::Segments, {"C", "D"}, Made::CreateSegmentFromTwoPoints, "C"},
        {Sel::Segments, {"t", "f"}, Made::CreateIntersectionSegmentTrianglePlane, "t"},
        {Sel::Segments, {"k", "t"}, Made::CreateIntersectionSegmentTrianglePlane, "t"},
        {Sel::Segments, {"k", "q"}, Made::CreateIntersectionSegmentParallelogramPlane, "q"},
        {Sel::Segments, {"t2", "q"}, Made::CreateIntersectionSegmentParallelogramTriangle, "q"},
        {Sel::Segments, {"C", "D", "v"}, Made::CreateCylinderWithVectorRadius, "C"},
        {Sel::Segments, {"C", "D", "r"}, Made::CreateCylinderWithTermRadius, "C"},
        {Sel::Transform, {"A"}, Made::CreatePointReflection, "A"},
        {Sel::Transform, {"h"}, Made::CreateLineReflection, "h"},
        {Sel::Transform, {"e", "D"}, Made::CreateCentralProjection, "e"},
        {Sel::Transform, {"g", "v", "w"}, Made::CreateRotationByTwoVectors, "g"},
        {Sel::Transform, {"v", "w", "v"}, Made::CreateLinearMapFromThreeVectors, "v"},
        {Sel::Transform, {"C", "r"}, Made::CreateCentralDilation, "C"},
        {Sel::Transform, {"m", "n"}, Made::CreateCompositionOfTransforms, "m"},
    };
    for (const auto& c : cases) {
        // Looked up anew in each row, as the document is not reset and grows by the objects the
        // earlier rows built.
        const ObjectIndexList selection = Positions(c.selection);
        const SelectionRoute* route =
            FindSelectionRoute(c.button, SelectionSignatureAt(document, selection));
        // The route is dereferenced next, so a missing one ends the whole test; the message names
        // the row by its first pick and the button's number.
        ASSERT_NE(route, nullptr) << *c.selection.begin() << " " << int(c.button);
        EXPECT_EQ(route->command, c.command) << *c.selection.begin() << " " << int(c.button);
        KynObject* made = CreateByRoute(document, *route, selection);
        ASSERT_NE(made, nullptr) << *c.selection.begin() << " " << int(c.button);
        EXPECT_EQ(made->GetParents().front()->GetName(), c.firstParent) << made->GetName();
    }
}

// A signature that one button knows may have no route under another. The picks v, D (26) build a
// plane in the table above but are refused by Line, and two points (21) fit Vector, Sphere, Line
// and Segments but neither Triangle nor Parallelogram. What happens then depends on the button
// alone: MisfitOf gets no selection.
TEST_F(SelectionButtonsTest, RefusedPickOrdersFallToTheButtonsMisfit) {
    const struct {
        Sel button;
        std::initializer_list<const char*> selection;
        SelectionMisfit misfit;
    } cases[] = {
        // The reversed orders of the point rows are no rows.
        {Sel::Plane, {"g", "D"}, SelectionMisfit::PopupMenu},
        {Sel::Line, {"g", "D"}, SelectionMisfit::PopupMenu},
        {Sel::Line, {"v", "D"}, SelectionMisfit::PopupMenu},
        {Sel::Triangle, {"A", "B"}, SelectionMisfit::Nothing},
        {Sel::Parallelogram, {"A", "B"}, SelectionMisfit::Nothing},
        {Sel::Vector, {"v"}, SelectionMisfit::PopupMenu},
        {Sel::VectorSum, {"A", "B"}, SelectionMisfit::PopupMenu},
        {Sel::Sphere, {"s"}, SelectionMisfit::PopupMenu},
        {Sel::Circle, {"A", "B", "s"}, SelectionMisfit::PopupMenu},
        {Sel::Segments, {"A", "B", "C"}, SelectionMisfit::ClosedChain},
        {Sel::Transform, {"s"}, SelectionMisfit::PopupMenu},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            FindSelectionRoute(c.button, SelectionSignatureAt(document, Positions(c.selection))),
            nullptr)
            << *c.selection.begin() << " " << int(c.button);
        EXPECT_EQ(MisfitOf(c.button), c.misfit) << int(c.button);
    }
}

// With no radius among the picks the route has to ask for one. The scripted answer asks for a new
// slider, so a single CreateByRoute adds two objects.
TEST_F(SelectionButtonsTest, TheSphereAndCircleWithoutARadiusMakeTheirSliderFirst) {
    const struct {
        Sel button;
        std::initializer_list<const char*> selection;
        // Index of the radius among the new object's parents: 1 for the sphere, after its centre,
        // and 2 for the circle, after centre and normal.
        size_t radiusParent;
    } cases[] = {{Sel::Sphere, {"D"}, 1}, {Sel::Circle, {"D", "g"}, 2}};
    for (const auto& c : cases) {
        // Queued before CreateByRoute, which takes the answer while it runs; one answer for each
        // row.
        prompter.radiusAnswers.push_back({RadiusAnswer::NewSlider, "", ""});
        const ObjectIndexList selection = Positions(c.selection);
        // The old count is also the position of the next object added, so the slider is expected
        // at before and the solid at before + 1.
        const size_t before = document.GetObjects().size();
        const SelectionRoute* route =
            FindSelectionRoute(c.button, SelectionSignatureAt(document, selection));
        ASSERT_NE(route, nullptr);
        KynObject* made = CreateByRoute(document, *route, selection);
        ASSERT_NE(made, nullptr);
        // The slider comes before the solid in the list, and the solid takes it as its radius.
        ASSERT_EQ(document.GetObjects().size(), before + 2);
        // No parents: the slider depends on nothing and can be moved freely.
        EXPECT_EQ(document.GetObject(before)->GetParents().size(), 0u);
        EXPECT_EQ(made->GetParents().at(c.radiusParent), document.GetObject(before));
        EXPECT_EQ(document.GetObject(before + 1), made);
    }
    // One question for each of the two rows, so the radius was not asked for twice.
    EXPECT_EQ(prompter.radiusCaptions.size(), 2u);
}

// Checks the pairs of positions that are returned, not built segments. A chain of n points, with n
// at least 2 and a point picked last, gives n - 1 joining pairs and one closing pair: four points
// give A-B, B-C, C-D and then A-D. The closing pair is written first point to last, hence A-C and
// not C-A. A single point is not joined to itself and gives an empty list.
TEST_F(SelectionButtonsTest, TheClosedChainJoinsThePointsInPickOrderAndClosesThem) {
    const struct {
        std::initializer_list<const char*> selection;
        std::vector<wxString> segments;
    } cases[] = {
        {{"A", "B", "C"}, {"A-B", "B-C", "A-C"}},
        {{"A", "B", "C", "D"}, {"A-B", "B-C", "C-D", "A-D"}},
        // Objects between the points are passed over; the closing segment repeats the one
        // segment, which the creation reports as a duplicate.
        {{"A", "e", "B"}, {"A-B", "A-B"}},
        // No closing segment when the last selected is no point.
        {{"A", "B", "C", "g"}, {"A-B", "B-C"}},
        {{"A"}, {}},
        {{"g", "A", "h"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(ClosedChainSegments(document, Positions(c.selection))), c.segments)
            << *c.selection.begin();
}

// The function answers in two parts: whether the two picks fit, and through swapped whether the
// plane was picked first, so that a caller can tell which pick is which. The row r, e shows that
// r, used as a radius in the tables above, is accepted in the point's place. A line instead of the
// plane, a third pick or a lone plane is refused.
TEST_F(SelectionButtonsTest, TheNormalNeedsAPointAndAPlaneInEitherOrder) {
    const struct {
        std::initializer_list<const char*> selection;
        bool fits, swapped;
    } cases[] = {
        {{"D", "e"}, true, false},  {{"e", "D"}, true, true},        {{"r", "e"}, true, false},
        {{"D", "g"}, false, false}, {{"D", "e", "A"}, false, false}, {{"e"}, false, false},
    };
    for (const auto& c : cases) {
        // Starts as false in each row, so that a refused selection is also checked for not
        // reporting a swap.
        bool swapped = false;
        EXPECT_EQ(NormalFits(document, Positions(c.selection), swapped), c.fits)
            << *c.selection.begin();
        EXPECT_EQ(swapped, c.swapped) << *c.selection.begin();
    }
}

// Compares two separate decisions. LocusCreation names the command for a selection, with
// Made::Count standing for none; LocusToolFits says whether the surface tool or the curve tool
// takes it. One does not follow from the other: A, B gives CreateLocus though neither tool fits,
// and r, g fits the surface tool but not the curve tool.
TEST_F(SelectionButtonsTest, LocusCreationAndTheToolsFitTestsFollowTheDrivers) {
    const struct {
        std::initializer_list<const char*> selection;
        Made command;
        bool surfaceFits, curveFits;
        // The selection's first object afterwards: a slider second moves to the front.
        const char* first;
    } cases[] = {
        {{"PL", "r"}, Made::CreateLocus, true, true, "r"},
        {{"r", "PL"}, Made::CreateLocus, true, true, "r"},
        {{"PL", "A"}, Made::CreateLocus, true, true, "PL"},
        {{"PE", "A"}, Made::CreateLocus, true, true, "PE"},
        {{"A", "B"}, Made::CreateLocus, false, false, "A"},
        {{"PL", "c"}, Made::CreateLocusSurfaceOfCurve, true, true, "PL"},
        {{"PE", "g"}, Made::CreateLocusSurfaceOfCurve, false, false, "PE"},
        {{"r", "g"}, Made::CreateLocusSurfaceOfCurve, true, false, "r"},
        {{"s", "e"}, Made::CreateIntersectionCurveObjectPlane, false, false, "s"},
        {{"r", "r2", "A"}, Made::CreateLocusSurfaceTwoDrivers, true, false, "r"},
        {{"PL", "PL", "A"}, Made::CreateLocusSurfaceTwoDrivers, true, true, "PL"},
        {{"PE", "PL", "A"}, Made::Count, false, false, "PE"},
        {{"A"}, Made::Count, false, false, "A"},
    };
    for (const auto& c : cases) {
        // A copy that may be changed, since LocusCreation reorders it in place: PL, r comes back
        // as r, PL.
        ObjectIndexList selection = Positions(c.selection);
        EXPECT_EQ(LocusCreation(document, selection), c.command) << *c.selection.begin();
        // Reading the first entry needs a selection that is not empty, which holds for the rows
        // above.
        EXPECT_EQ(document.GetObject(selection[0])->GetName(), c.first);
        for (bool surface : {true, false}) {
            // Taken afresh from the names for each tool, so that the fit is judged on the order as
            // picked and not on what LocusCreation or the round before left behind.
            ObjectIndexList tool = Positions(c.selection);
            EXPECT_EQ(LocusToolFits(document, tool, surface), surface ? c.surfaceFits : c.curveFits)
                << *c.selection.begin() << " surface " << surface;
        }
    }
}
