// Command histories on a construction document, step by step as a user makes them: creating free
// points, midpoints, lines, points on lines, terms naming objects, groups and spheres of a term
// radius; deleting; renaming to hostile names; moving free points, far ones too; undoing, redoing,
// saving and loading. After every step the construction keeps the rules of ConstructionChecks.h,
// each undo and redo gives back exactly the object texts from before, and loading gives back the
// texts that were saved. The core tests draw the choices from a random generator, the fuzz target
// from its input's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <wx/string.h>

#include "document/ObjectIndexList.h"
#include "objects/GuiServices.h"
#include "support/ConstructionChecks.h"

class Konstruktion;
class KynObject;

// Where the history's choices come from.
class ChoiceSource {
public:
    virtual ~ChoiceSource() = default;
    // A number below count, which is at least 1.
    virtual size_t Pick(size_t count) = 0;
    // Whether the source has run out; a history stops there.
    virtual bool Exhausted() const { return false; }
};

class RandomChoices final : public ChoiceSource {
public:
    explicit RandomChoices(unsigned seed) : m_random(seed) {}
    size_t Pick(size_t count) override {
        return std::uniform_int_distribution<size_t>(0, count - 1)(m_random);
    }

private:
    std::mt19937 m_random;
};

// The bytes of an input, which must outlive it, one per choice (two for more than 256 ways); 0
// once they are used up.
class ByteChoices final : public ChoiceSource {
public:
    explicit ByteChoices(const std::string& bytes) : m_bytes(bytes) {}
    size_t Pick(size_t count) override;
    bool Exhausted() const override { return m_next >= m_bytes.size(); }

private:
    unsigned Next() { return m_next < m_bytes.size() ? uint8_t(m_bytes[m_next++]) : 0; }
    const std::string& m_bytes;
    size_t m_next = 0;
};

class CommandHistory {
public:
    // When the whole construction is saved, loaded into a fresh document and saved again: after
    // every step, or only after saving and loading and at the end of a run, the other rules
    // still checked after every step. Saving the construction and its undo records costs most
    // of a step, so the fuzz target saves less often and tries more histories.
    enum class SaveChecks { EveryStep, AtSaveAndEnd };

    // No step creates an object once the construction holds maxObjects.
    CommandHistory(Konstruktion& document, ChoiceSource& choices, size_t maxObjects = 24,
                   SaveChecks saveChecks = SaveChecks::EveryStep);

    // Runs one step the source picks and checks the construction after it; answers the faults,
    // each naming the step.
    Faults Step();
    // Up to `steps` steps, until the first fault or until the source runs out; then the whole
    // construction is checked once more.
    Faults Run(size_t steps);

    // One kind of step, whether it is an edit that records an undo step, and how often the
    // source picks it.
    struct Command {
        const char* name;
        void (CommandHistory::*run)();
        bool isEdit;
        int weight;
    };

private:
    using Texts = std::map<wxString, wxString>;
    Texts Snapshot() const;
    // The texts after the last step, taken when first asked for.
    const Texts& Current();

    size_t Pick(size_t count) { return m_choices.Pick(count); }
    // An object that fits, now and then any object, so that commands meet wrong parents; null
    // when the construction holds none.
    KynObject* PickObject(bool (*fits)(KynObject*));
    int PositionOf(KynObject* object);
    float PickCoordinate();
    wxString PickName();

    // Runs the edit and keeps the texts before it for undo, unless it recorded nothing or joined
    // the drag before it.
    void Edit(void (CommandHistory::*edit)());
    void CreatePoint();
    void CreateFreePoint();
    void CreateMidpoint();
    void CreateLine();
    void CreatePointOnLine();
    void CreateTerm();
    void CreateGroup();
    void CreateSphere();
    void Delete();
    void Rename();
    void Move();
    void MovePoint(KynObject* point);
    void MoveCreated() { MovePoint(m_created); }
    void Undo();
    void Redo();
    void SaveAndLoad();

    static const Command Commands[];

    Konstruktion& m_document;
    ChoiceSource& m_choices;
    size_t m_maxObjects;
    SaveChecks m_saveChecks;
    // The texts before each step the undo stack holds, and before each one the redo stack holds.
    std::vector<Texts> m_past, m_future;
    ObjectIndexList m_removed;
    std::vector<TreeItemId> m_removedItems;
    std::optional<Texts> m_texts;
    // The free point the step made.
    KynObject* m_created = nullptr;
    // Faults of the running step beyond the construction's rules.
    Faults m_faults;
};
