// ViewInteraction: the mouse. Clicks notify the window's owner, left drags move points and
// whole objects through the document's move records, other drags turn, zoom and pan.
#include <osg/Quat>

#include "document/Konstruktion.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynModel.h"
#include "objects/KynObjectMixins.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynTerm.h"
#include "view/ViewInteraction.h"

namespace {

// The point kinds a drag moves directly; any other point moves the free points it is built on.
bool IsDraggedDirectly(int kind) {
    switch (kind) {
    case PointKind::FREE:
    case PointKind::ONPLANE:
    case PointKind::ONLINE:
    case PointKind::ONCIRCLE:
    case PointKind::ONSPHERE:
    case PointKind::TERM:
        return true;
    default:
        return false;
    }
}

// Kinds whose drag plane is fixed when the drag starts.
bool HasFixedDragPlane(int kind) { return kind == PointKind::ONPLANE || kind == PointKind::ONLINE; }

// Null when there is no parent or the first one is of another type, so callers have to test the
// result.
template <typename T> T* FirstParentAs(const KynObject& object) {
    const KynObjectList& parents = object.ParentList();
    return parents.empty() ? nullptr : dynamic_cast<T*>(parents.front());
}

} // namespace

void ViewInteraction::LeftDown(int x, int y, MouseKeys keys) {
    // A press stops a spin that is still running.
    m_spinAzimuth = m_spinElevation = 0;
    m_lastX = x;
    m_lastY = y;
    // Picked before a drag or rotation flag is set, because Pick stores the hit point only while
    // nothing is interacting.
    KynObject* object = Pick();
    // Alt turns the camera even when an object lies under the mouse.
    if (!object || keys.alt) {
        m_rotating = true;
        return;
    }
    m_clickPoint = m_hitPoint;
    m_host.SendPick(object->GetName(), keys.shift || keys.ctrl ? 1 : 0);
    // The owner's pick handler may have changed the construction; drag only what is still there.
    if (m_document.PositionOf(object) < 0)
        return;
    StartDrag(object);
}

void ViewInteraction::StartDrag(KynObject* object) {
    auto* point = dynamic_cast<KynPoint*>(object);
    // Also set for points that are moved as a whole object, and cleared again by EndDrag.
    m_draggedPoint = point;
    if (!point || !IsDraggedDirectly(point->GetKind())) {
        m_draggingObject = true;
        m_draggedObject = object;
        return;
    }
    // No drag flag is set for a fixed point, so Motion goes on treating the mouse as idle.
    if (point->IsFixed())
        return;
    m_draggingPoint = true;
    const osg::Vec3d position = point->GetPosition();
    // These two kinds keep the plane found here for the whole drag; for other kinds DragStep
    // builds a new one at each step.
    if (point->GetKind() == PointKind::ONPLANE) {
        if (auto* plane = FirstParentAs<KynPlane>(*point))
            m_dragPlane = plane->CreateOsgPlane();
    } else if (point->GetKind() == PointKind::ONLINE) {
        if (auto* line = FirstParentAs<HasDirectionOrNormal>(*point))
            m_dragPlane = LineDragPlane(line->GetDirection(), position,
                                        ComputeScreenAxes(DragProjection(), DragView(), m_hudPick));
    }
}

void ViewInteraction::LeftUp() {
    m_rotating = false;
    EndDrag();
    m_host.Render();
}

void ViewInteraction::LeftUp(int x, int y, MouseKeys keys) {
    if ((m_draggingPoint || m_draggingObject) && (x != m_lastX || y != m_lastY)) {
        // The button is already up, and with the flag unset Motion would end the drag before its
        // last step.
        keys.leftHeld = true;
        Motion(x, y, keys);
    }
    LeftUp();
}

void ViewInteraction::EndDrag() {
    m_draggingPoint = m_draggingObject = false;
    m_draggedPoint = nullptr;
    m_draggedObject = nullptr;
}

