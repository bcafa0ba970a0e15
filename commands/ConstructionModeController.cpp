// ConstructionModeController: starting a mode, picks, ESC and the prompts.
#include "commands/ConstructionModeController.h"

#include <wx/translation.h>

#include "document/Konstruktion.h"
#include "commands/ConstructionKinds.h"
#include "commands/ConstructionModeHost.h"
#include "commands/ConstructionStarters.h"

// Runs a construction mode on the shared Mode state, while the host carries out what shows in the
// window. A start resets Mode, fills in kinds, prompts and code, and begins the blinking. Each
// pick is judged by StepAccepts or StepExpects, turned into an outcome by TakeStep and carried out
// by FollowStep, which has the host build after the last step. The document and host are held by
// reference and must outlive the controller.
ConstructionModeController::ConstructionModeController(Konstruktion& document,
                                                       ConstructionModeHost& host)
    : m_document(document), m_host(host) {}

// Leaves Mode.Subtypes as it was; an old list does no harm because it is read only while
// CheckSubtypes is true.
void ConstructionModeController::Begin() {
    Mode.ExpectedTypes.clear();
    Mode.CheckSubtypes = false;
    Mode.IsConstructing = true;
    Mode.CurrentStep = 0;
    m_host.DeselectAllRows();
    // The selection follows the rows, so it is synced after they are cleared.
    m_host.SyncSelection();
    Mode.StepPrompts.clear();
}

// Begin must come first, since it would wipe the kinds and prompts set below.
void ConstructionModeController::Start(const ConstructionStarter& starter) {
    Begin();
    Mode.ExpectedTypes = starter.kinds;
    if (!starter.subtypes.empty()) {
        Mode.CheckSubtypes = true;
        Mode.Subtypes = starter.subtypes;
    }
    Mode.Code = starter.code;
    for (const char* prompt : starter.prompts)
        Mode.StepPrompts.push_back(wxGetTranslation(prompt));
    ShowConstructionPrompt();
}

// Sets no subtypes, so its steps test kinds only.
void ConstructionModeController::Start(int code, std::vector<int> kinds,
                                       std::vector<wxString> prompts) {
    Begin();
    Mode.Code = code;
    Mode.ExpectedTypes = std::move(kinds);
    Mode.StepPrompts = std::move(prompts);
    ShowConstructionPrompt();
}

namespace {

// The view's prompt: the step's prompt and how to leave the mode.
wxString WithCancelHint(const wxString& prompt) {
    return prompt + wxGetTranslation(" (Abbruch mit ESC)");
}

} // namespace

void ConstructionModeController::ShowStepPrompt() {
    const wxString prompt = CurrentPrompt();
    m_host.ShowPrompt(prompt, WithCancelHint(prompt));
}

void ConstructionModeController::ShowConstructionPrompt() {
    // The status bar names the mode by its first prompt, the view asks for the current step.
    const wxString first = Mode.StepPrompts.empty() ? wxString() : Mode.StepPrompts.front();
    m_host.ShowPrompt(first, WithCancelHint(CurrentPrompt()));
    m_host.StartBlinking();
}

// A step outside ExpectedTypes accepts nothing, so a mode without kinds takes no pick.
bool ConstructionModeController::StepAccepts(KynObject& object) const {
    const int step = Mode.CurrentStep;
    if (step < 0 || step >= static_cast<int>(Mode.ExpectedTypes.size()))
        return false;
    const int kind = Mode.ExpectedTypes[step];
    if (!KindAccepts(object, kind))
        return false;
    // A subtype list may be shorter than the kinds: with three kinds and two subtypes, step 2 is
    // tested by kind alone.
    if (!Mode.CheckSubtypes || step >= static_cast<int>(Mode.Subtypes.size()))
        return true;
    return SubtypeAccepts(object, kind, Mode.Subtypes[step]);
}

void ConstructionModeController::Pick(const wxString& name, bool toggle) {
    const int position = m_document.FindObjectIndexByName(name);
    KynObject* object = m_document.GetObject(position);
    if (Mode.IsConstructing) {
        if (!object)
            return m_host.SyncSelection();
        const Outcome outcome =
            TakeStep(StepAccepts(*object), object->GetType(), m_host.IsRowSelected(position));
        if (outcome == Outcome::Ignored)
            return; // not even the selection is touched
        // A click in the view on an object picked for no earlier step keeps it picked.
        if (outcome != Outcome::Deselected)
            FollowStep(outcome, position);
    } else {
        // Clearing first means a plain click always ends with the object selected, while a
        // toggling click flips its row and keeps the others. A plain click that names no object
        // just clears the selection.
        if (!toggle)
            m_host.DeselectAllRows();
        if (object) {
            if (m_host.IsRowSelected(position))
                m_host.DeselectRow(position);
            else
                m_host.SelectRow(position);
        }
    }
    m_host.SyncSelection();
}

void ConstructionModeController::PickListRow(int position) {
    KynObject* object = m_document.GetObject(position);
    if (!object)
        return;
    const int type = object->GetType();
    // StepExpects stands in for StepAccepts here, but the outcome is carried out by the same
    // FollowStep as in the view.
    FollowStep(TakeStep(StepExpects(Mode.CurrentStep, type), type, m_host.IsRowSelected(position)),
               position);
}

void ConstructionModeController::FollowStep(Outcome outcome, int position) {
    switch (outcome) {
    case Outcome::Ignored:
        break;
    case Outcome::Deselected:
        m_host.DeselectRow(position);
        break;
    case Outcome::SteppedBack:
        m_host.DeselectRow(position);
        ShowStepPrompt();
        break;
    case Outcome::Advanced:
        m_host.SelectRow(position);
        ShowStepPrompt();
        break;
    case Outcome::Finished:
        m_host.SelectRow(position);
        m_host.ExecuteConstruction();
        // Still constructing after the build means the mode goes on, so the next round starts with
        // no rows selected and its own prompt.
        if (Mode.IsConstructing) {
            m_host.DeselectAllRows();
            ShowStepPrompt();
        }
        break;
    }
}

void ConstructionModeController::Cancel() {
    Mode.IsConstructing = false;
    m_host.ShowPrompt(wxString(), wxString());
    // Without blinking there is no hidden object to bring back, so the redraw is skipped too.
    if (!m_host.IsBlinking())
        return;
    m_host.StopBlinking();
    m_document.RestoreVisibility(m_host.PickedPositions());
    m_host.Render();
}
