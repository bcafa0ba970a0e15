// The view hosted in a plain frame under a real display, with a point maker and mouse events.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "document/Konstruktion.h"
#include "objects/KynPoint.h"
#include "support/gui/ViewPixels.h"
#include "view/TestGLCanvas.h"

// The view hosted in a plain frame, looking along +y onto the origin: x right, z up.
struct ViewWindowTest : ::testing::Test {
    Konstruktion document;
    wxFrame* frame = nullptr;
    TestGLCanvas* canvas = nullptr;
    std::vector<wxString> picks;
    const Colour background{51, 77, 204};

    ViewWindowTest() {
        frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(400, 300));
        canvas = new TestGLCanvas(document, frame);
        document.SetCanvas(&canvas->Interaction());
        frame->Bind(wxEVT_CANVAS_PICK, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetId(), TestGLCanvas::WindowId);
            picks.push_back(event.GetString());
        });
        frame->Show();
        for (int i = 0; i < 1000 && !canvas->IsShownOnScreen(); ++i)
            wxTheApp->Yield(true);
        wxTheApp->Yield(true);
        canvas->SetClearColor(osg::Vec4f(0.2f, 0.3f, 0.8f, 1));
        ViewCamera& camera = canvas->Interaction().Camera();
        camera.centre = osg::Vec3d();
        camera.azimuth = 0;
        camera.elevation = 0;
        camera.distance = 20;
    }
    ~ViewWindowTest() override {
        // Destroyed at the next idle time, before the document it shows goes.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    KynPoint* AddPoint(const wxString& name, osg::Vec3f position) {
        auto point = std::make_unique<KynPoint>();
        point->SetPosition(position);
        point->SetName(name);
        point->Realize();
        KynPoint* raw = point.release();
        document.AddObject(raw);
        return raw;
    }

    // The midpoint of the two points, as the document makes a dependent point, updated once.
    KynPoint* AddMidpoint(const wxString& name, KynPoint* a, KynPoint* b) {
        auto point = std::make_unique<KynPoint>();
        point->DefineAsMidpoint(a, b);
        a->AddChild(point.get());
        b->AddChild(point.get());
        point->SetName(name);
        point->Realize();
        KynPoint* raw = point.release();
        document.AddObject(raw);
        raw->Update();
        return raw;
    }

    wxPoint PixelOf(const osg::Vec3d& world) { return ::PixelOf(*canvas, world); }
    void Mouse(wxEventType type, wxPoint at) { SendMouse(*canvas, type, at); }
};
