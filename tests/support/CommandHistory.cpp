// The steps of a command history and the checks after each.
#include "support/CommandHistory.h"

#include "document/Konstruktion.h"
#include "objects/KynLine.h"
#include "objects/KynPoint.h"
#include "terms/KynTerm.h"

namespace {

// Names a user may type that a file or a term cannot take as they stand: tags, blanks at the
// ends, tabs, nothing at all, letters beyond ASCII, a very long one.
const char* const HostileNames[] = {"<Name>Q</Name>",
                                    "</objekte>",
                                    " X",
                                    "X ",
                                    "\tX",
                                    "",
                                    "   ",
                                    "\t",
                                    "A B",
                                    "x<y",
                                    "a&b",
                                    "P",
                                    "M",
                                    "Gruppe0",
                                    "Gr\xc3\xb6\xc3\x9f"
                                    "e",
                                    "\xc3\x84",
                                    "<",
                                    "&lt;"};

// Coordinates of moved points: small ones, and ones near the ends of the float range, whose sums
// and products overflow. Each is written with the six digits a file keeps: a free point at a
// place those digits cannot hold comes back a little elsewhere, and what is built on it too.
const float Coordinates[] = {0, 1, -2, 3.5f, -7, 1e-30f, 1e19f, -1e30f, 3e38f, 3.40282e38f};

// Term texts around the name of an object, or alone.
const struct {
    // CreateTerm joins this, the name of an object and the text after it: for an object named P,
    // the first row gives x(P).
    const char* before;
    const char* after;
    // False for texts that stand alone; no object is then picked for them, and no choice is spent
    // on one.
    bool named;
} TermTexts[] = {{"x(", ")", true}, {"abs(", ")", true}, {"", "*2", true},    {"", "+1", true},
                 {"", "", true},    {"2", "", false},    {"1e39", "", false}, {"0.5", "", false}};

bool IsPoint(KynObject* object) { return dynamic_cast<KynPoint*>(object) != nullptr; }
bool IsFreePoint(KynObject* object) { return IsPoint(object) && object->IsFree(); }
bool IsLine(KynObject* object) { return dynamic_cast<KynLine*>(object) != nullptr; }
bool IsTerm(KynObject* object) { return object->AsTerm() != nullptr; }
bool IsAny(KynObject*) { return true; }

} // namespace

// Uses one value of Next for up to 256 choices and two above that, because a single byte could
// never reach the upper ones: of 300 choices, 256 to 299 would be left out. The count must not be
// 0, as it is the divisor.
size_t ByteChoices::Pick(size_t count) {
    if (count <= 256)
        return Next() % count;
    return (Next() << 8 | Next()) % count;
}

// Each row holds the name used in fault messages, the method, whether Step runs it through Edit,
// and its weight. Creating a free point is not marked as an edit because it calls Edit itself,
// twice. Undo, redo and loading are not marked either, as they keep m_past and m_future in their
// own way.
const CommandHistory::Command CommandHistory::Commands[] = {
    {"create a free point", &CommandHistory::CreatePoint, false, 3},
    {"create a midpoint", &CommandHistory::CreateMidpoint, true, 2},
    {"create a line", &CommandHistory::CreateLine, true, 1},
    {"create a point on a line", &CommandHistory::CreatePointOnLine, true, 1},
    {"create a term", &CommandHistory::CreateTerm, true, 2},
    {"create a group", &CommandHistory::CreateGroup, true, 1},
    {"create a sphere of a term radius", &CommandHistory::CreateSphere, true, 1},
    {"delete", &CommandHistory::Delete, true, 2},
    {"rename", &CommandHistory::Rename, true, 3},
    {"move", &CommandHistory::Move, true, 3},
    {"undo", &CommandHistory::Undo, false, 3},
    {"redo", &CommandHistory::Redo, false, 2},
    {"save and load", &CommandHistory::SaveAndLoad, false, 1},
};

