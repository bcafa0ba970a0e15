// The construction the picking and drawing benchmarks share: free points in a square grid, seen
// by the view's interaction, with the mouse over the point nearest the middle.
#pragma once

#include <cmath>
#include <memory>

#include "document/Konstruktion.h"
#include "objects/KynPoint.h"
#include "view/ViewInteraction.h"

class QuietHost : public ViewHost {
public:
    void Render() override {}
    void RequestRepaint() override {}
    void SendPick(const wxString&, int) override {}
    void SendPopup(const wxString&) override {}
    void SendAddPoint(int) override {}
};

// A square grid of free points facing the camera, which looks along +y onto its middle; with
// lines, a line through each pair of neighbours (the first and second point, the third and fourth,
// and so on).
struct PointGrid {
    Konstruktion document;
    QuietHost host;
    ViewInteraction view{document, host};
    int mouseX = 0;
    int mouseY = 0;

    explicit PointGrid(int count, int width = 800, int height = 600, bool withLines = false) {
        const int side = static_cast<int>(std::ceil(std::sqrt(count)));
        for (int i = 0; i < count; ++i) {
            auto point = std::make_unique<KynPoint>();
            point->SetPosition(osg::Vec3f(i % side - side / 2, 0, i / side - side / 2));
            point->SetName(wxString::Format("P%d", i));
            point->Realize();
            document.AddObject(point.release());
        }
        for (int first = 0; withLines && first + 1 < count; first += 2)
            document.Create(CreationCommand::CreateLineThroughTwoPoints, {first, first + 1});
        view.SetWindowSize(width, height);
        ViewCamera& camera = view.Camera();
        camera.centre = osg::Vec3d();
        camera.azimuth = 0;
        camera.elevation = 0;
        camera.distance = 1.5 * side;
        // The mouse over the point nearest the middle.
        const osg::Vec3d ndc = osg::Vec3d(0, 0, 0) * view.ViewMatrix() * view.ProjectionMatrix();
        mouseX = static_cast<int>(std::lround((ndc.x() + 1) / 2 * width));
        mouseY = static_cast<int>(std::lround(height * (1 - ndc.y()) / 2));
        view.Motion(mouseX, mouseY, {});
    }
};