void ViewInteraction::Motion(int x, int y, MouseKeys keys) {
    // Comes first, so that a drag whose release went unreported does not take one more step.
    if (!keys.leftHeld && (m_draggingPoint || m_draggingObject))
        EndDrag();
    // Cycling with Tab starts over once the mouse really moves; a motion event at the same place
    // keeps the candidate.
    if (x != m_lastX || y != m_lastY)
        m_pickCandidate = 0;
    if (!IsInteracting()) {
        m_lastX = x;
        m_lastY = y;
        UpdateHover(true);
    } else if (!m_draggingPoint && !m_draggingObject) {
        // Only the camera is moving. The last position is left alone because CameraStep still
        // needs it for its difference, and CameraStep does the drawing.
        UpdateHover(false);
    }
    if (m_draggingPoint || m_draggingObject)
        DragStep(x, y, keys);
    // After a drag step the last position equals the new one, so the differences for turning are
    // zero here.
    CameraStep(x, y);
}

void ViewInteraction::DragStep(int x, int y, MouseKeys keys) {
    // Old minus new, the opposite of CameraStep: dx is positive to the left and dy is positive
    // when the mouse goes up.
    const int dx = m_lastX - x;
    const int dy = m_lastY - y;
    m_lastX = x;
    m_lastY = y;
    // The dragged object stays under the mouse, and its name beside the mouse's new place; naming
    // it needs no pick, which would first bring the scene places of everything the drag moved up
    // to date on every move.
    ShowHover(m_draggingPoint ? m_draggedPoint : m_draggedObject, false);
    // A model turns in place by the pixel step, so no ray or plane is needed.
    if (keys.ctrl && m_draggedPoint && m_draggedPoint->IsModel()) {
        static_cast<KynModel*>(m_draggedPoint)->Rotate(dx);
        m_draggedPoint->UpdateDependents();
        m_host.Render();
        return;
    }
    const osg::Matrixd projection = DragProjection();
    const osg::Matrixd view = DragView();
    const osg::Vec2d n = NormalizedMouse(x, y, m_width, m_height);
    const PickRay ray = ComputePickRay(projection, view, n.x(), n.y(), m_hudPick);
    const ScreenAxes axes = ComputeScreenAxes(projection, view, m_hudPick);
    // The drag plane passes through the point itself or through the place where the object was
    // gripped, which keeps that place under the mouse.
    const osg::Vec3d reference =
        m_draggingPoint ? osg::Vec3d(m_draggedPoint->GetPosition()) : osg::Vec3d(m_hitPoint);
    // Without Shift the plane faces the viewer, so depth along the view hardly changes. With
    // Shift, or with Ctrl on an object, the target found on the plane is not used for the move; it
    // only has to exist.
    const osg::Plane plane =
        m_draggingPoint && HasFixedDragPlane(m_draggedPoint->GetKind())
            ? m_dragPlane
            : PlaneThrough(keys.shift ? axes.down : ray.TowardsViewer(), reference);
    const std::optional<osg::Vec3d> target = IntersectRayLine(ray, plane);
    // The ray does not meet the plane: this step is dropped, and the next one is measured from the
    // new mouse position.
    if (!target)
        return;
    if (m_draggingPoint)
        MoveDraggedPoint(*target, axes, dy, keys);
    else
        MoveDraggedObject(*target, ray, axes, dx, dy, keys);
    if (GlobalSettings().DoubleValues["LazyRendering"] == 0)
        m_host.Render();
    else
        m_host.RequestRepaint();
}

void ViewInteraction::MoveDraggedPoint(const osg::Vec3d& target, const ScreenAxes& axes, int dy,
                                       MouseKeys keys) {
    KynPoint* point = m_draggedPoint;
    // Recorded before SetPosition, while the point still has its old place; a KynSchieberegler is
    // moved without a record.
    if (!dynamic_cast<KynSchieberegler*>(point))
        m_document.RecordPointMove(point);
    // With Shift, 10 pixels up bring the point 2 units from its anchor towards the viewer.
    point->SetPosition(keys.shift ? osg::Vec3f(osg::Vec3d(point->GetAnchorPoint()) +
                                               axes.towardsViewer * (dy / 5.0))
                                  : osg::Vec3f(target));
    if (point->GetKind() == PointKind::TERM)
        point->Update();
    else
        point->UpdateDependents();
}

