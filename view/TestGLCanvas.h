// TestGLCanvas: the 3D view's window. It draws the document's scene with the scene library into
// its OpenGL context and hands every mouse event to the view's decisions (ViewInteraction),
// which call back to draw and to notify the main window.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <osg/Timer>
#include <osg/Vec4f>
#include <osgUtil/SceneView>
#include <wx/glcanvas.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "view/FrameRecorder.h"
#include "view/PendingMotion.h"
#include "view/ViewInteraction.h"

class Konstruktion;

// The view's notifications to its parent, sent synchronously with the view's id and the picked
// object's name.
wxDECLARE_EVENT(wxEVT_CANVAS_PICK, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_CANVAS_POPUP, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_CANVAS_ADD_POINT, wxCommandEvent);

// Where the small GIF of the view goes: "test2.gif" in the user's own data folder (made, open to
// the user alone, when missing).
wxString SmallGifPath();

class TestGLCanvas : public wxGLCanvas, private ViewHost {
public:
    static constexpr int WindowId = 10151;

    TestGLCanvas(Konstruktion& document, wxWindow* parent, wxWindowID id = WindowId,
                 const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxSIMPLE_BORDER, const wxString& name = "TestGLCanvas");
    ~TestGLCanvas() override;

    // Draws one frame and shows it; nothing while the window cannot draw yet. While a FrameHold
    // lives, the frame is only noted.
    void Render() override;

    // Holds the frames back while it lives: the frames asked for meanwhile are drawn as one by the
    // window's next paint once the last hold ends, with the state the view has then.
    class FrameHold {
    public:
        explicit FrameHold(TestGLCanvas& canvas) : m_canvas(canvas) { ++canvas.m_frameHolds; }
        FrameHold(const FrameHold&) = delete;
        FrameHold& operator=(const FrameHold&) = delete;
        ~FrameHold();

    private:
        TestGLCanvas& m_canvas;
    };
    // Runs the action once the window has shown its first frame, after the events waiting then.
    void CallAfterFirstFrame(std::function<void()> action);
    bool HasShownFrame() const { return m_frameShown; }
    // Draws one frame and answers it as a picture, top row first; invalid when nothing could be
    // drawn.
    wxImage ReadView();
    // Puts the view's picture on the clipboard; a failure is reported to the user.
    bool CopyViewToClipboard();
    // Draws the view as a width × height picture in window-sized tiles, the heads-up texts spread
    // over the whole picture, and writes it by the file's extension. False, reported to the user,
    // when nothing could be drawn or written; the view's projections stay as they were.
    bool RenderTiledPicture(const wxString& path, int width, int height);
    // Asks for the picture's width (300 to 5000 pixels, the window's by default) and draws the
    // picture in the window's aspect; false when the user cancels.
    bool SavePicture(const wxString& path);
    // Writes the view's picture into the run's private folder and a GIF of it small enough to
    // send as SmallGifPath(); false, reported to the user, when either cannot be made.
    bool SaveSmallGif();
    // Ends the recording and joins its frames into the chosen animation file; an empty path
    // (cancelled) keeps the frames.
    bool FinishAnimationRecording(const wxString& target);

    ViewInteraction& Interaction() { return m_interaction; }
    Konstruktion& GetDocument() { return m_document; }
    void SetProjectionMode(int mode);
    void SetClearColor(const osg::Vec4f& colour);
    void ViewAll() { m_interaction.ViewAll(); }
    void PickNextCandidate() { m_interaction.PickNextCandidate(); }
    osg::Vec3f GetPickPoint() const { return m_interaction.GetPickPoint(); }
    void SetStereo(bool on);
    void SetStereoMode(int mode);
    int GetStereoMode() const { return m_stereoMode; }
    // Whether the window's pixel format has left and right buffers, as quad buffering needs.
    bool HasStereoVisual();
    // The pixel format every view asks for: double-buffered RGBA with a depth buffer, with left
    // and right buffers for quad-buffer stereo where the display supports such a format.
    static std::vector<int> VisualAttributes(const std::function<bool(const int*)>& supported);
    // The plane and two vectors the 2D mode constructs in; clearing also forgets the work plane.
    void Set2DViewObjects(KynPlane* plane, KynVector* first, KynVector* second) {
        m_interaction.Set2DViewObjects(plane, first, second);
    }
    void Clear2DViewObjects() { m_interaction.Clear2DViewObjects(); }
    FrameRecorder& Recorder() { return m_recorder; }
    osgUtil::SceneView* GetSceneView() const { return m_sceneView.get(); }

    // While the pointer is over a tool bar, paints do not redraw the scene; the frame they asked
    // for is drawn once they redraw again, so nothing a closed window uncovered stays behind.
    void SetPaintEnabled(bool enabled);
    bool IsPaintEnabled() const { return m_paintEnabled; }
    // A window or menu that stood over the view has closed: what it covered is drawn anew, also
    // while the pointer rests on a tool bar.
    void RedrawUncovered();

private:
    // ViewHost.
    void RequestRepaint() override { Refresh(false); }
    void SendPick(const wxString& name, int flag) override;
    void SendPopup(const wxString& name) override;
    void SendAddPoint(int flag) override;
    void Send(wxEventType type, const wxString& name, int flag);

    // Lets go of every object the scene and the label font hold in this view's context.
    void ReleaseGLObjects();
    // Draws into the back buffer; false when there is nothing to draw into.
    bool Draw();
    wxSize PixelSize() const;
    void ApplyStereo(bool on);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}
    // The pointer over the view is over no tool bar, even when a tool bar missed its leave
    // event (the window moved under a resting pointer): paint redraws again.
    void OnEnterWindow(wxMouseEvent&) { SetPaintEnabled(true); }
    void OnLeaveWindow(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    // Hands the latest waiting mouse move to the view; every other mouse event calls it first,
    // so that the view sees the moves and the clicks in their order.
    void HandlePendingMotion();
    // While a button drags, a move the window system holds back is taken from the pointer.
    void OnPointerCheck(wxTimerEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnRightDoubleClick(wxMouseEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnTimer(wxTimerEvent& event);

    osg::ref_ptr<osgUtil::SceneView> m_sceneView;
    Konstruktion& m_document;
    std::unique_ptr<wxGLContext> m_context;
    ViewInteraction m_interaction;
    PendingMotion m_pendingMotion;
    // Where the last move the view handled was, and the timer that looks at the pointer soon
    // after it during a drag.
    wxPoint m_lastMotion;
    wxTimer m_pointerCheck;
    osg::Timer_t m_startTick;
    unsigned m_frameCounter = 0;
    bool m_frameShown = false;
    std::vector<std::function<void()>> m_afterFirstFrame;
    int m_frameHolds = 0;
    bool m_heldFrameWanted = false;
    // A paint's frame is waiting to be drawn.
    bool m_paintQueued = false;
    bool m_paintEnabled = true;
    // A paint came while paints did not redraw.
    bool m_paintMissed = false;
    // A window over the view closed; the next paint redraws even over a tool bar.
    bool m_uncovered = false;
    bool m_stereo = false;
    int m_stereoMode = 1;
    FrameRecorder m_recorder;
    wxTimer m_timer;

    wxDECLARE_EVENT_TABLE();
};
