// The main frame's side of construction modes: starting a mode from its menu entry or tool, the
// prompt in the status bar and the view, blinking, the object list's rows, and ESC. The
// decisions are the ConstructionModeController's.
#include "app/Hauptfenster.h"

#include <wx/statusbr.h>

#include "app/FrameIds.h"
#include "app/ObjectListView.h"
#include "commands/CommandRecords.h"
#include "terms/KynTerm.h"
#include "view/TestGLCanvas.h"

void Hauptfenster::BeginConstructionMode() { Construction.Begin(); }

void Hauptfenster::ShowConstructionPrompt() { Construction.ShowConstructionPrompt(); }

void Hauptfenster::CancelConstructionMode() {
    // Leaving the picks of a tool bar's preselection empties it and unchecks its box.
    if (Construction.Mode.IsConstructing && Construction.Mode.Code == PreselectionPicksCode) {
        const auto found = ToolbarOfId.find(PreselectingCheckBox);
        if (found != ToolbarOfId.end())
            found->second->ClearPreselection();
        PreselectingCheckBox = 0;
    }
    Construction.Cancel();
}

void Hauptfenster::ExecuteConstruction() { Construction.Dispatch(); }

bool Hauptfenster::StartConstruction(int id) {
    const CommandRecord* record = FindCommandRecord(id);
    if (!record || record->starter.code == NoStarterCode ||
        record->state == CommandStartState::Disabled)
        return false;
    Construction.Start(record->starter);
    return true;
}

void Hauptfenster::OnConstructionStarter(wxCommandEvent& event) {
    StartConstruction(event.GetId());
}

void Hauptfenster::ShowPrompt(const wxString& status, const wxString& view) {
    MainStatusBar->SetStatusText(status, 1);
    if (KynTerm* term = Document.GetPromptTerm()) {
        term->SetTermString(view);
        term->Update();
    }
    Update();
    Refresh();
}

void Hauptfenster::StartBlinking() { BlinkTimer.Start(BlinkPeriodMs); }
void Hauptfenster::StopBlinking() { BlinkTimer.Stop(); }
bool Hauptfenster::IsBlinking() const { return BlinkTimer.IsRunning(); }

bool Hauptfenster::IsRowSelected(int position) const { return ObjectListBox->IsSelected(position); }

void Hauptfenster::SelectRow(int position) {
    if (ListedObject(position))
        ObjectListBox->SetSelection(position);
}

void Hauptfenster::DeselectRow(int position) {
    if (ListedObject(position))
        ObjectListBox->Deselect(position);
}

void Hauptfenster::DeselectAllRows() { ObjectListBox->DeselectAll(); }

void Hauptfenster::AppendRow(const wxString& name) { ObjectListBox->Append(name); }

osg::Vec3f Hauptfenster::PickPoint() const { return Canvas->GetPickPoint(); }