void ViewInteraction::MoveDraggedObject(const osg::Vec3d& target, const PickRay& ray,
                                        const ScreenAxes& axes, int dx, int dy, MouseKeys keys) {
    if (keys.ctrl) {
        const osg::Vec3d r = ray.TowardsViewer();
        // The constructor takes three angle and axis pairs, and the last one turns by zero. 20
        // pixels make one radian. With Ctrl alone the mouse turns the object about the screen's
        // vertical axis and an axis across it; with Shift too, dx turns about the line of sight
        // and dy about the vertical axis.
        const osg::Quat rotation =
            keys.shift ? osg::Quat(dx / 20.0, r, -dy / 20.0, axes.down, 0.0, osg::Vec3d(1, 0, 0))
                       : osg::Quat(dx / 20.0, axes.down, -dy / 20.0, r ^ axes.down, 0.0,
                                   osg::Vec3d(1, 0, 0));
        // The gripped point is the pivot and does not move.
        m_draggedObject->RotateMovablePoints(rotation, m_hitPoint, m_document);
        return;
    }
    osg::Vec3d translation = axes.towardsViewer * (dy / 5.0);
    if (!keys.shift) {
        translation = target - osg::Vec3d(m_hitPoint);
        // Moves the grip along, so the next step adds only its own way: from x = 1 to a target at
        // 3 the shift is 2, and the next one counts from 3. Left behind, it would add the earlier
        // steps again.
        m_hitPoint = osg::Vec3f(target);
    }
    m_draggedObject->TranslateMovablePoints(osg::Vec3f(translation), m_document);
}

void ViewInteraction::CameraStep(int x, int y) {
    const int dx = x - m_lastX;
    const int dy = y - m_lastY;
    // Both buttons together pan, so this case has to be tested before the single ones.
    if (m_rotating && m_zooming) {
        m_camera.Pan(dx, dy, ViewMatrix());
        m_lastX = x;
        m_lastY = y;
        m_host.Render();
    } else if (m_rotating) {
        // Overwritten at each motion, so Idle goes on with the speed of the last step.
        m_spinAzimuth = dx / 100.0;
        m_spinElevation = dy / 100.0;
        m_camera.Rotate(dx, dy);
        m_lastX = x;
        m_lastY = y;
        m_host.Render();
    } else if (m_zooming) {
        Einstellungen& settings = GlobalSettings();
        // Scaled by the width of the x range: with a range of 20, 10 pixels down bring the camera
        // 1 unit nearer.
        m_camera.distance -= (y - m_lastRightY) / 200.0 *
                             (settings.DoubleValues["xmax"] - settings.DoubleValues["xmin"]);
        m_lastRightX = x;
        m_lastRightY = y;
        m_host.Render();
    }
}

void ViewInteraction::RightDown(int x, int y, MouseKeys keys) {
    m_lastRightX = x;
    m_lastRightY = y;
    // Set before the pick, so Pick counts this as an interaction and leaves the stored hit point
    // and heads-up flag unchanged.
    m_zooming = true;
    // Alt zooms even over an object, without opening its popup.
    if (keys.alt)
        return;
    m_lastX = x;
    m_lastY = y;
    KynObject* object = Pick();
    if (!object)
        return;
    // The press belongs to the popup, so later motions must not zoom.
    m_zooming = false;
    m_host.SendPopup(object->GetName());
}

void ViewInteraction::RightDoubleClick(int x, int y, MouseKeys keys) {
    const PickRay ray = MouseRay(x, y, false);
    if (Pick())
        m_clickPoint = m_hitPoint;
    else
        m_clickPoint =
            osg::Vec3f(IntersectRayLine(ray, PlaneThrough(ray.end - ray.start, osg::Vec3d()))
                           .value_or(osg::Vec3d()));
    // Sent last, because the new point goes to the click point stored above.
    m_host.SendAddPoint(keys.shift ? 1 : 0);
}

void ViewInteraction::Leave() {
    // A drag or camera move does not resume when the mouse comes back; it takes a new press. The
    // spin speeds stay, so Idle can go on turning.
    m_rotating = m_zooming = m_draggingPoint = m_draggingObject = false;
    if (KynTerm* hover = m_document.GetHoverTerm()) {
        hover->SetTermString(wxString());
        hover->Update();
    }
    m_host.Render();
}

bool ViewInteraction::Idle() {
    // Both speeds must be non-zero, so a last step straight along one axis leaves no spin. The
    // speeds do not fade; the turning lasts until a left press or ViewAll clears them.
    if (m_spinAzimuth == 0 || m_spinElevation == 0 || !m_rotationAllowed)
        return false;
    m_camera.Spin(m_spinAzimuth, m_spinElevation);
    // The scene turns under a resting mouse, so the object there can change. It is drawn by the
    // Render that follows.
    UpdateHover(false);
    m_host.Render();
    return true;
}
