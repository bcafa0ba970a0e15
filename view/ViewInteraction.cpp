// ViewInteraction: camera matrices, the 2D view objects, picking, the hover text and the cursor.
#include "view/ViewInteraction.h"

#include <algorithm>

#include "document/Konstruktion.h"
#include "objects/FrameRefresh.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "terms/KynTerm.h"
#include "view/ScenePicker.h"

// Answers what lies under the mouse and with which matrices the view is drawn, and shows the
// answer as hover text and cursor shape. Pick is the centre: it reads the last mouse position and
// the candidate index, so callers store the position first, and outside an interaction it leaves
// the hit point and the heads-up flag for a drag to use. ShowHover places the name through the
// heads-up matrices. Pointers to construction objects are borrowed, and ForgetObjects has to drop
// them before the objects are deleted.
ViewInteraction::ViewInteraction(Konstruktion& document, ViewHost& host)
    : m_document(document), m_host(host),
      m_sceneStateSet(document.GetRootGroup()->getOrCreateStateSet()) {
    SyncMovedPlaces();
    m_camera.Frame(document.GetRootGroup()->getBound(), 1.2);
}

// Both sizes divide mouse positions, so a window of size zero counts as one pixel.
void ViewInteraction::SetWindowSize(int width, int height) {
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
}

// Needs all three objects; otherwise the 2D view falls back to looking down the z axis. Read anew
// on each call, so the view follows changes to the plane and vectors.
std::optional<View2DFrame> ViewInteraction::Frame2D() const {
    if (!m_plane2D || !m_first2D || !m_second2D)
        return std::nullopt;
    return View2DFrame{m_plane2D->GetSupportPoint(), m_first2D->GetDirection(),
                       m_second2D->GetDirection()};
}

osg::Matrixd ViewInteraction::ViewMatrix() const {
    return m_camera.ViewMatrix(m_mode2D, Frame2D());
}

osg::Matrixd ViewInteraction::ProjectionMatrix() const {
    return ProjectionFor(m_projectionMode, m_camera.distance, m_width, m_height);
}

osg::Matrixd ViewInteraction::HudProjection() const {
    const osg::Camera* camera = m_document.GetHudCamera().get();
    return camera ? camera->getProjectionMatrix() : osg::Matrixd();
}

osg::Matrixd ViewInteraction::HudView() const {
    const osg::Camera* camera = m_document.GetHudCamera().get();
    return camera ? camera->getViewMatrix() : osg::Matrixd();
}

// m_hudPick comes from the last pick made outside an interaction, so it cannot switch matrices in
// the middle of a drag.
osg::Matrixd ViewInteraction::DragProjection() const {
    return m_hudPick ? HudProjection() : ProjectionMatrix();
}

osg::Matrixd ViewInteraction::DragView() const { return m_hudPick ? HudView() : ViewMatrix(); }

PickRay ViewInteraction::MouseRay(int x, int y, bool hud) const {
    const osg::Vec2d n = NormalizedMouse(x, y, m_width, m_height);
    return hud ? ComputePickRay(HudProjection(), HudView(), n.x(), n.y(), true)
               : ComputePickRay(ProjectionMatrix(), ViewMatrix(), n.x(), n.y(), false);
}

void ViewInteraction::ViewAll() {
    m_camera.Home(m_document.GetAxesGeode()->getBound(), 1.4);
    m_lastX = m_lastY = m_lastRightX = m_lastRightY = 0;
    // Zero speeds make Idle stop, or an old spin would turn the home view away again.
    m_spinAzimuth = m_spinElevation = 0;
    m_host.Render();
}

void ViewInteraction::Wheel(int rotation) {
    m_camera.distance += rotation * 0.01;
    m_host.Render();
}

void ViewInteraction::Set2DViewObjects(KynPlane* plane, KynVector* first, KynVector* second) {
    m_plane2D = plane;
    m_first2D = first;
    m_second2D = second;
}

void ViewInteraction::Clear2DViewObjects() {
    m_plane2D = nullptr;
    m_first2D = nullptr;
    m_second2D = nullptr;
    // Pick hands the 2D plane to the document, so it has to be taken back here.
    m_document.SetWorkPlane(nullptr);
}

