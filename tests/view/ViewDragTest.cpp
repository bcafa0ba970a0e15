// Dragging through the view's decisions: where each kind of point goes, whole objects moving
// their free points, one move record per step, and the camera moves of the mouse.
#include <gtest/gtest.h>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "support/ViewFixture.h"
#include "terms/KynTerm.h"

namespace {

// The cross product with a unit vector has the length of the perpendicular part of p - a. With a =
// (0,0,0), b = (2,0,0) and p = (0,0,3), d becomes (1,0,0) and the result is 3. The points a and b
// must differ, as a zero direction would give 0 for any p.
double DistanceToLine(osg::Vec3d p, osg::Vec3d a, osg::Vec3d b) {
    osg::Vec3d d = b - a;
    d.normalize();
    return ((p - a) ^ d).length();
}

} // namespace

// The tests built on this share the view, document and host of ViewTest. Their numbers rest on the
// starting camera, which looks along +y with azimuth 0.
struct DragTest : ViewTest {
    // Presses on the world point, moves the mouse by the steps and lets go.
    void Drag(const osg::Vec3d& from, std::vector<std::pair<int, int>> steps, MouseKeys keys = {}) {
        // The move without keys comes first so that the view has the object under the mouse before
        // the button goes down. Each step is relative to the one before: {10, 0}, {10, -20}, {0,
        // -20} ends 20 pixels right of the start and 40 above it.
        Pixel p = ScreenOf(from);
        view.Motion(p.x, p.y, {});
        view.LeftDown(p.x, p.y, keys);
        for (auto [dx, dy] : steps) {
            p.x += dx;
            p.y += dy;
            view.Motion(p.x, p.y, keys);
        }
        // Released without a position, the button adds no step of its own, so a drag of a free
        // point leaves as many move records as it had steps.
        view.LeftUp();
    }
    // Counts over the whole undo stack, adding 0 or 1 for each record. A test that drags more than
    // once has to clear the document in between to count a single drag.
    size_t MoveRecords() const {
        size_t count = 0;
        for (const UndoEvent& record : document.GetUndoStack())
            count += record.type == UndoEvent::POINT_MOVE;
        return count;
    }
};

TEST_F(DragTest, FreePointFollowsTheMouseInItsFacingPlaneWithDependents) {
    KynPoint* a = AddFreePoint("A", {0, 0, 0});
    KynPoint* b = AddFreePoint("B", {4, 0, 0});
    auto mid = std::make_unique<KynPoint>();
    mid->DefineAsMidpoint(a, b);
    KynPoint* m = Add(std::move(mid), "M");

    Drag({0, 0, 0}, {{10, 0}, {10, -20}, {0, -20}});
    ASSERT_EQ(host.picks.size(), 1u);
    EXPECT_EQ(host.picks[0].name, "A");
    // Compared in pixels, since the drag is given in pixels: whatever world distance the steps
    // amount to, the point has to end under the mouse.
    const Pixel end = ScreenOf(a->GetPosition());
    const Pixel expected = ScreenOf({0, 0, 0});
    EXPECT_EQ(end.x, expected.x + 20);
    EXPECT_EQ(end.y, expected.y - 40);
    EXPECT_NEAR(a->GetPosition().y(), 0, 0.2); // in the plane facing the ray: near its depth
    EXPECT_TRUE((m->GetPosition() - (a->GetPosition() + b->GetPosition()) / 2).length() < 1e-5);

    // One record per motion step, each holding the position before its step.
    ASSERT_EQ(MoveRecords(), 3u);
    // The front of the stack is the oldest record, so it holds the place where the drag began.
    const UndoEvent& first = document.GetUndoStack().front();
    EXPECT_EQ(first.movedNames, std::vector<wxString>{"A"});
    EXPECT_EQ(first.positions.front(), osg::Vec3f(0, 0, 0));
    EXPECT_EQ(first.label, "Bewegung von A");
    EXPECT_FALSE(view.IsDraggingPoint());
}

