// A textured plane in a real document for the texture dialogs, pictures written by the test
// itself, and a mouse that drags a handle of a texture coordinate picker.
#pragma once

#include <wx/image.h>

#include "DialogFixture.h"
#include "dialogs/TexCoordPicker.h"
#include "dialogs/rules/TexCoordRules.h"
#include "document/CreationCommand.h"
#include "objects/KynPlane.h"

struct TextureDialogTest : DialogTest {
    ScratchFolder scratch;
    SettingsGuard settings;
    KynPlane* plane = nullptr;

    TextureDialogTest() {
        AddPoint("A", {0, 0, 0});
        AddPoint("B", {1, 0, 0});
        AddPoint("C", {0, 0, 1});
        plane = dynamic_cast<KynPlane*>(
            document.Create(CreationCommand::CreatePlaneThroughThreePoints, {0, 1, 2}));
        document.SetModified(false);
    }

    // A small picture of one colour, written as PNG to the relative path in the scratch folder.
    wxString Picture(const std::string& relative, const wxColour& colour = *wxRED) {
        wxImage image(8, 8);
        image.SetRGB(wxRect(0, 0, 8, 8), colour.Red(), colour.Green(), colour.Blue());
        const wxString path = scratch.File(relative);
        std::filesystem::create_directories(
            std::filesystem::path(path.utf8_string()).parent_path());
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
        return path;
    }

    // The coordinates the plane's polygon is drawn with.
    osg::Vec2f DrawnTexCoord(size_t corner) const {
        auto* drawn = dynamic_cast<osg::Vec2Array*>(plane->GetPolygon()->getTexCoordArray(0));
        return drawn && corner < drawn->size() ? (*drawn)[corner] : osg::Vec2f(-1, -1);
    }

    // Presses the left button on the handle of `from`, moves to `to` and lets go.
    static void Drag(TexCoordPicker& picker, osg::Vec2f from, osg::Vec2f to) {
        const wxSize size = picker.GetClientSize();
        const PanelPixel start = PixelOfTexCoord(from, size.x, size.y);
        // Pixels whose coordinates are exactly `to` on this panel size.
        const PanelPixel end = PixelOfTexCoord(to, size.x, size.y);
        Mouse(picker, wxEVT_LEFT_DOWN, start, true);
        Mouse(picker, wxEVT_MOTION, end, true);
        Mouse(picker, wxEVT_LEFT_UP, end, false);
    }
    static void Mouse(wxWindow& window, wxEventType type, PanelPixel at, bool leftDown) {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(at.x, at.y));
        event.m_leftDown = leftDown;
        event.SetEventObject(&window);
        event.SetId(window.GetId());
        window.ProcessWindowEvent(event);
    }
};
