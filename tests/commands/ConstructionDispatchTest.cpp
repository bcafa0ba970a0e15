// The creation dispatcher, through the picks that finish a mode: what each representative code
// builds from the picked objects or hands to the window, where new points start, and what refused
// creations and codes without an action leave behind.
#include <gtest/gtest.h>

#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "support/ConstructionModeFixture.h"
#include "support/RunningMode.h"

namespace {

struct DispatchTest : ConstructionModeTest {
    // A mode of the code whose steps take exactly the named objects' types, picked in turn.
    void Build(int code, std::initializer_list<const char*> names) {
        std::vector<int> kinds;
        for (const char* name : names)
            kinds.push_back(Named(name)->GetType());
        mode = RunningMode(kinds, std::vector<wxString>(kinds.size(), "Waehle!"));
        mode.Code = code;
        for (const char* name : names)
            Pick(name);
    }
    KynObject* Last() { return document.GetObjects().back(); }
};

} // namespace

TEST_F(DispatchTest, TwoIntersectionPointsAreAppendedFirstThenSecond) {
    const size_t before = Count();
    Build(1, {"g", "c"}); // the line through the circle's centre
    ASSERT_EQ(Count(), before + 2);
    KynObject* first = document.GetObject(before);
    KynObject* second = document.GetObject(before + 1);
    EXPECT_EQ(first->GetKind(), PointKind::LK1);
    EXPECT_EQ(second->GetKind(), PointKind::LK2);
    EXPECT_EQ(host.appended, (std::vector<wxString>{first->GetName(), second->GetName()}));
    EXPECT_TRUE(host.selection.empty());
}

TEST_F(DispatchTest, APointOnACarrierStartsWhereTheUserClickedOnIt) {
    const struct {
        int code;
        const char* carrier;
        osg::Vec3f click, start;
    } cases[] = {
        {7, "g", {3, 0.001f, 0}, {3, 0, 0}},   // on the line, not at its point A
        {6, "e", {2, -3, 0.001f}, {2, -3, 0}}, // on the plane
        {9, "c", {0, -1, 0}, {0, -1, 0}},      // on the circle
    };
    for (const auto& c : cases) {
        host.pickPoint = c.click;
        Build(c.code, {c.carrier});
        auto* point = dynamic_cast<KynPoint*>(Last());
        ASSERT_NE(point, nullptr) << c.code;
        EXPECT_EQ(point->GetParents(), KynObjectList{Named(c.carrier)});
        EXPECT_LT((point->GetPosition() - c.start).length(), 1e-3) << c.code;
    }
}

TEST_F(DispatchTest, TheCrossProductIsBuiltOnlyFromTwoVectors) {
    const size_t before = Count();
    Build(39, {"v", "w"});
    ASSERT_EQ(Count(), before + 1);
    EXPECT_EQ(Last()->GetType(), KYN_VECTOR);
    EXPECT_EQ(host.appended, std::vector<wxString>{Last()->GetName()});

    Build(39, {"v", "A"});
    EXPECT_EQ(Count(), before + 1);
    EXPECT_EQ(host.appended.size(), 1u);
    EXPECT_TRUE(host.selection.empty()); // the code has an action, so the picks go
}

TEST_F(DispatchTest, NormalAndParallelChooseLineOrPlaneByAFlatSecondObject) {
    const struct {
        int code;
        const char* second;
        int type;
    } cases[] = {
        {64, "e", KYN_LINE},  {64, "t", KYN_LINE},  {64, "c", KYN_LINE},
        {64, "g", KYN_PLANE}, {64, "v", KYN_PLANE}, {65, "e", KYN_PLANE},
        {65, "q", KYN_PLANE}, {65, "g", KYN_LINE},  {65, "v", KYN_LINE},
    };
    for (const auto& c : cases) {
        const size_t before = Count();
        Build(c.code, {"D", c.second});
        ASSERT_EQ(Count(), before + 1) << c.code << c.second;
        EXPECT_EQ(Last()->GetType(), c.type) << c.code << c.second;
        EXPECT_EQ(Last()->GetParents().front(), Named("D"));
    }
    // The perpendicular to the plane z = 0 through D runs along z.
    Build(64, {"D", "e"});
    const osg::Vec3f direction = dynamic_cast<KynLine*>(Last())->GetDirection();
    EXPECT_NEAR(std::abs(direction.z()) / direction.length(), 1, 1e-5);
}

TEST_F(DispatchTest, ARefusedCreationAppendsNothingAndDrawsOnlyTheShownAgainSelection) {
    const size_t before = Count();
    Build(0, {"g", "e"}); // no intersection of two lines takes a plane
    EXPECT_EQ(Count(), before);
    EXPECT_TRUE(host.appended.empty());
    // Only the head draws, for the blinked objects shown again; a built object draws once more.
    EXPECT_EQ(host.renders, 1);
    EXPECT_TRUE(host.selection.empty());
    Build(0, {"g", "h"});
    EXPECT_EQ(host.renders, 3);
}

TEST_F(DispatchTest, CodesWithoutAnActionKeepTheSelection) {
    for (int code : {53, 59, 60, 73, 79, 1000, -1}) {
        const size_t before = Count();
        host.rows.clear();
        host.SyncSelection();
        Build(code, {"g", "h"});
        EXPECT_EQ(Count(), before) << code;
        EXPECT_EQ(host.selection, At({"g", "h"})) << code;
        EXPECT_TRUE(host.appended.empty()) << code;
        EXPECT_EQ(host.status, "") << code;
    }
}

TEST_F(DispatchTest,
       MacroBindingAndPreselectionModesHandTheirPicksToTheWindowAndThenLeaveTheSelection) {
    const size_t before = Count();
    Build(54, {"A", "g"});
    EXPECT_EQ(host.macroPlayedOn, std::vector<ObjectIndexList>{At({"A", "g"})});
    EXPECT_TRUE(host.selection.empty());
    Build(67, {"B", "h"});
    EXPECT_EQ(host.boundFrom, std::vector<ObjectIndexList>{At({"B", "h"})});
    EXPECT_TRUE(host.selection.empty());
    Build(68, {"PL"});
    EXPECT_EQ(host.releasedFrom, std::vector<ObjectIndexList>{At({"PL"})});
    EXPECT_TRUE(host.selection.empty());
    Build(76, {"B", "A"});
    EXPECT_EQ(host.preselected, std::vector<ObjectIndexList>{At({"B", "A"})});
    EXPECT_TRUE(host.selection.empty());
    EXPECT_EQ(host.macroPlayedOn.size() + host.boundFrom.size(), 2u); // each only its own
    EXPECT_EQ(Count(), before);
}

TEST_F(DispatchTest, SelectionDependentCodesHandThePicksToTheWindowsCommand) {
    const size_t before = Count();
    const std::vector<int> codes = {23, 24, 25, 26, 27, 28, 47, 48, 49, 50, 51, 52,
                                    55, 56, 57, 58, 66, 69, 70, 71, 72, 77, 78};
    for (int code : codes)
        Build(code, {"A", "g"});
    ASSERT_EQ(host.selectionCommands.size(), codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(host.selectionCommands[i].first, codes[i]);
        EXPECT_EQ(host.selectionCommands[i].second, At({"A", "g"})) << codes[i];
    }
    // The command lists what it builds itself; the dispatcher only empties the selection.
    EXPECT_TRUE(host.appended.empty());
    EXPECT_TRUE(host.selection.empty());
    EXPECT_EQ(Count(), before);
}
