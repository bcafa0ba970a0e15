// Construction modes without windows: which objects each step kind and subtype takes, a two-step
// mode from start to the built object, repeating, ESC, a start replacing a running mode, and picks
// outside a mode.
#include <map>

#include <gtest/gtest.h>

#include "commands/CommandIds.h"
#include "commands/ConstructionKinds.h"
#include "commands/ConstructionStarters.h"
#include "objects/KynPoint.h"
#include "support/ConstructionModeFixture.h"

namespace {

bool NodeVisible(KynObject* object) { return object->GetSceneNode()->getNodeMask() != 0; }

} // namespace

TEST_F(ConstructionModeTest, EachKindTakesItsTypeOrWhatItsFilterLetsThrough) {
    // The filter kinds each object passes; a plain kind (1 to 14, and 19, which no filter uses)
    // takes exactly the objects of that type.
    const std::map<const char*, std::set<int>> filtersPassed = {
        {"A", {16, 18}},      {"PL", {16, 18, 20}},
        {"PC", {16, 18, 20}}, {"PE", {16, 18, 21}},
        {"PS", {16, 18, 21}}, {"g", {15, 16, 17, 18}},
        {"e", {16, 17, 18}},  {"c", {15, 16, 17, 18}},
        {"s", {16, 18}},      {"v", {16, 17}},
        {"m", {16}},          {"t", {16, 17}},
        {"q", {16, 17}},      {"r", {16, 20}},
        {"T", {16}},
    };
    const std::set<int> filters = {15, 16, 17, 18, 20, 21};
    for (const auto& [name, passed] : filtersPassed) {
        KynObject& object = *Named(name);
        for (int kind = 1; kind <= 21; ++kind) {
            const bool expected =
                filters.count(kind) ? passed.count(kind) != 0 : object.GetType() == kind;
            EXPECT_EQ(KindAccepts(object, kind), expected) << name << " kind " << kind;
        }
    }
}

TEST_F(ConstructionModeTest, SubtypesNarrowPointStepsAndOnlyWhileTested) {
    const struct {
        int subtype;
        std::set<std::string> points; // of A, PL, PC, PE, PS
    } cases[] = {
        {99, {"A", "PL", "PC", "PE", "PS"}},
        {21, {"PL", "PC"}},
        {14, {"PC"}},
        {15, {"PS"}},
        {PointKind::FREE, {"A"}},
    };
    for (const auto& c : cases)
        for (const char* name : {"A", "PL", "PC", "PE", "PS"})
            EXPECT_EQ(SubtypeAccepts(*Named(name), KYN_POINT, c.subtype), c.points.count(name) != 0)
                << name << " subtype " << c.subtype;
    // A filter kind has no subtype.
    EXPECT_TRUE(SubtypeAccepts(*Named("PL"), StepKind::CurveDriver, 14));

    // The disabled locus entry's mode asks for a point on a circle first; after ESC a mode
    // without subtypes takes any point again.
    modes.Start(*FindConstructionStarter(LocusLineOnCircleId));
    EXPECT_FALSE(modes.StepAccepts(*Named("A")));
    EXPECT_TRUE(modes.StepAccepts(*Named("PC")));
    modes.Cancel();
    modes.Start(*FindConstructionStarter(MidpointId));
    EXPECT_TRUE(modes.StepAccepts(*Named("A")));
}

TEST_F(ConstructionModeTest, TwoLinesPickedInTurnBuildTheirIntersection) {
    modes.Start(*FindConstructionStarter(IntersectTwoLinesId));
    EXPECT_EQ(host.status, "Waehle eine Gerade in der Zeichnung!");
    EXPECT_EQ(host.view, "Waehle eine Gerade in der Zeichnung! (Abbruch mit ESC)");
    EXPECT_TRUE(host.blinking);

    const int syncs = host.syncs;
    Pick("A"); // a point: not even the selection is touched
    EXPECT_EQ(host.syncs, syncs);
    EXPECT_TRUE(host.selection.empty());
    EXPECT_EQ(mode.CurrentStep, 0);

    Pick("g");
    EXPECT_EQ(host.selection, ObjectIndexList{At("g")});
    EXPECT_EQ(host.status, "Waehle eine weitere Gerade in der Zeichnung!");
    EXPECT_EQ(host.view, "Waehle eine weitere Gerade in der Zeichnung! (Abbruch mit ESC)");
    Pick("g"); // again: one step back
    EXPECT_EQ(mode.CurrentStep, 0);
    EXPECT_TRUE(host.selection.empty());
    EXPECT_EQ(host.status, "Waehle eine Gerade in der Zeichnung!");

    Pick("h");
    const size_t before = Count();
    Pick("g");
    EXPECT_EQ(host.executed.size(), 1u);
    ASSERT_EQ(Count(), before + 1);
    KynObject* made = document.GetObject(before);
    EXPECT_EQ(made->GetKind(), PointKind::LL);
    EXPECT_EQ(made->GetParents(), (KynObjectList{Named("h"), Named("g")}));
    EXPECT_EQ(host.appended, std::vector<wxString>{made->GetName()});
    EXPECT_FALSE(mode.IsConstructing);
    EXPECT_FALSE(host.blinking);
    EXPECT_TRUE(host.selection.empty());
    EXPECT_TRUE(host.rows.empty());
    EXPECT_EQ(host.status, "");
    EXPECT_EQ(host.view, "");
}

