// Reading the view's picture in tests: colours at pixels, where a point of the scene lands on
// the screen, the frames the view draws, and mouse events sent to the view.
#pragma once

#include <cmath>

#include <osg/Camera>
#include <osg/Vec3d>
#include <osg/Vec4f>
#include <wx/image.h>

#include "view/TestGLCanvas.h"

struct Colour {
    int r, g, b;
};

inline Colour At(const wxImage& image, int x, int y) {
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

inline bool Near(Colour a, Colour b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Pixels whose strongest channel is the colour's strongest one, ahead of both others by the
// margin: lit surfaces and lines of the colour, whatever their shade.
inline int CountPixelsOfHue(const wxImage& image, const osg::Vec4f& colour, int margin = 60) {
    const int channel = colour.r() >= colour.g() && colour.r() >= colour.b() ? 0
                        : colour.g() >= colour.b()                           ? 1
                                                                             : 2;
    const unsigned char* data = image.GetData();
    int count = 0;
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i) {
        const int value = data[3 * i + channel];
        const int other1 = data[3 * i + (channel + 1) % 3];
        const int other2 = data[3 * i + (channel + 2) % 3];
        count += value >= other1 + margin && value >= other2 + margin;
    }
    return count;
}

// The window pixel of a point in normalized device coordinates.
inline wxPoint PixelOfDevicePoint(const ViewInteraction& view, const osg::Vec3d& ndc) {
    return wxPoint(static_cast<int>(std::lround((ndc.x() + 1) / 2 * view.GetWidth())),
                   static_cast<int>(std::lround(view.GetHeight() * (1 - ndc.y()) / 2)));
}

// The window pixel the scene point is drawn at.
inline wxPoint PixelOf(TestGLCanvas& canvas, const osg::Vec3d& world) {
    const ViewInteraction& view = canvas.Interaction();
    return PixelOfDevicePoint(view, world * view.ViewMatrix() * view.ProjectionMatrix());
}

// The window pixel the overlay's point (in the overlay camera's coordinates) is drawn at.
inline wxPoint OverlayPixelOf(TestGLCanvas& canvas, const osg::Camera& overlay,
                              const osg::Vec3d& at) {
    return PixelOfDevicePoint(canvas.Interaction(),
                              at * overlay.getViewMatrix() * overlay.getProjectionMatrix());
}

// Counts the frames the view draws while it lives.
class FrameCounter {
public:
    explicit FrameCounter(TestGLCanvas& canvas)
        : m_camera(canvas.GetSceneView()->getCamera()), m_count(new Count) {
        m_camera->setFinalDrawCallback(m_count.get());
    }
    ~FrameCounter() { m_camera->setFinalDrawCallback(nullptr); }
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;

    int Frames() const { return m_count->frames; }
    void Reset() { m_count->frames = 0; }

private:
    struct Count : osg::Camera::DrawCallback {
        mutable int frames = 0;
        void operator()(osg::RenderInfo&) const override { ++frames; }
    };
    osg::ref_ptr<osg::Camera> m_camera;
    osg::ref_ptr<Count> m_count;
};

// A mouse event as the window system sends it, the left button held unless it is released.
inline void SendMouse(TestGLCanvas& canvas, wxEventType type, wxPoint at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetEventObject(&canvas);
    event.SetId(canvas.GetId());
    event.m_leftDown = type != wxEVT_LEFT_UP;
    canvas.ProcessWindowEvent(event);
}

// A drag with the left button: pressed at the pixel, moved by the step so many times, released.
inline void DragMouse(TestGLCanvas& canvas, wxPoint at, wxPoint step, int steps) {
    SendMouse(canvas, wxEVT_MOTION, at);
    SendMouse(canvas, wxEVT_LEFT_DOWN, at);
    for (int i = 0; i < steps; ++i) {
        at += step;
        SendMouse(canvas, wxEVT_MOTION, at);
    }
    SendMouse(canvas, wxEVT_LEFT_UP, at);
}