CommandHistory::CommandHistory(Konstruktion& document, ChoiceSource& choices, size_t maxObjects,
                               SaveChecks saveChecks)
    : m_document(document), m_choices(choices), m_maxObjects(maxObjects), m_saveChecks(saveChecks) {
    // The protocol's times would make runs of one history differ.
    m_document.SetClock([] { return wxString("12:00:00"); });
}

// Runs one command picked by weight, then checks the document. Faults the command itself noted
// come first, those of the document check follow, and all get the name of the command in front.
Faults CommandHistory::Step() {
    int total = 0;
    for (const Command& command : Commands)
        total += command.weight;
    // Walks down the table, taking off weights until the choice falls below 0. With the first
    // weights 3 and 2, the choices 0 to 2 create a point; choice 3 becomes 0, moves on, becomes -2
    // and stops at the midpoint.
    int choice = int(Pick(size_t(total)));
    const Command* picked = Commands;
    while ((choice -= picked->weight) >= 0)
        ++picked;
    m_faults.clear();
    // Cleared so that CreatePoint moves only a point made in this very step, not one from an
    // earlier step that may be deleted by now.
    m_created = nullptr;
    if (picked->isEdit)
        Edit(picked->run);
    else
        (this->*picked->run)();
    Faults faults = m_faults;
    // A save and load gets the full check even when the history does not ask for it after every
    // step.
    const bool saves =
        m_saveChecks == SaveChecks::EveryStep || picked->run == &CommandHistory::SaveAndLoad;
    for (const std::string& fault :
         saves ? ConstructionFaults(m_document) : InMemoryFaults(m_document))
        faults.push_back(fault);
    for (std::string& fault : faults)
        fault = std::string("after ") + picked->name + ": " + fault;
    return faults;
}

// Stops at the first step with faults and puts its number, counted from 1, in front of them. It
// also ends early once the choices run out.
Faults CommandHistory::Run(size_t steps) {
    for (size_t step = 0; step < steps && !m_choices.Exhausted(); ++step) {
        Faults faults = Step();
        if (!faults.empty()) {
            faults.insert(faults.begin(), "step " + std::to_string(step + 1));
            return faults;
        }
    }
    // The steps may have been checked in memory only, so the full check runs at least once at the
    // end.
    Faults faults = ConstructionFaults(m_document);
    if (!faults.empty())
        faults.insert(faults.begin(), "at the end");
    return faults;
}

CommandHistory::Texts CommandHistory::Snapshot() const { return TextsOf(m_document); }

// Keeps the last snapshot, so that texts are not built again while nothing has changed. Whatever
// changes the document must reset or replace m_texts. The reference ends with that, which is why
// callers copy the result before they go on.
const CommandHistory::Texts& CommandHistory::Current() {
    if (!m_texts)
        m_texts = Snapshot();
    return *m_texts;
}

// Mostly gives an object that fits, but now and then any object at all, so that commands also meet
// arguments they have to refuse. Callers must therefore not rely on the kind. The result is null
// only for an empty document.
KynObject* CommandHistory::PickObject(bool (*fits)(KynObject*)) {
    const KynObjectList& objects = m_document.GetObjects();
    KynObjectList fitting;
    for (KynObject* object : objects)
        if (fits(object))
            fitting.push_back(object);
    // With nothing fitting, the test ends before Pick, so no choice is spent on it.
    if (fitting.empty() || Pick(8) == 0)
        fitting = objects;
    return fitting.empty() ? nullptr : fitting[Pick(fitting.size())];
}

int CommandHistory::PositionOf(KynObject* object) { return m_document.PositionOf(object); }

float CommandHistory::PickCoordinate() { return Coordinates[Pick(std::size(Coordinates))]; }

// One time in four this copies the name of an object in the document, which makes duplicates.
// Otherwise, one time in eight, it gives a long name, and in the remaining cases one of the
// hostile names. An empty document has no name to copy and goes on to the other two.
wxString CommandHistory::PickName() {
    if (Pick(4) == 0) {
        KynObject* other = PickObject(IsAny);
        if (other)
            return other->GetName();
    }
    // The length runs from 200 to 499.
    if (Pick(8) == 0)
        return wxString(200 + Pick(300), 'L');
    return wxString::FromUTF8(HostileNames[Pick(std::size(HostileNames))]);
}

