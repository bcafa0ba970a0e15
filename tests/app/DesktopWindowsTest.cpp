// The program's windows on a desktop with a window manager, started as a user starts it: where
// they appear, which stands above, how they show their content.
#include <algorithm>
#include <memory>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/popupwin.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include "AppTestEnvironment.h"
#include "app/WxObjectTree.h"
#include "app/WxPrompter.h"
#include "app/myWxToolBar.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/MyHtmlCtrl.h"
#include "dialogs/NewToolbarDialog.h"
#include "dialogs/TutoriumWindow.h"
#include "dialogs/WindowPlacement.h"
#include "objects/Einstellungen.h"
#include "objects/KynObject.h"
#include "support/ScopedGlobal.h"
#include "support/ScratchFiles.h"
#include "support/SourceTree.h"
#include "support/gui/Desktop.h"
#include "support/gui/ModalDialogScript.h"
#include "view/TestGLCanvas.h"

namespace {

struct DesktopStartTest : ::testing::Test {
    WindowManager windowManager;
    TempConfig config;
    ScriptedPrompter prompter;
    std::unique_ptr<Started> started;
    Hauptfenster* frame = nullptr;

    // The program started and its frame maximized by the window manager.
    void SetUp() override {
        config.Get().Write("Sprache", 0L);
        started = std::make_unique<Started>(config.Get(), prompter);
        frame = started->frame;
        RunEventsUntil([&] { return ScreenRectOf(frame->GetTitle()).width >= 1280; });
        RunEventsFor(300);
    }
    // The pointer moved by the display server, as a hand moves it.
    static void PointerTo(wxPoint at) {
        ASSERT_TRUE(
            Xdotool({"mousemove", wxString::Format("%d", at.x), wxString::Format("%d", at.y)}));
    }
    void Menu(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        frame->ProcessWindowEvent(event);
    }
    // The managed window of the title stands centred on the frame on the screen, once the window
    // manager has placed it; the manager's frames around both may sit a pixel or two off the
    // toolkit's guess of them.
    void ExpectCentredOnTheFrame(const wxString& title) {
        const auto offCentre = [&] {
            const wxRect window = ScreenRectOf(title);
            const wxRect outer = ScreenRectOf(frame->GetTitle());
            return window.GetPosition() + window.GetSize() / 2 -
                   (outer.GetPosition() + outer.GetSize() / 2);
        };
        const auto centred = [&] {
            const wxPoint off = offCentre();
            return !ScreenRectOf(title).IsEmpty() && std::abs(off.x) <= 3 && std::abs(off.y) <= 3;
        };
        RunEventsUntil(centred);
        RunEventsFor(300);
        const wxPoint off = offCentre();
        EXPECT_TRUE(centred()) << title << " off by " << off.x << "," << off.y;
    }
    // A click with the right mouse button on the object's row of the tree, brought into view.
    void RightClickTreeRow(const KynObject& object) {
        wxTreeCtrlBase& tree = *frame->ObjectTreeCtrl;
        const wxTreeItemId item = WxObjectTree::ToItem(object.GetTreeItem());
        tree.EnsureVisible(item);
        RunEventsFor(100);
        wxRect row;
        ASSERT_TRUE(tree.GetBoundingRect(item, row, true));
        const wxPoint at = tree.ClientToScreen(row.GetPosition() + wxPoint(5, row.height / 2));
        ASSERT_TRUE(Xdotool({"mousemove", wxString::Format("%d", at.x),
                             wxString::Format("%d", at.y), "click", "3"}));
    }
    // The tool-bar editor opened from the menu, once the window manager has placed it.
    NewToolbarDialog* OpenPlacedToolbarEditor() {
        NewToolbarDialog* editor = OpenToolbarEditor(*frame);
        if (!editor)
            return nullptr;
        const wxString title = editor->GetTitle();
        RunEventsUntil([&] { return ScreenRectOf(title).GetPosition() == editor->GetPosition(); });
        RunEventsFor(300);
        return editor;
    }
};

// Answers the toolkit's own dialog as its button would; the toolkit is looked up in the running
// program, so nothing links or includes it.
void Respond(wxDialog& dialog, int response) {
    using DialogResponse = void (*)(void* dialog, int response);
    static const auto respond =
        reinterpret_cast<DialogResponse>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
    ASSERT_TRUE(respond);
    respond(dialog.GetHandle(), response);
}
void AnswerNo(wxDialog& question) { Respond(question, -9); }
void Accept(wxDialog& chooser) { Respond(chooser, -3); }

} // namespace

