// ConstructionModeController: the decisions of construction modes, without a window. A starter
// row sets a mode up; each pick in the view is tested against the current step's kind and
// advances, steps back or finishes it; the dispatcher builds the object from the picks in pick
// order by the code's row; ESC ends the mode. Outside a mode a pick selects. The window behind
// ConstructionModeHost carries the results out.
#pragma once

#include "commands/ConstructionSteps.h"

class ConstructionModeHost;
class Konstruktion;
class KynObject;
struct ConstructionCode;
struct ConstructionStarter;

class ConstructionModeController : public ConstructionSteps {
public:
    ConstructionModeController(Konstruktion& document, ConstructionModeHost& host);

    // The common head of every start: no kinds, prompts or subtype test, constructing at step 0,
    // nothing selected.
    void Begin();
    // The starter procedure for the row: replaces any running mode and shows its first prompt.
    void Start(const ConstructionStarter& starter);
    // A mode made at run time (a macro's inputs, a tool bar's preselection): one step per kind,
    // with its prompt as given.
    void Start(int code, std::vector<int> kinds, std::vector<wxString> prompts);
    // Field 1 shows the current step's prompt, the view the same followed by the hint on ESC.
    void ShowStepPrompt();
    // At a mode's start: field 1 shows the first prompt, the view the current step's prompt
    // with the hint on ESC, and the selection starts blinking.
    void ShowConstructionPrompt();

    // A left click on the named object in the view; `toggle` when Shift or Ctrl was held.
    void Pick(const wxString& name, bool toggle);
    // A click on the object list's row while a mode runs, its rows showing the mode's picks: the
    // same step as a pick in the view, but only by the object's plain type (filter kinds and
    // subtypes are not met from the list).
    void PickListRow(int position);
    // ESC: the mode ends, its prompt goes, and blinking objects show as they are; the selection
    // stays.
    void Cancel();
    // Builds the object of the finished mode from the selection by the mode's code.
    void Dispatch();

    // Whether the object fits the current step's kind and, while tested, its subtype.
    bool StepAccepts(KynObject& object) const;

private:
    // Carries out the step's outcome for the object at the position: rows, prompt, building.
    void FollowStep(Outcome outcome, int position);
    // Runs the code's row on a copy of the selection; the view is drawn again once when it built.
    void Build(const ConstructionCode& row);
    // Appends the new object's name, places it at the click when asked, and updates it.
    void AppendMade(KynObject* made, bool startsAtClick, bool update);

    Konstruktion& m_document;
    ConstructionModeHost& m_host;
};
