// A construction mode driven without windows: the creation fixture's document, bound points and a
// term added, and a host that records what the mode shows and keeps the list rows and the pick
// ordered selection the way the main frame does.
#pragma once

#include <set>
#include <vector>

#include "support/CreationFixture.h"
#include "terms/KynTerm.h"
#include "commands/ConstructionModeController.h"
#include "commands/ConstructionModeHost.h"
#include "commands/SelectionBook.h"

// Stands in for the window side of a construction mode. Queries from the controller are answered
// out of the public fields, which a test can also set beforehand, and requests are recorded there
// for it to read afterwards.
class RecordingModeHost : public ConstructionModeHost {
public:
    explicit RecordingModeHost(Konstruktion& document) : m_document(document) {}

    void ShowPrompt(const wxString& shownStatus, const wxString& shownView) override {
        status = shownStatus;
        view = shownView;
    }
    void StartBlinking() override { blinking = true; }
    void StopBlinking() override { blinking = false; }
    bool IsBlinking() const override { return blinking; }
    bool IsRowSelected(int position) const override { return rows.count(position) != 0; }
    // The row methods change rows alone. The selection and its signature keep their old values
    // until SyncSelection runs, so a test that edits rows directly has to sync before it expects
    // either to follow.
    void SelectRow(int position) override { rows.insert(position); }
    void DeselectRow(int position) override { rows.erase(position); }
    void DeselectAllRows() override { rows.clear(); }
    void AppendRow(const wxString& name) override { appended.push_back(name); }
    void SyncSelection() override {
        ++syncs;
        // The merge comes before the loop because the signature is built from the types of the
        // selected objects, in the order selection holds them. The rows come out of a set, so they
        // are passed in ascending order without repeats.
        m_document.RestoreVisibility(MergeSelection(selection, {rows.begin(), rows.end()}));
        std::vector<int> types;
        for (int position : selection)
            types.push_back(m_document.GetObject(position)->GetType());
        signature = SelectionSignatureOf(types);
    }
    const ObjectIndexList& PickedPositions() const override { return selection; }
    std::uint64_t SelectionSignature() const override { return signature; }
    void Render() override { ++renders; }
    osg::Vec3f PickPoint() const override { return pickPoint; }
    void ExecuteConstruction() override {
        // Stores a copy of the picks before dispatching, so the record holds what was selected at
        // the call even if the dispatch changes the selection. Without a dispatcher the call is
        // just recorded.
        executed.push_back(selection);
        if (dispatcher)
            dispatcher->Dispatch();
    }

    // This and the following commands carry nothing out; each appends a copy of the current
    // selection, so the list's length tells how often the command was asked for.
    void ApplyMacroToPicks() override { macroPlayedOn.push_back(selection); }
    void BindPickedPoint() override { boundFrom.push_back(selection); }
    void ReleasePickedPoint() override { releasedFrom.push_back(selection); }
    void StorePickedPreselection() override { preselected.push_back(selection); }
    void RunSelectionCommand(int code) override { selectionCommands.push_back({code, selection}); }
    std::vector<std::pair<int, ObjectIndexList>> selectionCommands;

    ConstructionModeController* dispatcher = nullptr;
    wxString status, view;
    bool blinking = false;
    std::set<int> rows;
    std::vector<wxString> appended;
    int syncs = 0;
    ObjectIndexList selection;
    std::uint64_t signature = 0;
    int renders = 0;
    osg::Vec3f pickPoint;
    std::vector<ObjectIndexList> executed;
    std::vector<ObjectIndexList> macroPlayedOn;
    std::vector<ObjectIndexList> boundFrom, releasedFrom, preselected;

private:
    Konstruktion& m_document;
};

struct ConstructionModeTest : CreationTest {
    // The order of these members matters: modes is built from host, and mode refers into modes.
    // The document comes from the base class and exists before them.
    RecordingModeHost host{document};
    ConstructionModeController modes{document, host};
    ConstructionMode& mode = modes.Mode;

    // Besides the creation fixture's objects: points PL on g, PC on c, PE on e, PS on s and the
    // term T.
    ConstructionModeTest() {
        // Set here because host is built before the controller it has to point to.
        host.dispatcher = &modes;
        Bind(CreationCommand::CreatePointOnLine, "g", "PL");
        Bind(CreationCommand::CreatePointOnCircle, "c", "PC");
        Bind(CreationCommand::CreatePointOnPlane, "e", "PE");
        Bind(CreationCommand::CreatePointOnSphere, "s", "PS");
        document.RenameObject(document.CreateTerm("1+1"), "T", false);
    }

    // The carrier is looked up by name, so it must already be in the document. The new object is
    // renamed so that tests can pick it by a short name.
    void Bind(CreationCommand command, const char* carrier, const char* name) {
        document.RenameObject(Create(command, {carrier}), name, false);
    }
    // Answers the present position in the object list; look it up again after adding or deleting
    // objects.
    int At(const char* name) { return document.FindObjectIndexByName(name); }
    ObjectIndexList At(std::initializer_list<const char*> names) { return Positions(names); }
    void Pick(const char* name, bool toggle = false) { modes.Pick(name, toggle); }
    size_t Count() const { return document.GetObjects().size(); }
};