// Runs a command and keeps m_past in step with the undo stack of the document: one text state for
// each step that a single undo takes back. Whether the command did anything is read from the
// number of undo records.
void CommandHistory::Edit(void (CommandHistory::*edit)()) {
    // Must be a copy, since resetting m_texts below would destroy the texts a reference points to.
    const Texts before = Current();
    const std::vector<UndoEvent>& stack = m_document.GetUndoStack();
    const size_t records = stack.size();
    // A move right after a move of the same points is undone with it, as one drag.
    const bool joinsDrag =
        edit == &CommandHistory::Move && records > 0 && stack.back().type == UndoEvent::POINT_MOVE;
    (this->*edit)();
    m_texts.reset();
    // No new record means the command was refused or did nothing, so there is no step to undo and
    // the steps to redo stay valid.
    if (stack.size() == records)
        return;
    // The record that was on top before the move is compared with the one on top now. If both
    // moved the same points, one undo goes back to before the earlier move, and that state is
    // already in m_past. The index is valid because joinsDrag requires at least one record.
    const bool joined = joinsDrag && stack[records - 1].movedNames == stack.back().movedNames;
    if (!joined)
        m_past.push_back(before);
    // A newly recorded step ends the chance to redo those undone before it.
    m_future.clear();
}

// Creation and move go through Edit one after the other, so each is a step of its own to undo. At
// the object limit m_created stays null and the move is left out.
void CommandHistory::CreatePoint() {
    Edit(&CommandHistory::CreateFreePoint);
    if (m_created)
        Edit(&CommandHistory::MoveCreated);
}

void CommandHistory::CreateFreePoint() {
    if (m_document.GetObjects().size() < m_maxObjects)
        m_created = m_document.CreateFreePoint();
}

void CommandHistory::CreateMidpoint() {
    KynObject* a = PickObject(IsPoint);
    // Now and then the same point twice, which the command refuses.
    KynObject* b = Pick(4) == 0 ? a : PickObject(IsPoint);
    // Testing a is enough: PickObject returns null only for an empty document, and then b is null
    // as well.
    if (a && m_document.GetObjects().size() < m_maxObjects)
        m_document.Create(CreationCommand::CreateMidpoint, {PositionOf(a), PositionOf(b)});
}

void CommandHistory::CreateLine() {
    KynObject* a = PickObject(IsPoint);
    KynObject* b = Pick(4) == 0 ? a : PickObject(IsPoint);
    if (a && m_document.GetObjects().size() < m_maxObjects)
        m_document.Create(CreationCommand::CreateLineThroughTwoPoints,
                          {PositionOf(a), PositionOf(b)});
}

void CommandHistory::CreatePointOnLine() {
    KynObject* line = PickObject(IsLine);
    if (line && m_document.GetObjects().size() < m_maxObjects)
        m_document.Create(CreationCommand::CreatePointOnLine, {PositionOf(line)});
}

void CommandHistory::CreateTerm() {
    const auto& text = TermTexts[Pick(std::size(TermTexts))];
    // In an empty document no object is found and the name is left blank, so the first row gives
    // x() as the term text.
    KynObject* named = text.named ? PickObject(IsAny) : nullptr;
    if (m_document.GetObjects().size() < m_maxObjects)
        m_document.CreateTerm(text.before + (named ? named->GetName() : wxString()) + text.after);
}

void CommandHistory::CreateGroup() {
    const KynObjectList& objects = m_document.GetObjects();
    // Besides keeping the limit, this keeps Pick below from being called with a count of 0.
    if (objects.empty() || objects.size() >= m_maxObjects)
        return;
    // Members picked at random, one of them maybe twice.
    ObjectIndexList members;
    // The number of members, 1 to 3, is drawn once before the loop; only the members are drawn in
    // each round.
    for (size_t count = 1 + Pick(3); members.size() < count;)
        members.push_back(int(Pick(objects.size())));
    m_document.CreateGroup(members);
}

