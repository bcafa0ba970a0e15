// The decisions behind the one-click creation commands on a real document: the double-click
// point's carrier and place, the binding row of a selection in pick order, the release command of
// a bound point's kind, and when the measuring, shadow and animation items are enabled.
#include <gtest/gtest.h>

#include "commands/CommandIds.h"
#include "commands/CreationRules.h"
#include "commands/SelectionBook.h"
#include "support/CreationFixture.h"
#include "support/Tolerance.h"
#include "terms/KynLight.h"

namespace {

// The constructor runs before each test, since gtest builds a new fixture for every TEST_F, so the
// added objects can be looked up by name in all of them.
struct CreationRulesTest : CreationTest {
    FakeCanvas canvas;

    // Besides the creation fixture's objects: the segment AB, the point PL on g and the light.
    CreationRulesTest() {
        // The canvas is set before the update and the creations below, so nothing here runs on the
        // document without it.
        document.SetCanvas(&canvas);
        document.UpdateAllObjects();
        // The tables in the tests refer to objects by name only, so each new object gets its fixed
        // name at once, whatever name creation gave it.
        document.RenameObject(Create(CreationCommand::CreateSegmentFromTwoPoints, {"A", "B"}), "AB",
                              false);
        document.RenameObject(Create(CreationCommand::CreatePointOnLine, {"g"}), "PL", false);
        document.RenameObject(document.CreateLight(), "Li", false);
    }
};

} // namespace

// Creation and placing are two calls: the first picks kind and parent from the selection alone,
// the second brings in the click. Both get the same selection and signature.
TEST_F(CreationRulesTest, ADoubleClickPointTakesTheOneSelectedCarrierAndLandsOnItOrTheMidpoint) {
    // The expected place is the click dropped onto the carrier: (5, 0.5, 0) lands on the line at
    // (5, 0, 0), (2, 3, 4) on the plane at (2, 3, 0), and (0, 3, 0) on the circle at (0, 1, 0). On
    // the segment, x = 0.25 lies between the ends and is kept, while x = 5 does not and gives 0.5.
    const struct {
        std::vector<const char*> selection;
        int kind;
        osg::Vec3f click, placed;
    } cases[] = {
        {{"g"}, PointKind::ONLINE, {5, 0.5f, 0}, {5, 0, 0}},
        // Beyond a segment's end the point goes to the segment's midpoint.
        {{"AB"}, PointKind::ONLINE, {5, 0, 0}, {0.5f, 0, 0}},
        {{"AB"}, PointKind::ONLINE, {0.25f, 1, 0}, {0.25f, 0, 0}},
        {{"e"}, PointKind::ONPLANE, {2, 3, 4}, {2, 3, 0}},
        {{"c"}, PointKind::ONCIRCLE, {0, 3, 0}, {0, 1, 0}},
        {{"s"}, PointKind::ONSPHERE, {0, 0, 3}, {0, 0, 1}},
        // Anything but exactly one carrier gives a free point at the click.
        {{"g", "e"}, PointKind::FREE, {2, 3, 4}, {2, 3, 4}},
        {{"A"}, PointKind::FREE, {2, 3, 4}, {2, 3, 4}},
        {{}, PointKind::FREE, {2, 3, 4}, {2, 3, 4}},
    };
    for (const auto& c : cases) {
        ObjectIndexList selection;
        // Positions are looked up afresh for each row, because every row leaves one more point in
        // the document.
        for (const char* name : c.selection)
            selection.push_back(document.FindObjectIndexByName(name));
        const std::uint64_t signature = SelectionSignatureAt(document, selection);
        KynPoint* point = CreateDoubleClickPoint(document, selection, signature);
        ASSERT_NE(point, nullptr) << c.click.x();
        EXPECT_EQ(point->GetKind(), c.kind) << c.selection.size();
        // A free point's row may have an empty selection, on which front() would be undefined.
        if (c.kind != PointKind::FREE) {
            EXPECT_EQ(point->GetParents(), KynObjectList{Named(c.selection.front())});
        }
        PlaceDoubleClickPoint(document, *point, selection, signature, c.click);
        EXPECT_TRUE(point->IsDefined());
        EXPECT_LT((point->GetPosition() - c.placed).length(), 1e-4)
            << c.selection.size() << " " << c.click.x();
    }
}

