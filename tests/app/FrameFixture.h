// A main frame made for each test, with a scripted prompter, the data folder as start directory
// and the frame destroyed afterwards.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/config.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "AppTestEnvironment.h"
#include "app/FrameIds.h"
#include "app/Hauptfenster.h"
#include "app/HelpViewer.h"
#include "app/ObjectListView.h"
#include "dialogs/wxSpinCtrlDbl.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"
#include "support/gui/Desktop.h"
#include "view/TestGLCanvas.h"

// What the frame asks of the help book, in order: "section:name", "context:N" or "contents".
struct HelpRecorder : HelpViewer {
    std::vector<wxString> asked;
    void ShowSection(const wxString& name) override { asked.push_back("section:" + name); }
    void ShowContext(int context) override {
        asked.push_back(wxString::Format("context:%d", context));
    }
    void ShowContents() override { asked.push_back("contents"); }
};

// A dialog's control by id, as the dialog script fills it.
template <typename Control> Control* Find(wxWindow& window, int id) {
    return wxDynamicCast(window.FindWindow(id), Control);
}

// The text fields of an equation dialog in formula order.
inline std::vector<wxTextCtrl*> Fields(wxWindow& dialog) {
    std::vector<wxTextCtrl*> fields;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* field = wxDynamicCast(child, wxTextCtrl))
            fields.push_back(field);
    return fields;
}

// The numbers as one text that tells each exactly.
inline std::string Exact(std::initializer_list<double> numbers) {
    wxString text;
    for (double number : numbers)
        text += wxString::Format(text.empty() ? "%.17g" : " %.17g", number);
    return text.utf8_string();
}

// The real-valued spin control set as its arrows or typed text would set it.
inline void Spin(wxWindow& dialog, int id, double value) {
    auto* control = Find<wxSpinCtrlDbl>(dialog, id);
    control->SetValue(value);
    control->SendSpinEvent();
}

// A press of the dialog's button.
inline void Press(wxWindow& dialog, int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(dialog.FindWindow(id));
    dialog.FindWindow(id)->ProcessWindowEvent(click);
}

struct FrameTest : ::testing::Test {
    ScriptedPrompter prompter;
    HelpRecorder help;
    Hauptfenster* frame = nullptr;
    // The argument vectors the scene viewer was started with; it ends at once.
    std::vector<std::vector<wxString>> viewerRuns;

