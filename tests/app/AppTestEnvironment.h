// The application tests' surroundings: the program's application object for the whole run (see
// support/GuiEnvironment.h), and a prompter that answers from a script.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/colour.h>

#include "app/Hauptfenster.h"
#include "app/ProgramStart.h"
#include "commands/AppPrompter.h"
#include "support/ScratchFiles.h"
#include "support/gui/GuiEnvironment.h"
#include "view/TestGLCanvas.h"

class NewToolbarDialog;

class ScriptedPrompter : public AppPrompter {
public:
    ScriptedPrompter();
    ~ScriptedPrompter() override;

    void ShowMessage(const wxString& text, const wxString& caption) override;
    bool AskYesNo(const wxString& text, const wxString& caption) override;
    long AskNumber(const wxString& message, const wxString& prompt, const wxString& caption,
                   long value, long min, long max) override;
    void BeginBusy() override {}
    void EndBusy() override {}
    // The next scripted radius answer; when they have run out, the real radius dialog while
    // runRadiusDialog is set (for a modal-dialog script to fill), else the preset answer.
    RadiusAnswer AskRadius(const wxString& caption) override;
    int AskChoice(const wxString& message, const wxString& caption,
                  const std::vector<wxString>& choices) override;
    Answer AskYesNoCancel(const wxString& text, const wxString& caption) override;
    std::optional<wxString> AskText(const wxString& message, const wxString& caption,
                                    const wxString& value) override;
    ChosenFile PickFile(const wxString& message, const wxString& folder,
                        const wxString& defaultName, const wxString& extension,
                        const wxString& wildcard, bool save) override;
    wxString ChooseFolder(const wxString& message) override;
    wxColour ChooseColour(wxWindow* parent, const wxString& caption) override;
    wxFont ChooseFont(wxWindow* parent, const wxString& caption) override;
    int RunModal(wxDialog& dialog) override;
    // Updates the menu's items as showing it would, then picks the next item of popupAnswers
    // (a check item toggles), or none when they have run out.
    void ShowPopupMenu(wxWindow& window, wxMenu& menu) override;

    // Every question and message in order, as "caption|text".
    std::vector<wxString> asked;
    std::vector<wxString> lastChoices;
    std::deque<int> choiceAnswers;
    // Yes or No in turn; running out answers No.
    std::deque<bool> yesNoAnswers;
    std::deque<Answer> yesNoCancelAnswers;
    // The numbers entered in turn; running out cancels (-1).
    std::deque<long> numberAnswers;
    std::deque<RadiusAnswer> radiusAnswers;
    bool runRadiusDialog = false;
    // The texts typed in turn; none cancels, as does running out.
    std::deque<std::optional<wxString>> textAnswers;
    // The files chosen in turn; an empty text cancels, as does running out.
    std::deque<wxString> fileAnswers;
    // The row of the wildcard's filter chosen with each file.
    int fileFilter = 0;
    // The wildcard of the last file chooser.
    wxString lastWildcard;
    // The folders chosen in turn; an empty text cancels, as does running out.
    std::deque<wxString> folderAnswers;
    // The colours chosen in turn; an invalid colour cancels, as does running out.
    std::deque<wxColour> colourAnswers;
    // The fonts chosen in turn; an invalid font cancels, as does running out.
    std::deque<wxFont> fontAnswers;
    // The popup menu items picked in turn; running out picks none.
    std::deque<int> popupAnswers;
    // Plays the user's part in a modal dialog and answers how it ended; none cancels.
    std::function<int(wxDialog&)> dialogScript;
};

// Starts the program as if from the data folder; the frame goes when the test ends.
struct Started {
    Hauptfenster* frame;

    Started(wxConfigBase& config, ScriptedPrompter& prompter, std::vector<wxString> arguments = {})
        : Started(StartRequest{TestDataFolder() + "/../build/zentrik", TestDataFolder(),
                               std::move(arguments), wxString()},
                  config, prompter) {}
    Started(const StartRequest& request, wxConfigBase& config, ScriptedPrompter& prompter) {
        frame = StartProgram(request, config, &prompter);
    }
    ~Started() {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    // Runs the events until the view has shown its first frame and the file named at the start
    // has been read, as it is once the window appears.
    Hauptfenster& Shown() {
        RunEventsUntil([this] { return frame->Canvas->HasShownFrame(); });
        wxTheApp->ProcessPendingEvents();
        return *frame;
    }
};

// A view large enough to count pixels in: the frame takes the client size, and the events run
// until the view has its size on the display too, which with a window manager comes later.
void Enlarge(Hauptfenster& frame, wxSize client = wxSize(900, 700));
// The frame without its splash at the client size on a desktop, once the window manager has given
// it that size and its windows have settled.
void SizeOnDesktop(Hauptfenster& frame, wxSize client = wxSize(900, 700));

// Opens a tool-bar editor through the frame's menu command; the editor opened last.
NewToolbarDialog* OpenToolbarEditor(Hauptfenster& frame);