TEST_F(DesktopStartTest, TheTutorialStandsAtTheFramesTopRightAndItsPagesScroll) {
    frame->AboutWin->Hide();
    Menu(NavigationTutorialId);
    TutoriumWindow* tutorial = frame->TutorialWin;
    ASSERT_NE(tutorial, nullptr);
    RunEventsUntil([&] { return StackedWindowTitles().size() == 2; });
    RunEventsFor(300);
    const wxRect outer = ScreenRectOf(frame->GetTitle());
    const wxRect placed = ScreenRectOf(tutorial->GetTitle());
    // The toolkit places a maximized frame a pixel off the screen's edge.
    EXPECT_NEAR(placed.GetRight(), outer.GetRight(), 1) << placed.x << "," << placed.y;
    EXPECT_EQ(placed.GetTop(), outer.GetTop());
    EXPECT_EQ(placed.GetSize(), wxSize(300, 300));
    MyHtmlCtrl& page = *tutorial->GetHtml();
    EXPECT_GT(page.GetScrollRange(wxVERTICAL), page.GetScrollThumb(wxVERTICAL));
}

// A window or menu closed over the view leaves no picture of itself there, also while the pointer
// rests on a tool bar, where the view's paints do not redraw.
TEST_F(DesktopStartTest, TheViewRepaintsWhatAClosedWindowUncovered) {
    frame->AboutWin->Hide();
    RunEventsFor(300);
    TestGLCanvas& view = *frame->Canvas;
    PointerTo(frame->MainToolBar->GetScreenRect().GetBottomRight() - wxPoint(5, 5));
    RunEventsUntil([&] { return !view.IsPaintEnabled(); });
    ASSERT_FALSE(view.IsPaintEnabled());

    const wxRect viewOnScreen = view.GetScreenRect();
    wxDialog cover(frame, wxID_ANY, "Deckel");
    cover.SetBackgroundColour(*wxRED);
    ShowAt(cover, wxRect(viewOnScreen.GetPosition() + wxPoint(10, 10), wxSize(300, 200)));
    const wxPoint probe = viewOnScreen.GetPosition() + wxPoint(60, 60);
    RunEventsUntil([&] { return ScreenColour(probe) == *wxRED; });
    ASSERT_EQ(ScreenColour(probe), *wxRED);
    ASSERT_FALSE(view.IsPaintEnabled());
    cover.Hide();
    RunEventsUntil([&] { return ScreenColour(probe) == *wxWHITE; });
    EXPECT_EQ(ScreenColour(probe).GetAsString(wxC2S_HTML_SYNTAX), "#FFFFFF");
    EXPECT_FALSE(view.IsPaintEnabled());
}

TEST_F(DesktopStartTest, TheViewRepaintsWhatAClosedMenuUncovered) {
    frame->AboutWin->Hide();
    RunEventsFor(300);
    TestGLCanvas& view = *frame->Canvas;
    PointerTo(frame->MainToolBar->GetScreenRect().GetBottomRight() - wxPoint(5, 5));
    RunEventsUntil([&] { return !view.IsPaintEnabled(); });
    ASSERT_FALSE(view.IsPaintEnabled());

    // A menu is a window of its own that takes no activation: it drops over the view's corner,
    // goes, and the frame hears that it closed.
    const wxRect viewOnScreen = view.GetScreenRect();
    wxPopupWindow menu(frame);
    menu.SetBackgroundColour(*wxRED);
    menu.SetSize(wxRect(viewOnScreen.GetPosition() - wxPoint(40, 40), wxSize(200, 150)));
    menu.Show();
    const wxPoint probe = viewOnScreen.GetPosition() + wxPoint(30, 30);
    RunEventsUntil([&] { return ScreenColour(probe) == *wxRED; });
    ASSERT_EQ(ScreenColour(probe), *wxRED);
    menu.Hide();
    wxMenuEvent closed(wxEVT_MENU_CLOSE, 0, nullptr);
    frame->ProcessWindowEvent(closed);
    RunEventsUntil([&] { return ScreenColour(probe) == *wxWHITE; });
    EXPECT_EQ(ScreenColour(probe).GetAsString(wxC2S_HTML_SYNTAX), "#FFFFFF");
    EXPECT_FALSE(view.IsPaintEnabled());
}