TEST_F(DragTest, ShiftMovesAlongTheViewingAxis) {
    KynPoint* a = AddFreePoint("A", {1, 0, 1});
    // Five pixels up: one unit towards the viewer, which looks along +y.
    Drag({1, 0, 1}, {{0, -5}, {0, -5}}, MouseKeys{true, false, false});
    // Two steps of five pixels make two units, taking y from 0 to -2, while x and z stay as they
    // were.
    EXPECT_TRUE((a->GetPosition() - osg::Vec3f(1, -2, 1)).length() < 1e-4);
}

TEST_F(DragTest, BoundPointsStayOnTheirCarriers) {
    KynPoint* a = AddFreePoint("A", {-3, 1, -3});
    KynPoint* b = AddFreePoint("B", {3, 2, -3});
    KynPoint* c = AddFreePoint("C", {0, 3, 3});
    auto plane = std::make_unique<KynPlane>();
    plane->DefineByThreePoints(a, b, c);
    KynPlane* e = Add(std::move(plane), "E");
    KynLine* g = AddLine("g", a, b);

    auto onPlane = std::make_unique<KynPoint>();
    // Projected onto the plane first, the point starts on its carrier, and the distance measured
    // later comes from the drag alone.
    onPlane->SetPosition(e->ProjectPoint({0, 2, 0}));
    onPlane->DefineOnPlane(e);
    KynPoint* p = Add(std::move(onPlane), "P");
    // From A to B, x runs from -3 to 3, so x = -1 is a third of the way. There y has risen from 1
    // by a third of its one unit, which puts Q on the line from the start.
    KynPoint* q = AddPointOnLine("Q", g, {-1, 1 + 1 / 3.0f, -3});

    const osg::Vec3d planeStart = p->GetPosition();
    Drag(planeStart, {{15, 5}, {15, 5}});
    // Without this a point that did not move at all would pass the carrier check below.
    EXPECT_GT((osg::Vec3d(p->GetPosition()) - planeStart).length(), 0.5);
    const osg::Plane carrier = e->CreateOsgPlane();
    // The fourth coefficient is taken as d in n·p = d. The plane class of the library itself reads
    // its coefficients as n·p + d = 0, so its own distance function would not fit this check.
    EXPECT_NEAR(osg::Vec3d(carrier.getNormal()) * osg::Vec3d(p->GetPosition()) - carrier[3], 0,
                1e-4);
    // On the plane it still lies under the mouse.
    const Pixel under = ScreenOf(p->GetPosition());
    const Pixel start = ScreenOf(planeStart);
    EXPECT_NEAR(under.x, start.x + 30, 1);
    EXPECT_NEAR(under.y, start.y + 10, 1);

    const osg::Vec3d lineStart = q->GetPosition();
    Drag(lineStart, {{-20, 8}, {-20, 8}});
    EXPECT_GT((osg::Vec3d(q->GetPosition()) - lineStart).length(), 0.5);
    // The mouse leaves the line during this drag, so Q is tested for being on the line and not for
    // being under the mouse.
    EXPECT_NEAR(DistanceToLine(q->GetPosition(), a->GetPosition(), b->GetPosition()), 0, 1e-4);
    // Dragging a point bound to a line must not pull along the points that define the line.
    EXPECT_EQ(a->GetPosition(), osg::Vec3f(-3, 1, -3));
}

TEST_F(DragTest, DerivedPointMovesItsFreePointsAsOneRecordPerStep) {
    KynPoint* a = AddFreePoint("A", {-2, 0, 0});
    KynPoint* b = AddFreePoint("B", {2, 0, 0});
    auto mid = std::make_unique<KynPoint>();
    mid->DefineAsMidpoint(a, b);
    KynPoint* m = Add(std::move(mid), "M");

    // A and B lie at -2 and 2, so M is at the origin and the press there takes hold of M.
    Drag({0, 0, 0}, {{10, 0}, {10, 0}});
    EXPECT_TRUE(view.GetDraggedObject() == nullptr);
    // A started at x = -2, so adding 2 gives how far it moved. B and M must have moved by the same
    // amount, which keeps the figure rigid.
    const double shift = a->GetPosition().x() + 2;
    EXPECT_GT(shift, 0.5);
    EXPECT_NEAR(b->GetPosition().x() - 2, shift, 1e-4);
    EXPECT_NEAR(m->GetPosition().x(), shift, 1e-4);
    // Two steps give two records and not four: A and B share one record in each step, listed in
    // matching order in names and positions.
    ASSERT_EQ(MoveRecords(), 2u);
    EXPECT_EQ(document.GetUndoStack().front().movedNames, (std::vector<wxString>{"A", "B"}));
    EXPECT_EQ(document.GetUndoStack().front().positions.front(), osg::Vec3f(-2, 0, 0));
}