void CommandHistory::CreateSphere() {
    KynObject* centre = PickObject(IsPoint);
    KynObject* radius = PickObject(IsTerm);
    if (centre && m_document.GetObjects().size() < m_maxObjects)
        m_document.Create(CreationCommand::CreateSphereWithRadiusTerm,
                          {PositionOf(centre), PositionOf(radius)});
}

void CommandHistory::Delete() {
    if (KynObject* object = PickObject(IsAny))
        m_document.DeleteObjects({PositionOf(object)}, nullptr, false);
}

// The new name may belong to another object or be the present one, as PickName also copies names
// from the document.
void CommandHistory::Rename() {
    KynObject* object = PickObject(IsAny);
    const wxString name = PickName();
    if (object)
        m_document.RenameObject(object, name, Pick(2) == 0);
}

void CommandHistory::Move() { MovePoint(PickObject(IsFreePoint)); }

// Takes whatever PickObject returned: null, other kinds of object and points that are not free end
// here without a record, which Edit then sees as a command that did nothing.
void CommandHistory::MovePoint(KynObject* object) {
    auto* point = dynamic_cast<KynPoint*>(object);
    if (!point || !point->IsFree())
        return;
    // A drag records every step before it.
    for (size_t step = 0, steps = 1 + Pick(3); step < steps; ++step) {
        m_document.RecordPointMove(point);
        // Three separate initialisers spend the choices in the fixed order x, y, z.
        const float x = PickCoordinate(), y = PickCoordinate(), z = PickCoordinate();
        point->SetPosition({x, y, z});
        // Moving the point alone leaves what is built on it at its old place, and the snapshot
        // would then hold outdated texts.
        point->UpdateDependents();
    }
}

// Takes back one step and compares the texts with those kept before it. If an edit led from state
// T0 to T1, m_past ends with T0: undo must give T0 and puts T1 on m_future, and redo must then
// give T1 and puts T0 back on m_past.
void CommandHistory::Undo() {
    if (m_document.GetUndoStack().empty())
        return;
    Texts before = Current();
    m_document.Undo(m_removed, m_removedItems);
    // Undo does not pass through Edit, so the kept snapshot has to be replaced here.
    m_texts = Snapshot();
    // Steps loaded with the file were made before the history began: their texts are unknown
    // until they are undone.
    if (!m_past.empty()) {
        if (*m_texts != m_past.back())
            m_faults.push_back("undo does not give back the texts before the step: " +
                               FirstChangedObject(m_past.back(), *m_texts));
        m_past.pop_back();
    }
    // The state before the undo is what a redo must bring back.
    m_future.push_back(std::move(before));
}

// Goes by m_future rather than by the document, so it redoes only steps this history has seen
// undone.
void CommandHistory::Redo() {
    if (m_future.empty())
        return;
    Texts before = Current();
    m_document.Redo(m_removed, m_removedItems);
    m_texts = Snapshot();
    if (*m_texts != m_future.back())
        m_faults.push_back("redo does not give back the texts after the step: " +
                           FirstChangedObject(m_future.back(), *m_texts));
    m_future.pop_back();
    m_past.push_back(std::move(before));
}

// Writes the document to text, loads that text into the same document and expects the same texts
// as before. Only the first failure is noted, since after a failed or incomplete load a difference
// in the texts would say nothing new.
void CommandHistory::SaveAndLoad() {
    const wxString saved = m_document.BuildFileText();
    const Texts before = Current();
    const bool loaded = m_document.LoadFileText(saved);
    // Taken even when loading failed, so that the next step starts from what the document now
    // holds.
    m_texts = Snapshot();
    if (!loaded)
        m_faults.push_back("the saved text does not load");
    else if (m_document.LoadedIncomplete())
        m_faults.push_back("the saved text loads as incomplete");
    else if (*m_texts != before)
        m_faults.push_back("loading does not give back the saved texts: " +
                           FirstChangedObject(before, *m_texts));
    // Loading keeps the steps to undo and drops those to redo.
    m_future.clear();
}