// Keys pressed on the keyboard reach the program once each: a key that a menu item shows beside
// its label and that the program's own key handler takes runs the command once, not twice.
TEST_F(DesktopStartTest, AKeyBesideAMenuItemRunsItsCommandOnce) {
    frame->AboutWin->Hide();
    const wxPoint inView = frame->Canvas->GetScreenRect().GetPosition() + wxPoint(30, 30);
    ASSERT_TRUE(ClickAt(inView));
    RunEventsUntil([&] { return wxWindow::FindFocus() == frame->Canvas; });
    ASSERT_EQ(wxWindow::FindFocus(), frame->Canvas);

    for (bool running : {true, false}) {
        ASSERT_TRUE(Xdotool({"key", "ctrl+e"}));
        RunEventsUntil([&] { return frame->AnimationTimer.IsRunning() == running; }, 1000);
        RunEventsFor(200);
        EXPECT_EQ(frame->AnimationTimer.IsRunning(), running);
    }

    Konstruktion& document = frame->Document;
    for (int i = 0; i < 3; ++i)
        document.CreateFreePoint();
    ASSERT_TRUE(Xdotool({"key", "ctrl+z"}));
    RunEventsUntil([&] { return document.GetObjects().size() < 3; }, 1000);
    RunEventsFor(200);
    EXPECT_EQ(document.GetObjects().size(), 2u);
    ASSERT_TRUE(Xdotool({"key", "ctrl+r"}));
    RunEventsUntil([&] { return document.GetObjects().size() > 2; }, 1000);
    RunEventsFor(200);
    EXPECT_EQ(document.GetObjects().size(), 3u);
}

// The tool-bar editor stands over the frame, and the question it asks when it is closed with
// unsaved changes over the editor: a click on the frame, which the question blocks, buries
// neither.
TEST_F(DesktopStartTest, AClickOnTheFrameLeavesTheEditorAndItsQuestionAbove) {
    frame->AboutWin->Hide();
    ScratchFolder folder;
    SettingsGuard settings;
    GlobalSettings().StringValues["UserToolbars"] = folder.Path();
    WxPrompter asking;
    ScopedGlobal<UserPrompter*> realQuestions(Prompter, &asking);

    NewToolbarDialog* editor = OpenPlacedToolbarEditor();
    ASSERT_TRUE(editor);
    const wxString editorTitle = editor->GetTitle();
    wxDynamicCast(editor->FindWindow(NewToolbarDialog::NameId), wxTextCtrl)->SetValue("Leiste");

    const wxRect view = frame->Canvas->GetScreenRect();
    const wxPoint besideTheEditor = view.GetBottomRight() - wxPoint(30, 30);
    ASSERT_FALSE(ScreenRectOf(editorTitle).Contains(besideTheEditor));
    std::vector<std::string> stacked;
    ModalDialogScript question([&](wxDialog& asked) {
        RunEventsUntil([] { return StackedWindowTitles().size() == 3; });
        ASSERT_TRUE(ClickAt(besideTheEditor));
        RunEventsFor(500);
        for (const wxString& title : StackedWindowTitles())
            stacked.push_back(title.utf8_string());
        AnswerNo(asked);
    });
    ASSERT_TRUE(
        ClickAt(editor->FindWindow(NewToolbarDialog::CloseId)->GetScreenRect().GetPosition() +
                wxPoint(10, 10)));
    RunEventsUntil([&] { return !stacked.empty(); });

    // Bottom first: the frame, the editor, and the question on top.
    ASSERT_EQ(stacked.size(), 3u);
    EXPECT_EQ(stacked[0], frame->GetTitle().utf8_string());
    EXPECT_EQ(stacked[1], editorTitle.utf8_string());
    EXPECT_EQ(question.titles.size(), 1u);
    editor->Destroy();
}

