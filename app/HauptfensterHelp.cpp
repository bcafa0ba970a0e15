// Hauptfenster: the help menu and the help key: context help by window, the help book's
// contents and keyword search, the tutorials and the about window.
#include <wx/html/helpctrl.h>

#include "commands/AppPrompter.h"
#include "app/FrameIds.h"
#include "app/Hauptfenster.h"
#include "commands/HelpTables.h"
#include "app/HelpViewer.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/TutoriumWindow.h"
#include "dialogs/WindowPlacement.h"

namespace {

// The id of the window help was asked for, or of the first of its ancestors below the frame that
// has a help page: a control's inner window (a list's item area, say) asks for its control's.
int HelpWindowId(const wxHelpEvent& event, const wxWindow& frame) {
    for (auto* window = wxDynamicCast(event.GetEventObject(), wxWindow); window && window != &frame;
         window = window->GetParent())
        if (!HelpPageFor(window->GetId()).empty())
            return window->GetId();
    return event.GetId();
}

} // namespace

void HtmlHelpViewer::ShowSection(const wxString& name) { m_controller.DisplaySection(name); }
void HtmlHelpViewer::ShowContext(int context) { m_controller.DisplaySection(context); }
void HtmlHelpViewer::ShowContents() { m_controller.DisplayContents(); }

void Hauptfenster::OnHelp(wxHelpEvent& event) {
    Help->ShowSection(HelpPageFor(HelpWindowId(event, *this)));
}

void Hauptfenster::OnHelpContents(wxCommandEvent&) { Help->ShowContents(); }

void Hauptfenster::OnHelpKeyword(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    const std::optional<wxString> word =
        prompter ? prompter->AskText(_("Geben Sie einen Suchbegriff ein:"), _("Stichwortsuche"),
                                     wxEmptyString)
                 : std::nullopt;
    if (word && !word->empty())
        Help->ShowSection(*word);
    else
        Help->ShowContext(StartTopicContext);
}

void Hauptfenster::OnTutorial(wxCommandEvent& event) {
    const TutorialRow* row = FindTutorial(event.GetId());
    if (!row)
        return;
    constexpr int width = 300;
    const bool made = !TutorialWin;
    if (made)
        TutorialWin = new TutoriumWindow(this, TutorialWindowId, _("Tutorium"), wxDefaultPosition,
                                         wxSize(width, width),
                                         wxCAPTION | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT);
    TutorialWin->Paging = TutorialPaging::Start(wxGetTranslation(row->folder), row->lastPage);
    TutorialWin->ShowPage();
    if (made) {
        const wxRect frame = GetRect();
        ShowAt(*TutorialWin, wxRect(frame.GetRight() + 1 - width, frame.GetTop(), width, width));
    } else {
        TutorialWin->Show();
    }
}

void Hauptfenster::OnAbout(wxCommandEvent&) {
    AboutWin->SetPage(Document.GetAboutHtml());
    AboutWin->Show();
}