// The lookup works on the signature alone and binds nothing, so C and D can serve in several rows.
TEST_F(CreationRulesTest, BindingNeedsThePointFirstAndNamesTheCarrierInItsRefusal) {
    using K = Konstruktion;
    // A null bind marks a selection that must find no row: the carrier picked before the point, a
    // point alone, or a vector as second pick. The line and the segment share one command and one
    // refusal.
    const struct {
        std::vector<const char*> selection;
        PointCommand bind;
        const char* refusal;
    } cases[] = {
        {{"C", "A"},
         &K::BindPointToPoint,
         "Der Punkt konnte nicht an diesen Punkt angebunden werden!"},
        {{"C", "g"},
         &K::BindPointToLine,
         "Der Punkt konnte nicht an diese Linie angebunden werden!"},
        {{"C", "AB"},
         &K::BindPointToLine,
         "Der Punkt konnte nicht an diese Linie angebunden werden!"},
        {{"D", "e"},
         &K::BindPointToPlane,
         "Der Punkt konnte nicht an diese Ebene angebunden werden!"},
        {{"D", "c"},
         &K::BindPointToCircle,
         "Der Punkt konnte nicht an diesen Kreis angebunden werden!"},
        {{"D", "s"},
         &K::BindPointToSphere,
         "Der Punkt konnte nicht an diese Kugel angebunden werden!"},
        {{"g", "C"}, nullptr, nullptr},
        {{"C"}, nullptr, nullptr},
        {{"C", "v"}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        ObjectIndexList selection;
        for (const char* name : c.selection)
            selection.push_back(document.FindObjectIndexByName(name));
        const PointBinding* row = FindPointBinding(SelectionSignatureAt(document, selection));
        // With a single pick, front and back are the same object, so the failure text reads "C,C".
        const wxString picked = wxString(c.selection.front()) + "," + c.selection.back();
        // Rows without a binding end here, as the checks below dereference the row.
        if (!c.bind) {
            EXPECT_EQ(row, nullptr) << picked;
            continue;
        }
        ASSERT_NE(row, nullptr) << picked;
        EXPECT_TRUE(row->bind == c.bind) << picked;
        EXPECT_STREQ(row->refusal, c.refusal) << picked;
    }
}

// Four points are created on their carriers; the fifth is D, a point that already exists and is
// bound to C. Each is then released through the command found for its current kind.
TEST_F(CreationRulesTest, EachBoundKindIsReleasedByItsOwnCommandAndOthersByNone) {
    const struct {
        CreationCommand create;
        const char* carrier;
    } bound[] = {
        {CreationCommand::CreatePointOnLine, "g"},
        {CreationCommand::CreatePointOnPlane, "e"},
        {CreationCommand::CreatePointOnCircle, "c"},
        {CreationCommand::CreatePointOnSphere, "s"},
    };
    std::vector<KynPoint*> points;
    for (const auto& b : bound)
        points.push_back(dynamic_cast<KynPoint*>(Create(b.create, {b.carrier})));
    // The point to be bound comes first, its target second. A failed binding stops the test, since
    // D would otherwise enter the list unbound.
    ASSERT_TRUE(document.BindPointToPoint(Positions({"D", "C"})));
    points.push_back(dynamic_cast<KynPoint*>(Named("D")));
    for (KynPoint* point : points) {
        ASSERT_NE(point, nullptr);
        const PointCommand release = FindPointRelease(point->GetKind());
        // The check must stop the test, because calling through a null member pointer is
        // undefined.
        ASSERT_NE(release, nullptr) << point->GetKind();
        EXPECT_TRUE((document.*release)({document.PositionOf(point)})) << point->GetKind();
        // The kind is read again after the release, so the command must have changed the point
        // itself and not merely reported success.
        EXPECT_EQ(point->GetKind(), PointKind::FREE);
    }
    for (int kind : {PointKind::FREE, PointKind::LL, PointKind::MP, PointKind::TERM})
        EXPECT_EQ(FindPointRelease(kind), nullptr) << kind;
}

// Enabling and the choice of command are checked separately for each row, because they can differ:
// the enabling check also sees the document and the selection, the command choice only the
// signature.
TEST_F(CreationRulesTest, MeasuringShadowAndAnimationItemsFollowTheSelection) {
    // Pick order and number both count: light, point, plane enables the shadow item, but point,
    // light, plane does not. A vector listed a second time counts as a third pick and disables the
    // scalar product.
    const struct {
        int item;
        std::vector<const char*> selection;
        bool enabled;
        CreationCommand measurement; // Count: none, or not a measuring item
    } cases[] = {
        {LengthId, {"v"}, true, CreationCommand::CreateVectorLengthTerm},
        {LengthId, {"AB"}, true, CreationCommand::CreateSegmentLengthTerm},
        // An unbounded line keeps the item disabled, though the command would measure it.
        {LengthId, {"g"}, false, CreationCommand::CreateSegmentLengthTerm},
        {LengthId, {"v", "w"}, false, CreationCommand::Count},
        {LengthId, {}, false, CreationCommand::Count},
        {ScalarProductId, {"v", "w"}, true, CreationCommand::CreateScalarProductTerm},
        {ScalarProductId, {"v"}, false, CreationCommand::Count},
        {ScalarProductId, {"v", "w", "v"}, false, CreationCommand::Count},
        {NewShadowId, {"Li", "A", "e"}, true, CreationCommand::Count},
        {NewShadowId, {"Li", "e"}, false, CreationCommand::Count},
        {NewShadowId, {"A", "Li", "e"}, false, CreationCommand::Count},
        {NewAnimationId, {"PL", "g"}, true, CreationCommand::Count},
        {NewAnimationId, {"A", "c"}, true, CreationCommand::Count},
        {NewAnimationId, {"PL", "r"}, true, CreationCommand::Count},
        {NewAnimationId, {"g", "PL"}, false, CreationCommand::Count},
        {NewAnimationId, {"PL", "e"}, false, CreationCommand::Count},
        {NewAnimationId, {"PL"}, false, CreationCommand::Count},
    };
    for (const auto& c : cases) {
        ObjectIndexList selection;
        wxString picked;
        for (const char* name : c.selection) {
            selection.push_back(document.FindObjectIndexByName(name));
            picked += wxString(name) + " ";
        }
        const std::uint64_t signature = SelectionSignatureAt(document, selection);
        EXPECT_EQ(CreationItemEnabled(c.item, document, selection, signature), c.enabled)
            << c.item << ": " << picked;
        // This runs for the shadow and animation rows too, which must yield Count even where the
        // item is enabled.
        EXPECT_EQ(MeasurementCreation(c.item, signature), c.measurement)
            << c.item << ": " << picked;
    }
}