// Must run while the objects still exist, because their names are read below.
void ViewInteraction::ForgetObjects(const std::vector<KynObject*>& objects) {
    auto among = [&](const KynObject* object) {
        return object && std::find(objects.begin(), objects.end(), object) != objects.end();
    };
    if (among(m_draggedPoint) || among(m_draggedObject)) {
        m_draggedPoint = nullptr;
        m_draggedObject = nullptr;
        m_draggingPoint = m_draggingObject = false;
    }
    // Frame2D needs all three, so losing one drops the whole set.
    if (among(m_plane2D) || among(m_first2D) || among(m_second2D)) {
        m_plane2D = nullptr;
        m_first2D = nullptr;
        m_second2D = nullptr;
    }
    // The hover text beside the mouse names no object that has gone; the next move names what
    // is under the mouse then.
    KynTerm* hover = m_document.GetHoverTerm();
    if (!hover || among(hover) || hover->GetTermString().empty())
        return;
    const wxString named = hover->GetTermString();
    // The hover term holds only text, so the match goes by name.
    if (std::any_of(objects.begin(), objects.end(),
                    [&named](const KynObject* object) { return object->GetName() == named; }))
        ShowHover(nullptr, false);
}

KynObject* ViewInteraction::Pick() {
    if (m_plane2D)
        m_document.SetWorkPlane(m_plane2D);
    const std::vector<PickHit> hits = CollectPickHits(m_document, MouseRay(m_lastX, m_lastY, false),
                                                      MouseRay(m_lastX, m_lastY, true));
    if (hits.empty())
        return nullptr;
    // Wraps the cycling: with three hits, index 3 starts again at 0.
    if (m_pickCandidate < 0 || m_pickCandidate >= static_cast<int>(hits.size()))
        m_pickCandidate = 0;
    const PickHit& hit = hits[m_pickCandidate];
    // During a drag or camera move the stored hit stays as it was at the press; MoveDraggedObject
    // uses it as its reference and moves it on itself.
    if (!IsInteracting()) {
        m_hitPoint = hit.point;
        if (hit.drawable)
            hit.object->SetPickedDrawable(hit.drawable.get());
        m_hudPick = hit.onHud;
    }
    return hit.object;
}

void ViewInteraction::ShowHover(KynObject* object, bool render) {
    KynTerm* hover = m_document.GetHoverTerm();
    if (!hover)
        return;
    if (!object) {
        // Already empty, so moving over empty space causes no redraw.
        if (hover->GetTermString().empty())
            return;
        hover->SetTermString(wxString());
        hover->Update();
        if (render)
            m_host.Render();
        return;
    }
    // Below the mouse, above it near the bottom edge, left of it near the right edge.
    int x = m_lastX;
    // An 800 pixel wide window with the mouse at 780 puts the text at 740.
    if (m_width - m_lastX < 40)
        x -= 40;
    // Turns window y, which grows downwards, into a height from the bottom. In a window 600 high,
    // a mouse at y = 100 gives 463, that is 37 pixels below it; at y = 570 the sum is -7 and the
    // correction lifts it to 50, 20 above the mouse.
    int y = (m_height - m_lastY) - 37;
    if (m_height - m_lastY < 50)
        y += 57;
    const PickRay ray = ComputePickRay(HudProjection(), HudView(), 2.0 * x / m_width - 1.0,
                                       2.0 * y / m_height - 1.0, false);
    // The text lies on the plane through the origin that faces the viewer; if the ray misses it,
    // the origin is used.
    const osg::Vec3d position =
        IntersectRayLine(ray, PlaneThrough(ray.TowardsViewer(), osg::Vec3d()))
            .value_or(osg::Vec3d());
    hover->SetTermString(object->GetName());
    hover->SetPosition(osg::Vec3f(position));
    hover->Update();
    if (render)
        m_host.Render();
}

void ViewInteraction::PickNextCandidate() {
    // May run past the last hit, as Pick brings it back to 0.
    ++m_pickCandidate;
    UpdateHover(true);
}

CursorShape ViewInteraction::CursorForMouse() {
    // The cursor is kept for the whole drag or camera move, and no pick is spent on it.
    if (IsInteracting())
        return CursorShape::UNCHANGED;
    KynObject* object = Pick();
    if (!object)
        return CursorShape::ARROW;
    auto* point = dynamic_cast<KynPoint*>(object);
    if (!point)
        return CursorShape::RIGHT_ARROW;
    switch (point->GetKind()) {
    case PointKind::FREE:
    case PointKind::ONPLANE:
    case PointKind::ONLINE:
    case PointKind::ONCIRCLE:
    case PointKind::ONSPHERE:
        return CursorShape::HAND;
    default:
        return CursorShape::RIGHT_ARROW;
    }
}