// The tool-bar menu chosen again brings the open editor, with what was typed in it, back over the
// frame's other windows, whether it was minimized or only covered, instead of a second, empty
// editor over the first.
TEST_F(DesktopStartTest, TheToolbarMenuRaisesTheOpenEditorInsteadOfOpeningAnother) {
    ScratchFolder folder;
    SettingsGuard settings;
    GlobalSettings().StringValues["UserToolbars"] = folder.Path();
    frame->AboutWin->Hide();
    NewToolbarDialog* editor = OpenPlacedToolbarEditor();
    ASSERT_TRUE(editor);
    const wxString editorTitle = editor->GetTitle();
    auto& name = *wxDynamicCast(editor->FindWindow(NewToolbarDialog::NameId), wxTextCtrl);
    name.SetValue("Leiste");

    for (bool minimized : {false, true}) {
        SCOPED_TRACE(minimized ? "minimized" : "covered");
        if (minimized) {
            editor->Iconize(true);
            RunEventsUntil([&] { return editor->IsIconized(); });
        } else {
            frame->AboutWin->Show();
            frame->AboutWin->Raise();
            RunEventsUntil(
                [&] { return StackedWindowTitles().back() == frame->AboutWin->GetTitle(); });
        }
        ASSERT_TRUE(minimized ? editor->IsIconized() : StackedWindowTitles().back() != editorTitle);
        Menu(EditCustomToolbarId);
        RunEventsUntil([&] { return StackedWindowTitles().back() == editorTitle; });
        RunEventsFor(300);
        const std::vector<wxString> stacked = StackedWindowTitles();
        EXPECT_EQ(std::count(stacked.begin(), stacked.end(), editorTitle), 1);
        EXPECT_EQ(stacked.back(), editorTitle);
        EXPECT_FALSE(editor->IsIconized());
        EXPECT_EQ(OpenToolbarEditor(*frame), editor);
        EXPECT_EQ(name.GetValue(), "Leiste");
    }
    editor->Destroy();
}

// "Als Bitmap speichern" in the toolkit's own file chooser: a name typed without an extension,
// with the Windows bitmap filter chosen, is written as a bitmap under that extension, where it
// failed before with the message that the picture could not be saved.
TEST_F(DesktopStartTest, ThePictureChooserGivesANameWithoutExtensionTheChosenFiltersOne) {
    frame->AboutWin->Hide();
    ScratchFolder folder;
    SettingsGuard settings;
    WxPrompter asking;
    ScopedGlobal<UserPrompter*> realQuestions(Prompter, &asking);
    ModalDialogScript user([&](wxDialog& dialog) {
        if (auto* chooser = wxDynamicCast(&dialog, wxFileDialog)) {
            chooser->SetPath(folder.File("bild"));
            chooser->SetFilterIndex(1);
            Accept(*chooser);
            // The chooser checks the typed name's folder before it closes.
            for (int i = 0; i < 400 && chooser->IsModal(); ++i) {
                wxMilliSleep(5);
                wxTheApp->Yield(true);
            }
        } else if (wxDynamicCast(&dialog, wxMessageDialog)) {
            ADD_FAILURE() << wxDynamicCast(&dialog, wxMessageDialog)->GetMessage();
            Respond(dialog, -5);
        } else {
            dialog.EndModal(wxID_OK); // the picture's size as offered
        }
    });
    Menu(SavePictureId);
    RunEventsFor(300);

    EXPECT_EQ(folder.Names(), std::vector<std::string>{"bild.bmp"});
    EXPECT_EQ(ReadBytes(folder.File("bild.bmp")).substr(0, 2), "BM");
}

// The dialogs that live beside the frame open centred on it, chosen from the object tree's popup
// with the mouse: one made with its object and shown only now (a point typed in), and those made
// on the spot.
TEST_F(DesktopStartTest, PropertyDialogsOpenCentredOnTheFrame) {
    frame->AboutWin->Hide();
    const struct {
        const char* file;
        const char* object; // empty for a free point made by its button
        int command;
    } cases[] = {
        {"Animation.kynsave", "", PopupSettingsId},
        {"Wuerfel.kynsave", "P", PopupSettingsId},
        {"Wuerfel.kynsave", "G", PopupColourAndTextureId},
        {"Ortslinie.kynsave", "LOCUS", PopupSettingsId},
        {"Animation.kynsave", "Animation", PopupSettingsId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString::Format("%s %s %d", c.file, c.object, c.command).utf8_string());
        frame->LoadConstructionFile(
            wxString::FromUTF8((ProgramDataDir() / "Beispiele" / c.file).string()));
        Konstruktion& document = frame->Document;
        if (!*c.object)
            Menu(FreePointMenuId);
        KynObject* object = *c.object ? document.GetObject(document.FindObjectIndexByName(c.object))
                                      : document.GetObjects().back();
        ASSERT_TRUE(object);
        // Not the construction's name, which an object may share.
        frame->SetTitle("Zentrik Toplex");
        prompter.popupAnswers = {c.command};
        RightClickTreeRow(*object);
        RunEventsUntil([&] { return prompter.popupAnswers.empty(); });
        ASSERT_TRUE(prompter.popupAnswers.empty());

        ExpectCentredOnTheFrame(object->GetName());
    }
}