TEST_F(ConstructionModeTest, RepeatingStartsOverAtOnceAndKeepsBlinking) {
    mode.RepeatConstruction = true;
    modes.Start(*FindConstructionStarter(MidpointId)); // midpoint
    const size_t before = Count();
    for (auto [first, second] : {std::pair{"A", "B"}, std::pair{"C", "D"}}) {
        Pick(first);
        Pick(second);
        EXPECT_TRUE(mode.IsConstructing);
        EXPECT_EQ(mode.CurrentStep, 0);
        EXPECT_TRUE(host.blinking);
        EXPECT_TRUE(host.rows.empty());
        EXPECT_TRUE(host.selection.empty());
        EXPECT_EQ(host.status, "Waehle einen Punkt in der Zeichnung!");
        EXPECT_EQ(host.view, "Waehle einen Punkt in der Zeichnung! (Abbruch mit ESC)");
    }
    EXPECT_EQ(Count(), before + 2);
    EXPECT_EQ(host.appended.size(), 2u);
}

TEST_F(ConstructionModeTest, ListRowsTakeTheViewsStepsByPlainTypeAndStartOverWhenRepeating) {
    // The list's click toggled its row already; the frame shows the picks again before the step.
    auto listPick = [&](const char* name) {
        modes.PickListRow(At(name));
        host.SyncSelection();
    };
    mode.RepeatConstruction = true;
    modes.Start(*FindConstructionStarter(MidpointId)); // midpoint
    const size_t before = Count();
    listPick("g"); // a line: not this step
    EXPECT_EQ(mode.CurrentStep, 0);
    listPick("A");
    EXPECT_EQ(host.selection, At({"A"}));
    listPick("A"); // again: one step back
    EXPECT_EQ(mode.CurrentStep, 0);
    EXPECT_TRUE(host.selection.empty());
    listPick("A");
    listPick("B");
    EXPECT_EQ(Count(), before + 1);
    EXPECT_TRUE(mode.IsConstructing);
    EXPECT_EQ(mode.CurrentStep, 0);
    EXPECT_TRUE(host.rows.empty());

    // A filter kind ("any object") is met in the view, never from the list.
    modes.Start(*FindConstructionStarter(IntersectObjectsId));
    listPick("A");
    EXPECT_EQ(mode.CurrentStep, 0);
    Pick("A");
    EXPECT_EQ(mode.CurrentStep, 1);
}

TEST_F(ConstructionModeTest, EscEndsTheModeShowsBlinkedObjectsAndKeepsTheSelection) {
    modes.Start(*FindConstructionStarter(LineThroughTwoPointsId));
    Pick("A");
    Named("A")->SetNodeVisible(false); // as a blink leaves it
    const int renders = host.renders;
    modes.Cancel();
    EXPECT_FALSE(mode.IsConstructing);
    EXPECT_FALSE(host.blinking);
    EXPECT_TRUE(NodeVisible(Named("A")));
    EXPECT_EQ(host.renders, renders + 1);
    EXPECT_EQ(host.selection, ObjectIndexList{At("A")});
    EXPECT_EQ(host.status, "");
    EXPECT_EQ(host.view, "");
    Pick("B"); // outside the mode again: a plain pick selects
    EXPECT_EQ(host.selection, ObjectIndexList{At("B")});

    // ESC with nothing running only empties the prompt.
    host.status = "alt";
    modes.Cancel();
    EXPECT_EQ(host.status, "");
    EXPECT_EQ(host.renders, renders + 1);
    EXPECT_EQ(host.selection, ObjectIndexList{At("B")});
}

TEST_F(ConstructionModeTest, AStartReplacesARunningModeAndDropsItsPicks) {
    modes.Start(*FindConstructionStarter(LocusLineOnCircleId)); // with subtypes
    Pick("PC");
    ASSERT_EQ(host.selection, ObjectIndexList{At("PC")});
    modes.Start(*FindConstructionStarter(PlaneFromPointAndNormalId));
    EXPECT_TRUE(host.selection.empty());
    EXPECT_EQ(mode.CurrentStep, 0);
    EXPECT_EQ(mode.Code, 18);
    EXPECT_EQ(mode.ExpectedTypes, (std::vector<int>{1, 6}));
    EXPECT_FALSE(mode.CheckSubtypes);
    EXPECT_EQ(host.status, "Waehle den Stuetzpunkt der Ebene!");
    EXPECT_TRUE(host.blinking);
}

TEST_F(ConstructionModeTest, OutsideAModeAPickReplacesTheSelectionAndAToggleAddsOrRemoves) {
    const struct {
        const char* name;
        bool toggle;
        std::initializer_list<const char*> selected;
    } picks[] = {
        {"A", false, {"A"}},          {"g", false, {"g"}},     {"e", true, {"g", "e"}},
        {"A", true, {"g", "e", "A"}}, {"g", true, {"e", "A"}}, {"gone", true, {"e", "A"}},
        {"gone", false, {}},
    };
    for (const auto& p : picks) {
        Pick(p.name, p.toggle);
        EXPECT_EQ(host.selection, At(p.selected)) << p.name;
    }
    EXPECT_EQ(host.executed.size(), 0u);

    // In a mode a name no object has changes nothing but is synchronised.
    modes.Start(*FindConstructionStarter(LineThroughTwoPointsId));
    const int syncs = host.syncs;
    Pick("gone");
    EXPECT_EQ(host.syncs, syncs + 1);
    EXPECT_EQ(mode.CurrentStep, 0);
}
