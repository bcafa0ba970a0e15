// TestGLCanvas: construction, drawing, projection, stereo and reading the picture back.
#include <utility>
#include <vector>

#include <osg/GraphicsContext>
#include <wx/dcclient.h>
#include <wx/filename.h>

#include "document/Konstruktion.h"
#include "document/ProgramLauncher.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/ObjectFiles.h"
#include "view/SceneFrame.h"
#include "view/StereoSettings.h"
#include "view/TestGLCanvas.h"

namespace {

const int* CanvasAttributes() {
    static const std::vector<int> attributes = TestGLCanvas::VisualAttributes(
        [](const int* list) { return wxGLCanvas::IsDisplaySupported(list); });
    return attributes.data();
}

// Recorded frames are read back by the picture tool: another user must not place or swap them.
wxString FrameFolder() { return PrivateTempFolder() + "/Animation"; }

} // namespace

std::vector<int> TestGLCanvas::VisualAttributes(const std::function<bool(const int*)>& supported) {
    std::vector<int> attributes{WX_GL_RGBA, WX_GL_DOUBLEBUFFER, WX_GL_DEPTH_SIZE,
                                24,         WX_GL_STEREO,       0};
    if (!supported(attributes.data()))
        attributes.erase(attributes.end() - 2);
    return attributes;
}

TestGLCanvas::TestGLCanvas(Konstruktion& document, wxWindow* parent, wxWindowID id,
                           const wxPoint& position, const wxSize& size, long style,
                           const wxString& name)
    : wxGLCanvas(parent, id, CanvasAttributes(), position, size, style | wxFULL_REPAINT_ON_RESIZE,
                 name),
      m_sceneView(new osgUtil::SceneView), m_document(document),
      m_context(std::make_unique<wxGLContext>(this)), m_interaction(document, *this),
      m_startTick(osg::Timer::instance()->tick()), m_recorder(FrameFolder()), m_timer(this, 15006) {
    m_pointerCheck.Bind(wxEVT_TIMER, &TestGLCanvas::OnPointerCheck, this);
    PrepareSceneView(*m_sceneView, document.GetRootGroup().get());
    const wxSize pixels = PixelSize();
    m_interaction.SetWindowSize(pixels.x, pixels.y);
}

TestGLCanvas::~TestGLCanvas() {
    if (m_document.GetCanvas() == &m_interaction)
        m_document.SetCanvas(nullptr);
    ReleaseGLObjects();
    const unsigned contextId = m_sceneView->getState()->getContextID();
    m_sceneView = nullptr;
    osg::GraphicsContext::decrementContextIDUsageCount(contextId);
}

void TestGLCanvas::ReleaseGLObjects() {
    // A frame closed while another top-level window is shown (the splash, a dialog) is hidden
    // before it is deleted, so this often runs on a hidden window; its context can still be made
    // current as long as the window has its X window. The label font is shared by every view and
    // need not hang in this scene any more: its glyph textures are let go here as well. Once the
    // context number is given back, the next view takes it over, and a texture still holding an
    // object of the old context would be drawn with it.
    if (!GetXWindow() || !SetCurrent(*m_context))
        return;
    osg::State* state = m_sceneView->getState();
    // osgText's built-in font stands in for a text drawn before it is given the label font.
    for (osgText::Font* font : {LabelFont(), osgText::Font::getDefaultFont().get()})
        if (font)
            font->releaseGLObjects(state);
    m_sceneView->releaseAllGLObjects();
    m_sceneView->flushAllDeletedGLObjects();
}

wxSize TestGLCanvas::PixelSize() const {
    const wxSize size = GetClientSize();
    const double scale = GetContentScaleFactor();
    return wxSize(static_cast<int>(size.x * scale), static_cast<int>(size.y * scale));
}

bool TestGLCanvas::Draw() {
    if (!m_context || !IsShownOnScreen() || !SetCurrent(*m_context))
        return false;
    const wxSize pixels = PixelSize();
    if (pixels.x < 1 || pixels.y < 1)
        return false;
    FlushPendingRefresh();
    const FrameClock clock{m_frameCounter++, osg::Timer::instance()->delta_s(
                                                 m_startTick, osg::Timer::instance()->tick())};
    DrawSceneFrame(*m_sceneView, m_interaction, clock, pixels.x, pixels.y);
    return true;
}

// The held frame is left to the window's next paint: the steps held back have mostly queued a
// paint of their own (a relayout does), and drawing here as well would draw the same frame twice.
TestGLCanvas::FrameHold::~FrameHold() {
    if (--m_canvas.m_frameHolds == 0 && std::exchange(m_canvas.m_heldFrameWanted, false))
        m_canvas.Refresh(false);
}

void TestGLCanvas::Render() {
    if (m_frameHolds > 0) {
        m_heldFrameWanted = true;
        return;
    }
    if (!Draw())
        return;
    if (m_recorder.IsRecording()) {
        const wxSize pixels = PixelSize();
        std::vector<unsigned char> rgb(static_cast<size_t>(pixels.x) * pixels.y * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, pixels.x, pixels.y, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        m_recorder.Capture(pixels.x, pixels.y, rgb.data());
    }
    SwapBuffers();
    if (!std::exchange(m_frameShown, true))
        for (std::function<void()>& action : std::exchange(m_afterFirstFrame, {}))
            CallAfter(std::move(action));
}

void TestGLCanvas::CallAfterFirstFrame(std::function<void()> action) {
    if (m_frameShown)
        CallAfter(std::move(action));
    else
        m_afterFirstFrame.push_back(std::move(action));
}

wxImage TestGLCanvas::ReadView() {
    if (!Draw())
        return wxImage();
    const wxSize pixels = PixelSize();
    wxImage image(pixels.x, pixels.y, false);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGB, GL_UNSIGNED_BYTE, image.GetData());
    SwapBuffers();
    // OpenGL's rows run from the bottom up.
    return image.Mirror(false);
}

void TestGLCanvas::SetProjectionMode(int mode) {
    m_interaction.SetProjectionMode(mode == 1   ? ProjectionMode::PARALLEL
                                    : mode == 2 ? ProjectionMode::PARALLEL_2D
                                                : ProjectionMode::PERSPECTIVE);
}

void TestGLCanvas::SetClearColor(const osg::Vec4f& colour) { m_sceneView->setClearColor(colour); }

bool TestGLCanvas::HasStereoVisual() {
    if (!m_context || !IsShownOnScreen() || !SetCurrent(*m_context))
        return false;
    GLboolean stereo = GL_FALSE;
    glGetBooleanv(GL_STEREO, &stereo);
    return stereo == GL_TRUE;
}

void TestGLCanvas::ApplyStereo(bool on) {
    m_sceneView->setDisplaySettings(
        MakeStereoSettings(on, m_stereoMode, GlobalSettings().DoubleValues["EyeSeparation"],
                           HasStereoVisual())
            .get());
}

void TestGLCanvas::SetStereo(bool on) {
    m_stereo = on;
    ApplyStereo(on);
}

void TestGLCanvas::SetStereoMode(int mode) {
    // Choosing a mode shows it at once, except quad buffering, which waits for the stereo switch;
    // the switch itself keeps its state.
    m_stereoMode = mode;
    ApplyStereo(mode != STEREO_QUAD_BUFFER);
}