// However many steps a drag took, one undo takes every moved point and its dependents back to
// where the drag began, and one redo to where it ended; an earlier edit stays undone apart.
TEST_F(DragTest, OneUndoRevertsAWholeDrag) {
    struct Case {
        const char* grabbed;
        osg::Vec3d grabAt;
    };
    // A is moved directly, M through the free points A and B behind it.
    const Case cases[] = {{"A", {-2, 0, 0}}, {"M", {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grabbed);
        // The second case needs an empty undo stack for its count of records, and new objects
        // under the same names.
        document.Clear();
        KynPoint* a = AddFreePoint("A", {-2, 0, 0});
        KynPoint* b = AddFreePoint("B", {2, 0, 0});
        auto mid = std::make_unique<KynPoint>();
        mid->DefineAsMidpoint(a, b);
        KynPoint* m = Add(std::move(mid), "M");
        // Puts a record of another kind below the drag's. The undo has to stop at it, which the
        // stack size checked afterwards shows.
        document.RecordObjectSettingsChange(b);
        const size_t before = document.GetUndoStack().size();
        // The positions are compared exactly later on, without a tolerance, so undo and redo have
        // to bring back the very values and not ones recomputed by opposite moves.
        const std::vector<osg::Vec3f> start = {a->GetPosition(), b->GetPosition(),
                                               m->GetPosition()};

        Drag(c.grabAt, {{10, 0}, {5, -10}, {5, -10}, {0, 7}});
        const std::vector<osg::Vec3f> end = {a->GetPosition(), b->GetPosition(), m->GetPosition()};
        ASSERT_NE(end, start);
        // Four records lie on the stack here, and the single undo below has to take all of them.
        ASSERT_EQ(MoveRecords(), 4u);

        ObjectIndexList removed;
        std::vector<TreeItemId> removedItems;
        document.Undo(removed, removedItems);
        EXPECT_EQ((std::vector<osg::Vec3f>{a->GetPosition(), b->GetPosition(), m->GetPosition()}),
                  start);
        EXPECT_EQ(document.GetUndoStack().size(), before);
        document.Redo(removed, removedItems);
        EXPECT_EQ((std::vector<osg::Vec3f>{a->GetPosition(), b->GetPosition(), m->GetPosition()}),
                  end);
    }
}

TEST_F(DragTest, FixedPointIsPickedButNotMoved) {
    KynPoint* a = AddFreePoint("A", {0, 0, 0});
    a->SetFixed(true);
    Drag({0, 0, 0}, {{30, 30}});
    EXPECT_EQ(host.picks.size(), 1u);
    EXPECT_EQ(a->GetPosition(), osg::Vec3f(0, 0, 0));
    EXPECT_EQ(MoveRecords(), 0u);
    // Neither did the camera turn.
    EXPECT_EQ(view.Camera().azimuth, 0);
}

TEST_F(DragTest, TheReleaseIsTheDragsLastStepButEndsNoCameraMove) {
    KynPoint* a = AddFreePoint("A", {0, 0, 0});
    const Pixel p = ScreenOf({0, 0, 0});
    view.Motion(p.x, p.y, {});
    view.LeftDown(p.x, p.y, {});
    view.Motion(p.x + 10, p.y, {});
    // The button comes up further on, the move there never reported.
    view.LeftUp(p.x + 30, p.y - 20, MouseKeys{false, false, false, false});
    EXPECT_FALSE(view.IsDraggingPoint());
    const Pixel end = ScreenOf(a->GetPosition());
    EXPECT_EQ(end.x, p.x + 30);
    EXPECT_EQ(end.y, p.y - 20);

    // A rotating drag keeps its camera where the last move left it.
    view.Motion(p.x + 200, p.y + 200, {});
    // Far enough from A to press on empty space, which turns the camera instead of moving a point.
    view.LeftDown(p.x + 200, p.y + 200, {});
    view.Motion(p.x + 210, p.y + 205, {});
    // The 10 pixels reported so far turn the camera by 0.1. Had the release counted as a step, its
    // 60 pixels would make it 0.6.
    const double azimuth = view.Camera().azimuth;
    view.LeftUp(p.x + 260, p.y + 240, {});
    EXPECT_EQ(view.Camera().azimuth, azimuth);
}

TEST_F(DragTest, DeletingTheDraggedPointEndsTheDrag) {
    AddFreePoint("A", {0, 0, 0});
    Pixel p = ScreenOf({0, 0, 0});
    view.Motion(p.x, p.y, {});
    view.LeftDown(p.x, p.y, {});
    view.Motion(p.x + 5, p.y, {});
    ASSERT_TRUE(view.IsDraggingPoint());
    // The index 0 is A, the only object. The view holds a pointer to it during the drag and has to
    // drop it here, or the next motion would reach a deleted point.
    document.DeleteObjects({0}, nullptr, false);
    EXPECT_EQ(view.GetDraggedPoint(), nullptr);
    EXPECT_FALSE(view.IsDraggingPoint());
    view.Motion(p.x + 10, p.y, {}); // nothing left to move
    view.LeftUp();
}

TEST_F(DragTest, DeletingTheObjectUnderTheMouseEmptiesTheHoverTextNamingIt) {
    AddFreePoint("A", {0, 0, 0});
    AddFreePoint("B", {3, 0, 0});
    const Pixel p = ScreenOf({0, 0, 0});
    view.Motion(p.x, p.y, {});
    ASSERT_EQ(document.GetHoverTerm()->GetTermString(), "A");
    // B goes first because A then keeps its index 0 for the second deletion.
    document.DeleteObjects({1}, nullptr, false);
    EXPECT_EQ(document.GetHoverTerm()->GetTermString(), "A") << "B was not named";
    document.DeleteObjects({0}, nullptr, false);
    EXPECT_EQ(document.GetHoverTerm()->GetTermString(), "");
}

TEST_F(DragTest, DeletingOrClearingDropsTheTwoDimensionalObjects) {
    KynPoint* a = AddFreePoint("A", {0, 0, 0});
    KynPoint* b = AddFreePoint("B", {1, 0, 0});
    KynPoint* c = AddFreePoint("C", {0, 0, 1});
    auto plane = std::make_unique<KynPlane>();
    plane->DefineByThreePoints(a, b, c);
    KynPlane* e = Add(std::move(plane), "E");
    view.Set2DViewObjects(e, nullptr, nullptr);
    // Deleting a parent deletes the plane with it.
    document.DeleteObjects({0}, nullptr, false);
    EXPECT_EQ(view.Get2DPlane(), nullptr);

    // New drops the point being dragged.
    AddFreePoint("F", {0, 0, 0});
    const Pixel p = ScreenOf({0, 0, 0});
    view.Motion(p.x, p.y, {});
    view.LeftDown(p.x, p.y, {});
    ASSERT_NE(view.GetDraggedPoint(), nullptr);
    document.Clear();
    EXPECT_EQ(view.GetDraggedPoint(), nullptr);
    // A motion after the clearing must find no point to move, although the button was never
    // released.
    view.Motion(p.x + 3, p.y, {});
}

TEST_F(DragTest, LeftDragOnEmptySpaceRotatesAndSpins) {
    // A drag of 100 pixels turns by 1.0, and 10 pixels down lower the elevation by 0.1. The third
    // case still rotates with m_rotationAllowed off, as that flag decides just about the spin
    // afterwards.
    const struct {
        int dx, dy;
        bool allowed;
        bool spins;
    } cases[] = {{100, 0, true, false}, {100, 10, true, true}, {100, 10, false, false}};
    for (const auto& c : cases) {
        // All cases run on one camera, so the angles left by the last drag and spin have to be
        // reset.
        view.Camera().azimuth = 0;
        view.Camera().elevation = 0;
        view.m_rotationAllowed = c.allowed;
        view.LeftDown(10, 10, {});
        view.Motion(10 + c.dx, 10 + c.dy, {});
        view.LeftUp();
        EXPECT_NEAR(view.Camera().azimuth, c.dx / 100.0, 1e-12);
        EXPECT_NEAR(view.Camera().elevation, -c.dy / 100.0, 1e-12);
        // Idle turns the camera when it spins, so the angles of the drag are checked before this
        // call. One call adds 0.1 to the 1.0 of the drag, giving 1.1.
        EXPECT_EQ(view.Idle(), c.spins);
        if (c.spins) {
            EXPECT_NEAR(view.Camera().azimuth, 1.1, 1e-12);
        }
    }
    // The next press stops the spin.
    view.LeftDown(10, 10, {});
    view.LeftUp();
    EXPECT_FALSE(view.Idle());
}

TEST_F(DragTest, AltClickOnAnObjectRotatesInsteadOfPicking) {
    AddFreePoint("A", {0, 0, 0});
    // The third key flag is Alt. Fifty pixels turn the camera by 0.5, the same rate as on empty
    // space.
    Drag({0, 0, 0}, {{50, 0}}, MouseKeys{false, false, true});
    EXPECT_TRUE(host.picks.empty());
    EXPECT_NEAR(view.Camera().azimuth, 0.5, 1e-12);
}

TEST_F(DragTest, RightButtonZoomsPansAndOpensPopups) {
    // Down by 200 pixels with the default box of width 20: 20 units nearer.
    view.RightDown(100, 100, {});
    view.Motion(100, 300, {});
    view.RightUp();
    EXPECT_NEAR(view.Camera().distance, 0, 1e-9);
    // Back to the default, since the checks below compare against 20.
    view.Camera().distance = 20;

    // Both buttons move the view instead.
    view.LeftDown(100, 100, {});
    view.RightDown(100, 100, {});
    view.Motion(110, 100, {});
    view.RightUp();
    view.LeftUp();
    // Ten pixels make one unit here, the same scale as the zoom's 200 pixels for 20 units.
    EXPECT_NEAR(view.Camera().pan.x(), 1, 1e-6);
    EXPECT_EQ(view.Camera().distance, 20);

    AddFreePoint("A", {0, 0, 0});
    const Pixel p = ScreenOf({0, 0, 0});
    view.RightDown(p.x, p.y, {});
    EXPECT_EQ(host.popups, std::vector<wxString>{"A"});
    view.Motion(p.x, p.y + 50, {});
    // A press that opened a popup starts no zoom: the 50 pixels would otherwise have changed the
    // distance by 5.
    EXPECT_EQ(view.Camera().distance, 20);
    view.RightUp();
    view.RightDown(p.x, p.y, MouseKeys{false, false, true});
    // Still the one popup from before, as Alt keeps the second press from opening another.
    EXPECT_EQ(host.popups.size(), 1u);
    view.RightUp();

    view.Wheel(120);
    EXPECT_NEAR(view.Camera().distance, 21.2, 1e-9);
}

TEST_F(DragTest, RightDoubleClickStoresThePointUnderTheMouse) {
    view.RightDoubleClick(600, 150, MouseKeys{true, false, false});
    EXPECT_EQ(host.addPoints, std::vector<int>{1});
    // Under the mouse at the depth of the origin: the foot of the origin on the mouse ray, seen
    // from the eye 21 units in front of the origin.
    const osg::Vec3d point = view.GetPickPoint();
    // The foot of a perpendicular from the origin makes a right angle with the ray, so the product
    // of the point and its offset from the eye is zero. The pixel check below puts the point on
    // the mouse ray, and the two together fix it.
    EXPECT_NEAR(point * (point - osg::Vec3d(0, -21, 0)), 0, 1e-3);
    const Pixel p = ScreenOf(point);
    EXPECT_EQ(p.x, 600);
    EXPECT_EQ(p.y, 150);

    AddFreePoint("A", {1, 0, 1});
    HoverOver({1, 0, 1});
    const Pixel a = ScreenOf({1, 0, 1});
    view.RightDoubleClick(a.x, a.y, {});
    EXPECT_LT((view.GetPickPoint() - osg::Vec3f(1, 0, 1)).length(), 0.2);
}

TEST_F(DragTest, LeavingTheWindowEndsTheDragAndClearsTheHover) {
    KynPoint* a = AddFreePoint("A", {0, 0, 0});
    const Pixel p = ScreenOf({0, 0, 0});
    view.Motion(p.x, p.y, {});
    EXPECT_EQ(document.GetHoverTerm()->GetTermString(), "A");
    view.LeftDown(p.x, p.y, {});
    view.Leave();
    EXPECT_FALSE(view.IsInteracting());
    EXPECT_EQ(document.GetHoverTerm()->GetTermString(), "");
    // The default keys count as a held button, so this motion would move A if leaving had not
    // ended the drag.
    view.Motion(p.x + 20, p.y, {});
    EXPECT_EQ(a->GetPosition(), osg::Vec3f(0, 0, 0));
}

TEST_F(DragTest, LazyRenderingAsksForARepaint) {
    AddFreePoint("A", {0, 0, 0});
    GlobalSettings().DoubleValues["LazyRendering"] = 1;
    Drag({0, 0, 0}, {{5, 0}, {5, 0}});
    // The settings are global, so the value has to be put back or it would carry over into later
    // tests.
    GlobalSettings().DoubleValues["LazyRendering"] = 0;
    // The total for the whole drag, with its hover, press, two steps and release.
    EXPECT_EQ(host.repaints, 2);
}

TEST_F(DragTest, ADragWhoseReleaseAQuestionTookEndsAtTheNextMotion) {
    KynPoint* a = AddFreePoint("A", {0, 0, 0});
    const Pixel p = ScreenOf({0, 0, 0});
    view.Motion(p.x, p.y, {});
    view.LeftDown(p.x, p.y, {});
    ASSERT_TRUE(view.IsDraggingPoint());
    // The pick handler asked something; the button came up meanwhile, unseen by the view.
    MouseKeys released;
    // Cleared by hand because default keys stand for a held button, as the other drags here rely
    // on.
    released.leftHeld = false;
    view.Motion(p.x + 30, p.y + 30, released);
    // Reported as held again, this motion shows that the drag does not resume. Unlike a release
    // given with its position, the motion that ended it counts as no step, so there is no move
    // record.
    view.Motion(p.x + 60, p.y, {});
    EXPECT_FALSE(view.IsInteracting());
    EXPECT_EQ(a->GetPosition(), osg::Vec3f(0, 0, 0));
    EXPECT_EQ(MoveRecords(), 0u);
}

// While a point is dragged, the hover text names it and follows the mouse, without a pick over
// the scene the drag keeps moving.
TEST_F(DragTest, TheHoverNamesTheDraggedPointAlongTheDrag) {
    AddFreePoint("A", {0, 0, 0});
    AddFreePoint("B", {2, 0, 0});
    const Pixel p = ScreenOf({0, 0, 0});
    view.Motion(p.x, p.y, {});
    view.LeftDown(p.x, p.y, {});
    KynTerm* hover = document.GetHoverTerm();
    const osg::Vec3f start = hover->GetPosition();
    for (int step = 1; step <= 3; ++step) {
        // Offsets are taken from the press and not from the last step, so the mouse passes 10, 20
        // and 30 pixels.
        view.Motion(p.x + 10 * step, p.y, {});
        EXPECT_EQ(hover->GetTermString(), "A") << "step " << step;
    }
    EXPECT_NE(hover->GetPosition(), start);
    view.LeftUp();
}
