// ViewInteraction: everything the 3D view decides, without a window: the camera and its
// projection, picking with cycling and the hover text, dragging points and whole objects, and
// the camera moves of the mouse. The window feeds it mouse positions in pixels and draws what
// it asks for; tests drive it the same way.
#pragma once

#include <optional>
#include <vector>

#include <osg/Matrixd>
#include <osg/Plane>
#include <osg/StateSet>
#include <osg/Vec3f>
#include <wx/string.h>

#include "objects/GuiServices.h"
#include "view/DragPlanes.h"
#include "view/PickRay.h"
#include "view/ViewCamera.h"

class Konstruktion;
class KynObject;
class KynPlane;
class KynPoint;
class KynVector;

// What the interaction asks of the window that shows it.
class ViewHost {
public:
    virtual ~ViewHost() = default;
    virtual void Render() = 0;
    // A redraw at the next paint, for lazy rendering during drags.
    virtual void RequestRepaint() = 0;
    // A left click on the named object; flag 1 with Shift or Ctrl held.
    virtual void SendPick(const wxString& name, int flag) = 0;
    // A right click on the named object: its popup menu.
    virtual void SendPopup(const wxString& name) = 0;
    // A right double-click: a new point at the last click point; flag 1 with Shift held.
    virtual void SendAddPoint(int flag) = 0;
};

struct MouseKeys {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    // The left button is down. A pick may open a modal question that takes the button's
    // release; the next motion then reports it up, and the drag the press began ends there.
    bool leftHeld = true;
};

enum class CursorShape { UNCHANGED, ARROW, HAND, RIGHT_ARROW };

class ViewInteraction : public ViewCanvas {
public:
    ViewInteraction(Konstruktion& document, ViewHost& host);

    // The state set new lights switch themselves on in: the scene group's.
    void SetSceneStateSet(osg::StateSet* stateSet) override { m_sceneStateSet = stateSet; }
    osg::StateSet* GetSceneStateSet() const { return m_sceneStateSet.get(); }

    // The window's client size in pixels.
    void SetWindowSize(int width, int height);
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    ViewCamera& Camera() { return m_camera; }
    const ViewCamera& Camera() const { return m_camera; }
    ProjectionMode GetProjectionMode() const { return m_projectionMode; }
    void SetProjectionMode(ProjectionMode mode) { m_projectionMode = mode; }
    bool Is2DMode() const { return m_mode2D; }
    // Without it a rotating drag leaves no spin after the button is released.
    void SetRotationAllowed(bool allowed) { m_rotationAllowed = allowed; }
    bool IsRotationAllowed() const { return m_rotationAllowed; }
    void Set2DMode(bool on) { m_mode2D = on; }
    // The camera's matrices as the window draws with them.
    osg::Matrixd ViewMatrix() const;
    osg::Matrixd ProjectionMatrix() const;
    // The camera at the home view around the coordinate system.
    void ViewAll();
    // The wheel moves the camera away (positive rotation) or nearer.
    void Wheel(int rotation);

    // The plane and the two vectors a 2D view looks onto; not owned. While the plane is set,
    // picks never return it.
    void Set2DViewObjects(KynPlane* plane, KynVector* first, KynVector* second);
    void Clear2DViewObjects();
    KynPlane* Get2DPlane() const { return m_plane2D; }
    // Drops every pointer to the objects, which are about to be deleted.
    void ForgetObjects(const std::vector<KynObject*>& objects) override;

    // The object at the last mouse position and candidate index, or null. Outside a drag or
    // camera move it also stores the hit point and whether the hit lies in the heads-up display.
    KynObject* Pick();
    // Names the picked object in the hover text, or empties it.
    void UpdateHover(bool render) { ShowHover(Pick(), render); }
    // Names the object in the hover text beside the mouse, or empties it for none.
    void ShowHover(KynObject* object, bool render);
    // Tab: the next object under the mouse.
    void PickNextCandidate();
    CursorShape CursorForMouse();
    osg::Vec3f GetPickPoint() const { return m_clickPoint; }

    void LeftDown(int x, int y, MouseKeys keys);
    void LeftUp();
    // The release at a place: a drag takes its last step there first, so what it moves ends
    // where the button came up even when the move there was never reported.
    void LeftUp(int x, int y, MouseKeys keys);
    void Motion(int x, int y, MouseKeys keys);
    void RightDown(int x, int y, MouseKeys keys);
    void RightUp() { m_zooming = false; }
    void RightDoubleClick(int x, int y, MouseKeys keys);
    void Leave();
    // One inertia step after a rotating drag; true when it turned and wants another idle event.
    bool Idle();

    bool IsInteracting() const {
        return m_rotating || m_zooming || m_draggingPoint || m_draggingObject;
    }
    bool IsDraggingPoint() const { return m_draggingPoint; }
    bool IsDraggingObject() const { return m_draggingObject; }
    KynPoint* GetDraggedPoint() const { return m_draggedPoint; }
    KynObject* GetDraggedObject() const { return m_draggedObject; }
    bool m_rotationAllowed = true;

private:
    PickRay MouseRay(int x, int y, bool hud) const;
    osg::Matrixd HudProjection() const;
    osg::Matrixd HudView() const;
    // The matrices drags work with: the heads-up display's after a heads-up pick.
    osg::Matrixd DragProjection() const;
    osg::Matrixd DragView() const;
    std::optional<View2DFrame> Frame2D() const;
    void StartDrag(KynObject* object);
    // No point or object follows the mouse any more.
    void EndDrag();
    void DragStep(int x, int y, MouseKeys keys);
    void MoveDraggedPoint(const osg::Vec3d& target, const ScreenAxes& axes, int dy, MouseKeys keys);
    void MoveDraggedObject(const osg::Vec3d& target, const PickRay& ray, const ScreenAxes& axes,
                           int dx, int dy, MouseKeys keys);
    void CameraStep(int x, int y);

    Konstruktion& m_document;
    ViewHost& m_host;
    osg::ref_ptr<osg::StateSet> m_sceneStateSet;
    ViewCamera m_camera;
    ProjectionMode m_projectionMode = ProjectionMode::PERSPECTIVE;
    bool m_mode2D = false;
    int m_width = 1;
    int m_height = 1;

    int m_lastX = 0;
    int m_lastY = 0;
    int m_lastRightX = 0;
    int m_lastRightY = 0;
    bool m_rotating = false;
    bool m_zooming = false;
    bool m_draggingPoint = false;
    bool m_draggingObject = false;
    KynPoint* m_draggedPoint = nullptr;
    KynObject* m_draggedObject = nullptr;
    osg::Plane m_dragPlane;
    osg::Vec3f m_clickPoint;
    osg::Vec3f m_hitPoint;
    bool m_hudPick = false;
    int m_pickCandidate = 0;
    double m_spinAzimuth = 0;
    double m_spinElevation = 0;

    KynPlane* m_plane2D = nullptr;
    KynVector* m_first2D = nullptr;
    KynVector* m_second2D = nullptr;
};
