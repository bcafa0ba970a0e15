// Picking on a real scene: priorities over the order along the ray, cycling with Tab, the 2D
// plane left out, the hover text.
#include <gtest/gtest.h>

#include "objects/KynPlane.h"
#include "objects/KynSphere.h"
#include "support/OncePerFrame.h"
#include "support/PointFixture.h"
#include "support/ViewFixture.h"
#include "terms/KynLocus.h"
#include "terms/KynTerm.h"
#include "view/ScenePicker.h"

TEST(PickPriority, OrdersTypesPointsFirstSolidsLast) {
    const struct {
        int type;
        float priority;
    } cases[] = {{KYN_POINT, 1},    {KYN_TERM, 1.1f}, {KYN_CIRCLE, 1.5f}, {KYN_VECTOR, 1.6f},
                 {KYN_LINE, 2},     {KYN_PLANE, 3},   {KYN_SPHERE, 3},    {KYN_TRIANGLE, 3},
                 {KYN_PARALLEL, 3}, {KYN_GROUP, 3},   {KYN_TRANSFORM, 7}, {KYN_ANIMATION, 13},
                 {KYN_OTHER, 19}};
    for (const auto& c : cases) {
        ProbeObject probe(nullptr, c.type);
        EXPECT_FLOAT_EQ(PickPriority(PickHit{&probe, nullptr, {}, false}), c.priority) << c.type;
    }
}

struct PickTest : ViewTest {
    KynPlane* AddPlaneAtDepth(const wxString& name, float y) {
        KynPoint* a = AddFreePoint(name + "1", {-2, y, -2});
        KynPoint* b = AddFreePoint(name + "2", {2, y, -2});
        KynPoint* c = AddFreePoint(name + "3", {0, y, 2});
        auto plane = std::make_unique<KynPlane>();
        plane->DefineByThreePoints(a, b, c);
        return Add(std::move(plane), name);
    }
    KynSphere* AddSphereAt(const wxString& name, osg::Vec3f centre) {
        KynPoint* m = AddFreePoint(name + "M", centre);
        KynPoint* r = AddFreePoint(name + "R", centre + osg::Vec3f(0, 0, 1));
        auto sphere = std::make_unique<KynSphere>();
        sphere->DefineByCentreAndBoundaryPoint(m, r);
        return Add(std::move(sphere), name);
    }
    wxString PickedName() {
        KynObject* object = view.Pick();
        return object ? object->GetName() : wxString("-");
    }
};

TEST_F(PickTest, PointBeforeThePlaneInFrontOfIt) {
    AddPlaneAtDepth("E", -3);
    AddFreePoint("P", {0.3f, 0, 0.2f});
    HoverOver({0.3, 0, 0.2});
    EXPECT_EQ(PickedName(), "P");
    // Beside the point the plane is what lies under the mouse.
    HoverOver({-0.5, -3, -1});
    EXPECT_EQ(PickedName(), "E");
    // Nothing there, or only the unowned coordinate axes.
    HoverOver({30, 0, 30});
    EXPECT_EQ(PickedName(), "-");
}

// The picker passes over groups by their bounds; a point a drag moved, with no frame drawn since,
// is found where it is now and no longer where it was.
TEST_F(PickTest, PointMovedByADragIsPickedWhereItIsNow) {
    OncePerFrame oncePerFrame;
    KynPoint* a = AddFreePoint("A", {0, 0, 0});
    KynPoint* b = AddFreePoint("B", {4, 0, 0});
    auto midpoint = std::make_unique<KynPoint>();
    midpoint->DefineAsMidpoint(a, b);
    Add(std::move(midpoint), "M");
    HoverOver({2, 0, 0});
    ASSERT_EQ(PickedName(), "M");
    // The first drag step compiles the plan; the steps after it run on the states.
    for (float z : {4.0f, -4.0f, 4.0f}) {
        MovePoint(*a, {0, 0, z});
        HoverOver({2, 0, z / 2});
        EXPECT_EQ(PickedName(), "M") << z;
        HoverOver({2, 0, -z / 2});
        EXPECT_EQ(PickedName(), "-") << z;
    }
}

TEST_F(PickTest, TabCyclesThroughSpheresOneBehindTheOther) {
    AddSphereAt("Far", {0, 6, 3});
    AddSphereAt("Near", {0, 0, 3});
    HoverOver({0, 0, 2.5});
    EXPECT_EQ(PickedName(), "Near");
    view.PickNextCandidate();
    EXPECT_EQ(PickedName(), "Far");
    EXPECT_EQ(document.GetHoverTerm()->GetTermString(), "Far");
    view.PickNextCandidate();
    EXPECT_EQ(PickedName(), "Near");
    view.PickNextCandidate();
    // Moving by one pixel starts again at the top candidate.
    const Pixel p = ScreenOf({0, 0, 2.5});
    view.Motion(p.x + 1, p.y, {});
    EXPECT_EQ(PickedName(), "Near");
    EXPECT_EQ(document.GetHoverTerm()->GetTermString(), "Near");
}

