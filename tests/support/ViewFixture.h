// A construction document shown by the view's decisions in an 800 by 600 window, with a
// recording stand-in for the window and helpers to build objects and find them on the screen.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "objects/KynLine.h"
#include "objects/KynPoint.h"
#include "support/DocumentFixture.h"
#include "view/ViewInteraction.h"

class RecordingViewHost : public ViewHost {
public:
    void Render() override { ++renders; }
    void RequestRepaint() override { ++repaints; }
    void SendPick(const wxString& name, int flag) override { picks.push_back({name, flag}); }
    void SendPopup(const wxString& name) override { popups.push_back(name); }
    void SendAddPoint(int flag) override { addPoints.push_back(flag); }

    struct Notice {
        wxString name;
        int flag;
    };
    int renders = 0;
    int repaints = 0;
    std::vector<Notice> picks;
    std::vector<wxString> popups;
    std::vector<int> addPoints;
};

struct ViewTest : DocumentTest {
    RecordingViewHost host;
    ViewInteraction view{document, host};

    ViewTest() {
        view.SetWindowSize(800, 600);
        document.SetCanvas(&view);
        // Looking along +y from in front of the origin: x to the right, z up, y into the screen.
        view.Camera().centre = osg::Vec3d();
        view.Camera().azimuth = 0;
        view.Camera().elevation = 0;
        view.Camera().distance = 20;
    }
    ~ViewTest() override { document.SetCanvas(nullptr); }

    KynPoint* AddFreePoint(const wxString& name, osg::Vec3f position) {
        auto point = std::make_unique<KynPoint>();
        point->SetPosition(position);
        return Add(std::move(point), name);
    }

    KynLine* AddLine(const wxString& name, KynPoint* a, KynPoint* b) {
        auto line = std::make_unique<KynLine>();
        line->DefineByTwoPoints(a, b);
        return Add(std::move(line), name);
    }
    // A point bound to the line, at a position on it.
    KynPoint* AddPointOnLine(const wxString& name, KynLine* line, osg::Vec3f position) {
        auto point = std::make_unique<KynPoint>();
        point->SetPosition(position);
        point->DefineOnLine(line);
        return Add(std::move(point), name);
    }

    // The window pixel a world point shows at, rounded.
    struct Pixel {
        int x, y;
    };
    Pixel ScreenOf(const osg::Vec3d& world) const {
        const osg::Vec3d ndc = world * view.ViewMatrix() * view.ProjectionMatrix();
        return {
            static_cast<int>(std::lround((ndc.x() + 1) / 2 * view.GetWidth())),
            static_cast<int>(std::lround(view.GetHeight() - (ndc.y() + 1) / 2 * view.GetHeight()))};
    }
    // The mouse rests over the world point.
    void HoverOver(const osg::Vec3d& world) {
        const Pixel p = ScreenOf(world);
        view.Motion(p.x, p.y, {});
    }
};
