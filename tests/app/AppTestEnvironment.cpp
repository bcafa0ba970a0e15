// The application tests' application object, scripted prompter and temporary folders.
#include "AppTestEnvironment.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/menu.h>

#include "app/Language.h"
#include "app/ProgramStart.h"
#include "app/VornixApp.h"
#include "commands/CommandIds.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/NewToolbarDialog.h"
#include "dialogs/RadiusDialog.h"
#include "support/gui/Desktop.h"

namespace {

// Sets up the application for the test run and stands in for the user while tests drive the
// program. A ScriptedPrompter puts itself into the global Prompter, logs what it is asked and
// takes its answers from the front of queues that a test fills beforehand. A used-up queue mostly
// acts as a cancelled question, so a test does not wait for input. The functions at the end resize
// the frame or send it a command, and pump events where the display has to catch up.
class AppGuiEnvironment : public GuiEnvironment {
    wxApp* MakeApp() override { return new VornixApp; }
    void Started() override { AddImageHandlers(); }
    void Ending() override { ReleaseLanguage(); }
};

// The variable exists so that the registration runs during static initialisation, before the tests
// start. The test framework takes ownership of the environment.
const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new AppGuiEnvironment);

} // namespace

// Let only one live at a time: a second would take over the global, and its end would leave the
// global null for the first.
ScriptedPrompter::ScriptedPrompter() { Prompter = this; }

ScriptedPrompter::~ScriptedPrompter() { Prompter = nullptr; }

void ScriptedPrompter::ShowMessage(const wxString& text, const wxString& caption) {
    asked.push_back(caption + "|" + text);
}

bool ScriptedPrompter::AskYesNo(const wxString& text, const wxString& caption) {
    // Logged before the queue is tested, so a question without a scripted answer shows up too.
    asked.push_back(caption + "|" + text);
    if (yesNoAnswers.empty())
        return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

// The limits and the preset value are ignored; a scripted number comes back unchecked.
long ScriptedPrompter::AskNumber(const wxString& message, const wxString&, const wxString& caption,
                                 long, long, long) {
    asked.push_back(caption + "|" + message);
    if (numberAnswers.empty())
        return -1;
    const long answer = numberAnswers.front();
    numberAnswers.pop_front();
    return answer;
}

int ScriptedPrompter::AskChoice(const wxString& message, const wxString& caption,
                                const std::vector<wxString>& choices) {
    asked.push_back(caption + "|" + message);
    // Kept so that a test can inspect what was offered, even when no answer is scripted.
    lastChoices = choices;
    if (choiceAnswers.empty())
        return -1;
    const int answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    return answer;
}

AppPrompter::Answer ScriptedPrompter::AskYesNoCancel(const wxString& text,
                                                     const wxString& caption) {
    asked.push_back(caption + "|" + text);
    if (yesNoCancelAnswers.empty())
        return Cancel;
    const Answer answer = yesNoCancelAnswers.front();
    yesNoCancelAnswers.pop_front();
    return answer;
}

std::optional<wxString> ScriptedPrompter::AskText(const wxString& message, const wxString& caption,
                                                  const wxString&) {
    asked.push_back(caption + "|" + message);
    if (textAnswers.empty())
        return std::nullopt;
    // A scripted nullopt cancels this one question and uses up its entry, so later texts still go
    // to later questions.
    const std::optional<wxString> answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
}

AppPrompter::ChosenFile ScriptedPrompter::PickFile(const wxString& message, const wxString&,
                                                   const wxString&, const wxString&,
                                                   const wxString& wildcard, bool) {
    asked.push_back("file|" + message);
    lastWildcard = wildcard;
    if (fileAnswers.empty())
        return {};
    const wxString answer = fileAnswers.front();
    fileAnswers.pop_front();
    // The same filter row goes with each file until the test changes fileFilter.
    return {answer, fileFilter};
}

wxString ScriptedPrompter::ChooseFolder(const wxString& message) {
    asked.push_back("folder|" + message);
    if (folderAnswers.empty())
        return wxString();
    const wxString answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

wxColour ScriptedPrompter::ChooseColour(wxWindow*, const wxString& caption) {
    asked.push_back("colour|" + caption);
    if (colourAnswers.empty())
        return wxColour();
    const wxColour answer = colourAnswers.front();
    colourAnswers.pop_front();
    return answer;
}

wxFont ScriptedPrompter::ChooseFont(wxWindow*, const wxString& caption) {
    asked.push_back("font|" + caption);
    if (fontAnswers.empty())
        return wxFont();
    const wxFont answer = fontAnswers.front();
    fontAnswers.pop_front();
    return answer;
}

RadiusAnswer ScriptedPrompter::AskRadius(const wxString& caption) {
    asked.push_back("radius|" + caption);
    if (radiusAnswers.empty())
        return runRadiusDialog ? RunRadiusDialog(nullptr, caption) : RadiusAnswer();
    // A queued answer comes before the real dialog, even while runRadiusDialog is set.
    const RadiusAnswer answer = radiusAnswers.front();
    radiusAnswers.pop_front();
    return answer;
}

int ScriptedPrompter::RunModal(wxDialog& dialog) {
    asked.push_back("dialog|" + dialog.GetTitle());
    // Without a script the dialog counts as cancelled and is not shown here.
    return dialogScript ? dialogScript(dialog) : int(wxID_CANCEL);
}

void ScriptedPrompter::ShowPopupMenu(wxWindow& window, wxMenu& menu) {
    asked.push_back("popup|");
    // Brings the items' states up to date first, since the toggle below starts from the current
    // check mark.
    menu.UpdateUI(&window);
    if (popupAnswers.empty())
        return;
    const int id = popupAnswers.front();
    popupAnswers.pop_front();
    wxCommandEvent pick(wxEVT_MENU, id);
    // A real menu flips a check item before it sends its event, and handlers read the new state
    // from that event. An unchecked item is therefore checked and sent with 1.
    if (wxMenuItem* item = menu.FindItem(id); item && item->IsCheckable()) {
        item->Check(!item->IsChecked());
        pick.SetInt(item->IsChecked());
    }
    window.ProcessWindowEvent(pick);
}

void Enlarge(Hauptfenster& frame, wxSize client) {
    frame.SetClientSize(client);
    frame.Layout();
    TestGLCanvas& view = *frame.Canvas;
    // The frame's new size alone is not enough: the view's size on the display may follow later,
    // and pixels counted before then would be wrong.
    RunEventsUntil([&] { return SizeOnDisplay(view) == view.GetClientSize(); });
    wxTheApp->Yield(true);
}

void SizeOnDesktop(Hauptfenster& frame, wxSize client) {
    frame.AboutWin->Hide();
    frame.SetClientSize(client);
    RunEventsUntil([&] { return frame.GetClientSize() == client; });
    // The frame can have its size before its child windows have settled, and no condition here
    // tells when they have.
    RunEventsFor(300);
}

NewToolbarDialog* OpenToolbarEditor(Hauptfenster& frame) {
    wxCommandEvent open(wxEVT_MENU, EditCustomToolbarId);
    frame.ProcessWindowEvent(open);
    // Stays null when the command opened no editor. Without a break in the loop the last match
    // wins, which is the newest, as windows are appended to the list.
    NewToolbarDialog* editor = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<NewToolbarDialog*>(window))
            editor = found;
    return editor;
}