    void SetUp() override {
        StartDirectory = TestDataFolder();
        PointerToScreenCorner();
        frame = new Hauptfenster(nullptr, MainFrameId, "Hauptfenster");
        frame->Help = &help;
        frame->ViewerStarter = [this](const std::vector<wxString>& arguments,
                                      const ProgramEnd& onEnd) {
            viewerRuns.push_back(arguments);
            onEnd(0);
            return true;
        };
        frame->Show();
    }
    void TearDown() override {
        if (frame && !wxTheApp->IsScheduledForDestruction(frame))
            frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // A free point added as one undoable step, so the construction is modified.
    KynPoint* AddPoint(const wxString& name) {
        frame->Document.BeginUndoStep({}, "Punkt");
        auto* point = new KynPoint;
        point->SetName(name);
        point->Realize();
        frame->Document.AddObject(point);
        frame->Document.FinishCreationUndoStep(point);
        return point;
    }

    // Objects made by the document's commands, each one undo step, and listed: free points, and
    // lines through two of them ("G:P,P2"); the names are those the document gives.
    void Build(std::initializer_list<const char*> entries) {
        Konstruktion& document = frame->Document;
        for (wxString entry : entries) {
            const wxString name = entry.BeforeFirst(':');
            KynObject* object = nullptr;
            if (entry.Contains(":"))
                object = document.Create(
                    CreationCommand::CreateLineThroughTwoPoints,
                    {document.FindObjectIndexByName(entry.AfterFirst(':').BeforeFirst(',')),
                     document.FindObjectIndexByName(entry.AfterLast(','))});
            else
                object = document.CreateFreePoint();
            ASSERT_TRUE(object);
            ASSERT_EQ(object->GetName(), name);
        }
        frame->RefillObjectList();
    }

    // A pick in the view with Shift held: outside a construction mode the object joins the
    // selection (or leaves it), in a mode it is the next step's pick.
    void Pick(const wxString& name) {
        wxCommandEvent event(wxEVT_CANVAS_PICK, ViewId);
        event.SetString(name);
        event.SetInt(1);
        frame->ProcessWindowEvent(event);
    }
    void Select(std::initializer_list<const char*> names) {
        frame->DeselectAll();
        for (const char* name : names)
            Pick(name);
    }

    // Free points at the places, named as given.
    void PlaceFreePoints(std::initializer_list<std::pair<const char*, osg::Vec3f>> points) {
        for (const auto& [name, at] : points) {
            KynPoint* point = frame->Document.CreateFreePoint();
            point->SetPosition(at);
            frame->Document.RenameObject(point, name, false);
        }
    }
    ObjectIndexList Positions(std::initializer_list<const char*> names) {
        ObjectIndexList positions;
        for (const char* name : names)
            positions.push_back(frame->Document.FindObjectIndexByName(name));
        return positions;
    }
    // The object the document's command builds from the named parents, renamed as given.
    void Make(CreationCommand command, std::initializer_list<const char*> parents,
              const char* name) {
        KynObject* made = frame->Document.Create(command, Positions(parents));
        ASSERT_NE(made, nullptr) << name;
        frame->Document.RenameObject(made, name, false);
    }
    // The view looks along +y at the origin from the distance, and draws.
    void LookAtOriginFrom(double distance) {
        ViewCamera& camera = frame->Canvas->Interaction().Camera();
        camera.centre = osg::Vec3d();
        camera.azimuth = 0;
        camera.elevation = 0;
        camera.distance = distance;
        frame->Canvas->Render();
    }
    std::vector<wxString> ListRows() {
        std::vector<wxString> rows;
        for (unsigned row = 0; row < frame->ObjectListBox->GetCount(); ++row)
            rows.push_back(frame->ObjectListBox->GetString(row));
        return rows;
    }
    // The tree's object items, without its two root items.
    size_t TreeItems() {
        return frame->ObjectTreeCtrl->GetChildrenCount(frame->ObjectTreeCtrl->GetRootItem(), true) -
               2;
    }

    // The menu command as the menu bar sends it.
    void Menu(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        frame->ProcessWindowEvent(event);
    }
    // A press of the side panel's button.
    void Button(int id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        frame->ProcessWindowEvent(click);
    }
    // The text typed into the command line and Enter pressed.
    void Enter(const wxString& text) {
        frame->CommandLine->ChangeValue(text);
        wxCommandEvent event(wxEVT_TEXT_ENTER, CommandLineId);
        event.SetEventObject(frame->CommandLine);
        frame->CommandLine->ProcessWindowEvent(event);
        wxTheApp->ProcessPendingEvents();
    }
    // A double click on the object's row of the object list.
    void DoubleClick(const wxString& name) {
        wxCommandEvent event(wxEVT_LISTBOX_DCLICK, ObjectListId);
        event.SetInt(frame->Document.FindObjectIndexByName(name));
        frame->ProcessWindowEvent(event);
    }
    // The view's right click on the object; the popup's choice comes from the prompter's script.
    void Popup(const wxString& name, int choice = 0) {
        if (choice)
            prompter.popupAnswers = {choice};
        wxCommandEvent request(wxEVT_CANVAS_POPUP, ViewId);
        request.SetString(name);
        frame->ProcessWindowEvent(request);
    }

    template <typename Handler> void Command(Handler handler) {
        wxCommandEvent event;
        (frame->*handler)(event);
    }
};

// The frame on a desktop with a window manager, for what the manager decides: where windows go,
// which stands above, how real input arrives.
struct DesktopFrameTest : FrameTest {
    WindowManager windowManager;
};

// A frame whose macro folder holds no macros, so that its menu bar is what the menu lists make.
struct NoMacrosFrameTest : FrameTest {
    void SetUp() override {
        wxConfigBase::Get()->Write("MakroDir", TestDataFolder() + "/keine-Makros");
        FrameTest::SetUp();
    }
    void TearDown() override {
        FrameTest::TearDown();
        wxConfigBase::Get()->DeleteEntry("MakroDir");
    }
};
