// The main frame's macro marks: the selection as the macro's inputs or results, recursions that
// repeat the inputs' types, deleting a recursion, and the description with its help texts.
#include "app/Hauptfenster.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include "commands/AppPrompter.h"
#include "app/FrameIds.h"
#include "dialogs/MakroBeschreibungDialog.h"

void Hauptfenster::OnMarkAsGiven(wxCommandEvent&) {
    Document.MarkAsGiven(Selection);
    RefreshGivenList();
    // The list shows the marking even when it is empty, so that marking nothing is seen to have
    // cleared it; inside a hidden list column nothing shows.
    if (SidePanelRowSizer->IsShown(ListColumnSizer)) {
        ListColumnSizer->Show(GivenLabel, true);
        ListColumnSizer->Show(GivenListBox, true);
        ListColumnSizer->Layout();
    }
    GivenSignature = Selection.Signature();
}

void Hauptfenster::OnMarkAsFinal(wxCommandEvent&) {
    // The document tells the user of each object it refuses, one with children.
    Document.MarkAsFinal(Selection);
}

void Hauptfenster::OnAddRecursion(wxCommandEvent&) {
    if (Selection.Signature() != GivenSignature) {
        ShowUserMessage(
            _("Die Typen der markierten Objekte entsprechen nicht denen der gegebenen Objekte!"));
        return;
    }
    Document.AddRecursion(Selection);
    RefreshRecursionList();
}

void Hauptfenster::OnRecursionListDoubleClick(wxCommandEvent& event) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter ||
        !prompter->AskYesNo(_("Soll diese Rekursion geloescht werden?"), _("Rekursion bearbeiten")))
        return;
    if (event.GetInt() >= 0)
        Document.RemoveRecursion(unsigned(event.GetInt()));
    RefreshRecursionList();
}

void Hauptfenster::OnEditMacroDescription(wxCommandEvent&) {
    MakroBeschreibungDialog dialog(this, MacroDescriptionDialogId, _("Makro BeschreibungDialog"),
                                   wxDefaultPosition, wxSize(400, 300),
                                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    dialog.SetTexts(Document.GetMacroDescription(), Document.GetMacroHelpTexts());
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter || prompter->RunModal(dialog) == wxID_CANCEL)
        return;
    Document.SetMacroHelpTexts(dialog.GetHelpTexts());
    Document.SetMacroDescription(dialog.GetDescription());
}
