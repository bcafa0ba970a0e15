// The application's key handlers: keys no window consumed end here, whichever window had the
// focus. The key table (KeyTable.cpp) decides; this file carries the decision out on the main
// frame and its view.
#include "app/VornixApp.h"

#include <wx/event.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "commands/AppPrompter.h"
#include "commands/KeyTable.h"
#include "commands/ReplaceQuestion.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "view/TestGLCanvas.h"

namespace {

// The window the key was typed in: the one the key event comes from. The framework's idea of the
// focus can still name the frame while a modal dialog takes the keys.
wxWindow* KeyWindow(const wxKeyEvent& event) {
    if (auto* window = wxDynamicCast(event.GetEventObject(), wxWindow))
        return window;
    return wxWindow::FindFocus();
}

FocusOwner FocusOwnerIn(const Hauptfenster& frame, const wxKeyEvent& event) {
    wxWindow* focus = KeyWindow(event);
    if (!focus || wxGetTopLevelParent(focus) != &frame)
        return FocusOwner::Outside;
    return focus == frame.CommandLine ? FocusOwner::CommandLine : FocusOwner::Frame;
}

// A command as the frame's menu or side-panel button sends it, with the modifier as its integer.
void SendCommand(Hauptfenster& frame, wxEventType type, int id, int modifier) {
    wxCommandEvent command(type, id);
    command.SetInt(modifier);
    command.SetEventObject(&frame);
    frame.ProcessWindowEvent(command);
}

void ToggleFullScreen(Hauptfenster& frame) {
    const bool fullScreen = !frame.IsFullScreen();
    frame.SetFullScreenPanels(fullScreen);
    frame.ShowFullScreen(fullScreen, wxFULLSCREEN_ALL);
    // The focus may have been in the side panel, which is hidden now; the view keeps the keys
    // coming, so the same key switches back.
    if (fullScreen)
        frame.Canvas->SetFocus();
}

// The help key asks for help on the focused window, as the framework's help request does where the
// platform sends one for F1; the request travels up to the frame.
void RequestHelp(wxWindow& focus) {
    wxHelpEvent request(wxEVT_HELP, focus.GetId(), wxGetMousePosition(),
                        wxHelpEvent::Origin_Keyboard);
    request.SetEventObject(&focus);
    focus.GetEventHandler()->ProcessEvent(request);
}

// While a menu of the menu bar is open, the keys that reach the program come through the bar; they
// are the menu's (Escape closes it, the arrows move in it), never the program's shortcuts.
bool ForAnOpenMenu(const wxKeyEvent& event) {
    return wxDynamicCast(event.GetEventObject(), wxMenuBar) != nullptr;
}

void FinishRecording(Hauptfenster& frame) {
    frame.StopAnimations();
    AppPrompter* prompter = GetAppPrompter();
    const wxString chosen = prompter
                                ? prompter->ChooseFile(_("Animation speichern"),
                                                       GlobalSettings().StringValues["SavePicture"],
                                                       wxEmptyString, "gif", "*", true)
                                : wxString();
    // No to the replace question is a cancelled choice: the recorded frames stay.
    frame.Canvas->FinishAnimationRecording(MayReplaceFile(chosen) ? chosen : wxString());
}

} // namespace

void VornixApp::OnKeyDown(wxKeyEvent& event) {
    Hauptfenster* frame = MainFrame;
    if (!frame || ForAnOpenMenu(event)) {
        event.Skip();
        return;
    }
    frame->ShiftDown = event.ShiftDown();
    if (event.GetKeyCode() == WXK_F1 && !event.AltDown() && !event.ControlDown() &&
        FocusOwnerIn(*frame, event) != FocusOwner::Outside) {
        RequestHelp(*KeyWindow(event));
        return;
    }
    const KeyDecision decision = DecideKey(event.AltDown(), event.ControlDown(), event.GetKeyCode(),
                                           FocusOwnerIn(*frame, event));
    switch (decision.action) {
    case KeyAction::None:
    case KeyAction::Consume:
        break;
    case KeyAction::WriteStrings:
        frame->WriteStringsFile();
        break;
    case KeyAction::CancelConstruction:
        frame->CancelConstructionMode();
        break;
    case KeyAction::Command:
        SendCommand(*frame, wxEVT_MENU, decision.id, decision.modifier);
        break;
    case KeyAction::YieldThenButton:
        // Only if no other yield runs: a key that arrives while events are being let through
        // must not start a second, nested run.
        wxTheApp->Yield(true);
        SendCommand(*frame, wxEVT_BUTTON, decision.id, decision.modifier);
        break;
    case KeyAction::Button:
        SendCommand(*frame, wxEVT_BUTTON, decision.id, decision.modifier);
        break;
    case KeyAction::CopyView:
        frame->Canvas->CopyViewToClipboard();
        break;
    case KeyAction::SmallGif:
        frame->Canvas->SaveSmallGif();
        break;
    case KeyAction::StartRecording:
        if (event.ShiftDown())
            frame->RestartAnimations();
        frame->Canvas->Recorder().StartAtFirstFrame();
        break;
    case KeyAction::FinishRecording:
        FinishRecording(*frame);
        break;
    case KeyAction::ToggleFullScreen:
        ToggleFullScreen(*frame);
        break;
    case KeyAction::NextCandidate:
        frame->Canvas->PickNextCandidate();
        break;
    case KeyAction::ViewAll:
        frame->Canvas->ViewAll();
        break;
    }
    event.Skip(decision.skip);
}

void VornixApp::OnKeyUp(wxKeyEvent& event) {
    // Before the frame exists, the language question may see the key.
    if (event.GetKeyCode() == WXK_SHIFT && MainFrame)
        MainFrame->ShiftDown = false;
    event.Skip();
}