TEST_F(PickTest, TheTwoDimensionalPlaneIsNeverPicked) {
    KynPlane* plane = AddPlaneAtDepth("E", -3);
    HoverOver({-0.5, -3, -1});
    EXPECT_EQ(PickedName(), "E");
    view.Set2DViewObjects(plane, nullptr, nullptr);
    EXPECT_EQ(PickedName(), "-");
    view.Clear2DViewObjects();
    EXPECT_EQ(PickedName(), "E");
    EXPECT_EQ(document.GetWorkPlane(), nullptr);
}

TEST_F(PickTest, HoverTextStandsBelowTheMouseAndLeftOfTheRightEdge) {
    AddFreePoint("P", {0, 0, 0});
    const Pixel p = ScreenOf({0, 0, 0});
    view.Motion(p.x, p.y, {});
    KynTerm* hover = document.GetHoverTerm();
    EXPECT_EQ(hover->GetTermString(), "P");
    // Heads-up units: 1280 across and 1024 up the 800 by 600 window.
    EXPECT_NEAR(hover->GetPosition().x(), p.x * 1.6, 1e-3);
    EXPECT_NEAR(hover->GetPosition().y(), (600 - p.y - 37) * 1024 / 600.0, 1e-3);

    view.Camera().centre = osg::Vec3d(-6.5, 0, 0); // the point near the right edge
    const Pixel edge = ScreenOf({0, 0, 0});
    ASSERT_GT(edge.x, 760);
    view.Motion(edge.x, edge.y, {});
    EXPECT_EQ(hover->GetTermString(), "P");
    EXPECT_NEAR(hover->GetPosition().x(), (edge.x - 40) * 1.6, 1e-3);

    const int renders = host.renders;
    view.Motion(5, 5, {});
    EXPECT_EQ(hover->GetTermString(), "");
    EXPECT_EQ(host.renders, renders + 1);
    view.Motion(6, 5, {}); // already empty: nothing to draw again
    EXPECT_EQ(host.renders, renders + 1);
}

// A locus curve drawn along a line is taken before the line; the line is the next candidate.
TEST_F(PickTest, LocusCurveBeforeTheLineItRunsAlong) {
    KynPoint* a = AddFreePoint("A", {-3, 0, 0});
    KynPoint* b = AddFreePoint("B", {3, 0, 0});
    KynPoint* d = AddPointOnLine("D", AddLine("g", a, b), {-1, 0, 0});
    auto locus = std::make_unique<KynLocus>();
    locus->DefineByDriverAndPoint(d, d);
    KynLocus* o = Add(std::move(locus), "O");
    o->Update();
    ASSERT_TRUE(o->IsCurve());

    HoverOver({1.5, 0, 0});
    EXPECT_EQ(PickedName(), "O");
    view.PickNextCandidate();
    EXPECT_EQ(PickedName(), "g");
}

// A text term on the heads-up display is found through the heads-up pass, before the plane
// behind it in the scene.
TEST_F(PickTest, HeadsUpTermBeforeThePlaneBehindIt) {
    AddPlaneAtDepth("E", -3);
    auto text = std::make_unique<KynTerm>();
    text->SetTermKind(TermKind::TEXT_DISPLAY);
    text->SetTermString("Anzeige");
    text->SetPosition({640, 512, 0}); // the middle, in heads-up units
    KynTerm* term = Add(std::move(text), "T");
    term->SetDisplayHUD(true);
    term->Update();

    // Just right of and above where the text starts: the window's middle.
    view.Motion(403, 297, {});
    EXPECT_EQ(PickedName(), "T");
    view.PickNextCandidate();
    EXPECT_EQ(PickedName(), "E");
    term->SetDisplayHUD(false);
    view.Motion(403, 297, {});
    EXPECT_EQ(PickedName(), "E");
}

// The cursor tells what a press would do: a hand over what a drag moves directly, an arrow
// pointing right over anything else a click picks, the plain arrow over empty space, and no
// change in the middle of a drag.
TEST_F(PickTest, CursorShowsWhatAPressWouldDo) {
    KynPoint* a = AddFreePoint("A", {-3, 0, 0});
    KynPoint* b = AddFreePoint("B", {3, 0, 2});
    auto mid = std::make_unique<KynPoint>();
    mid->DefineAsMidpoint(a, b);
    Add(std::move(mid), "M");
    AddPointOnLine("D", AddLine("g", a, b), {-1.5f, 0, 0.5f});
    KynPoint* fixed = AddFreePoint("F", {0, 0, -3});
    fixed->SetFixed(true);

    const struct {
        osg::Vec3d at;
        CursorShape cursor;
    } cases[] = {
        {{-3, 0, 0}, CursorShape::HAND},       {{-1.5, 0, 0.5}, CursorShape::HAND},
        {{0, 0, 1}, CursorShape::RIGHT_ARROW}, {{1.5, 0, 1.5}, CursorShape::RIGHT_ARROW},
        {{0, 0, -3}, CursorShape::HAND},       {{30, 0, 30}, CursorShape::ARROW},
    };
    for (const auto& c : cases) {
        HoverOver(c.at);
        EXPECT_EQ(view.CursorForMouse(), c.cursor) << PickedName();
    }
    const Pixel p = ScreenOf({-3, 0, 0});
    view.LeftDown(p.x, p.y, {});
    view.Motion(p.x + 5, p.y, {});
    EXPECT_EQ(view.CursorForMouse(), CursorShape::UNCHANGED);
    view.LeftUp();
}
