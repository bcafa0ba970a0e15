// TestGLCanvas: the window's events, each turned into one call of the view's decisions, and
// the notifications sent to the parent.
#include "view/TestGLCanvas.h"

#include <utility>

#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

wxDEFINE_EVENT(wxEVT_CANVAS_PICK, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CANVAS_POPUP, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CANVAS_ADD_POINT, wxCommandEvent);

wxBEGIN_EVENT_TABLE(TestGLCanvas, wxGLCanvas) EVT_SIZE(TestGLCanvas::OnSize)
    EVT_PAINT(TestGLCanvas::OnPaint) EVT_ERASE_BACKGROUND(TestGLCanvas::OnEraseBackground)
        EVT_ENTER_WINDOW(TestGLCanvas::OnEnterWindow) EVT_LEAVE_WINDOW(TestGLCanvas::OnLeaveWindow)
            EVT_LEFT_DOWN(TestGLCanvas::OnLeftDown) EVT_LEFT_UP(TestGLCanvas::OnLeftUp)
                EVT_RIGHT_DOWN(TestGLCanvas::OnRightDown) EVT_RIGHT_UP(TestGLCanvas::OnRightUp)
                    EVT_MOTION(TestGLCanvas::OnMouseMove) EVT_MOUSEWHEEL(TestGLCanvas::OnMouseWheel)
                        EVT_RIGHT_DCLICK(TestGLCanvas::OnRightDoubleClick)
                            EVT_SET_CURSOR(TestGLCanvas::OnSetCursor) EVT_IDLE(TestGLCanvas::OnIdle)
                                EVT_TIMER(15006, TestGLCanvas::OnTimer) wxEND_EVENT_TABLE()

                                    namespace {

    MouseKeys KeysOf(const wxMouseState& state) {
        return MouseKeys{state.ShiftDown(), state.ControlDown(), state.AltDown(),
                         state.LeftIsDown()};
    }

    // How soon after a handled move during a drag the view looks where the pointer is.
    constexpr int PointerCheckMs = 40;

} // namespace

void TestGLCanvas::Send(wxEventType type, const wxString& name, int flag) {
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetString(name);
    event.SetInt(flag);
    ProcessWindowEvent(event);
}

void TestGLCanvas::SendPick(const wxString& name, int flag) { Send(wxEVT_CANVAS_PICK, name, flag); }
void TestGLCanvas::SendPopup(const wxString& name) { Send(wxEVT_CANVAS_POPUP, name, 0); }
void TestGLCanvas::SendAddPoint(int flag) { Send(wxEVT_CANVAS_ADD_POINT, wxString(), flag); }

// Exposures come in bursts (after a load GTK sends two in a row): the frame is drawn once, after
// the events waiting now, for all of them.
void TestGLCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (!m_paintEnabled && !m_uncovered) {
        m_paintMissed = true;
        return;
    }
    if (!std::exchange(m_paintQueued, true))
        CallAfter([this] {
            m_paintQueued = false;
            if (m_paintEnabled || std::exchange(m_uncovered, false))
                Render();
            else
                m_paintMissed = true;
        });
}

void TestGLCanvas::SetPaintEnabled(bool enabled) {
    m_paintEnabled = enabled;
    if (enabled && std::exchange(m_paintMissed, false))
        Refresh(false);
}

// The window system tells of the uncovered part before or after the window that covered it has
// gone: the frame is drawn once the events waiting now are handled, and the next paint draws too.
void TestGLCanvas::RedrawUncovered() {
    m_uncovered = true;
    m_paintMissed = false;
    CallAfter([this] { Render(); });
}

void TestGLCanvas::OnSize(wxSizeEvent& event) {
    event.Skip();
    const wxSize pixels = PixelSize();
    // A window squeezed below ten pixels keeps its last projection.
    if (pixels.x < 10 || pixels.y < 10)
        return;
    m_interaction.SetWindowSize(pixels.x, pixels.y);
    Render();
}

void TestGLCanvas::OnLeaveWindow(wxMouseEvent&) {
    HandlePendingMotion();
    m_interaction.Leave();
}

void TestGLCanvas::OnLeftDown(wxMouseEvent& event) {
    HandlePendingMotion();
    SetFocus();
    m_interaction.LeftDown(event.GetX(), event.GetY(), KeysOf(event));
}

void TestGLCanvas::OnLeftUp(wxMouseEvent& event) {
    HandlePendingMotion();
    m_interaction.LeftUp(event.GetX(), event.GetY(), KeysOf(event));
}

void TestGLCanvas::OnRightDown(wxMouseEvent& event) {
    HandlePendingMotion();
    m_interaction.RightDown(event.GetX(), event.GetY(), KeysOf(event));
}

void TestGLCanvas::OnRightUp(wxMouseEvent&) {
    HandlePendingMotion();
    m_interaction.RightUp();
}

// Moves that piled up in the window system's queue while a frame was drawn wait together; the
// view handles only the latest, once the queue is read. A move with nothing behind it is handled
// at once.
void TestGLCanvas::OnMouseMove(wxMouseEvent& event) {
    const bool first = m_pendingMotion.Add({event.GetX(), event.GetY(), KeysOf(event)});
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop || !loop->Pending())
        HandlePendingMotion();
    else if (first)
        CallAfter(&TestGLCanvas::HandlePendingMotion);
}

void TestGLCanvas::HandlePendingMotion() {
    const std::optional<PendingMotion::Move> move = m_pendingMotion.Take();
    if (!move)
        return;
    m_lastMotion = wxPoint(move->x, move->y);
    m_interaction.Motion(move->x, move->y, move->keys);
    if (m_interaction.IsInteracting())
        m_pointerCheck.StartOnce(PointerCheckMs);
}

// GTK holds the last of a burst of moves back until its next frame or the next input event,
// which may be long in coming while the mouse rests: the dragged point would stay short of the
// pointer. So soon after each move of a drag the view looks where the pointer really is.
void TestGLCanvas::OnPointerCheck(wxTimerEvent&) {
    const wxMouseState state = wxGetMouseState();
    if (!m_interaction.IsInteracting() || !(state.LeftIsDown() || state.RightIsDown()))
        return;
    const wxPoint at = ScreenToClient(state.GetPosition());
    if (at == m_lastMotion)
        return;
    m_pendingMotion.Add({at.x, at.y, KeysOf(state)});
    HandlePendingMotion();
}

void TestGLCanvas::OnMouseWheel(wxMouseEvent& event) {
    HandlePendingMotion();
    m_interaction.Wheel(event.GetWheelRotation());
}

void TestGLCanvas::OnRightDoubleClick(wxMouseEvent& event) {
    HandlePendingMotion();
    m_interaction.RightDoubleClick(event.GetX(), event.GetY(), KeysOf(event));
}

void TestGLCanvas::OnSetCursor(wxSetCursorEvent& event) {
    switch (m_interaction.CursorForMouse()) {
    case CursorShape::UNCHANGED:
        event.Skip();
        return;
    case CursorShape::ARROW:
        event.SetCursor(wxCursor(wxCURSOR_ARROW));
        return;
    case CursorShape::HAND:
        event.SetCursor(wxCursor(wxCURSOR_HAND));
        return;
    case CursorShape::RIGHT_ARROW:
        event.SetCursor(wxCursor(wxCURSOR_RIGHT_ARROW));
        return;
    }
}

void TestGLCanvas::OnIdle(wxIdleEvent& event) {
    if (m_interaction.Idle())
        event.RequestMore();
}

void TestGLCanvas::OnTimer(wxTimerEvent&) { Render(); }
