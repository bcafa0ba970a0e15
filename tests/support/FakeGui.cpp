// Recording GUI stand-ins; each installs itself while it lives.
#include "support/FakeGui.h"

#include <unordered_set>

#include "objects/Globals.h"

namespace {

// Keeps the object tree as numbered rows in memory and plays the user for prompts. Two multimaps
// lead from an owner and from a parent to their rows; they must change together with items, or
// forgetting and deleting would miss rows. The tree and the prompter put themselves into global
// pointers when constructed and clear these when destroyed, so two of a kind should not live at
// once. Prompts take their answers from the front of a queue and fall back to a default when it is
// empty.
template <typename Index, typename Key>
void EraseIndexEntry(Index& index, const Key& key, std::uintptr_t row) {
    const auto [first, last] = index.equal_range(key);
    for (auto entry = first; entry != last; ++entry)
        if (entry->second == row) {
            // The erase invalidates the iterator, so the search has to end here; a row stands at
            // most once under a key.
            index.erase(entry);
            return;
        }
}

} // namespace

FakeObjectTree::FakeObjectTree() {
    TreeItemId hidden = AppendItem(TreeItemId(), "Nicht angezeigt", nullptr);
    objectsRoot = AppendItem(hidden, "Objekte", nullptr);
    auxiliaryRoot = AppendItem(hidden, "Hilfsobjekte", nullptr);
    ObjectTree = this;
    ObjectsRootItem = objectsRoot;
    AuxiliaryRootItem = auxiliaryRoot;
}

FakeObjectTree::~FakeObjectTree() {
    ObjectTree = nullptr;
    ObjectsRootItem = TreeItemId();
    AuxiliaryRootItem = TreeItemId();
}

TreeItemId FakeObjectTree::AppendItem(TreeItemId parent, const wxString& text, KynObject* owner) {
    // Ids only count up, so the id of a deleted row never comes to name another row.
    TreeItemId id{m_nextId++};
    items[id.value] = Item{parent, text, owner};
    if (owner)
        m_rowsByOwner.emplace(owner, id.value);
    m_rowsByParent.emplace(parent.value, id.value);
    return id;
}

// Rows are visited by ascending id, the order they were appended in. An owner with several rows is
// listed once, at its first shown row: hidden is tested before the insert, so a hidden row does
// not use up the owner's place.
std::vector<KynObject*> FakeObjectTree::ShownRowOwners() const {
    std::vector<KynObject*> owners;
    std::unordered_set<KynObject*> listed;
    for (const auto& [id, item] : items)
        if (item.owner && !hidden.count(id) && listed.insert(item.owner).second)
            owners.push_back(item.owner);
    return owners;
}

// Clears the owner from every row it has, not just the given one; the rows themselves stay, with
// their text.
void FakeObjectTree::ForgetRowOwner(TreeItemId item) {
    auto row = items.find(item.value);
    if (row == items.end() || !row->second.owner)
        return;
    const auto [first, last] = m_rowsByOwner.equal_range(row->second.owner);
    for (auto entry = first; entry != last; ++entry) {
        auto owned = items.find(entry->second);
        if (owned != items.end())
            owned->second.owner = nullptr;
    }
    // Erased by iterators, because the loop has already set the owner in the rows to null and it
    // can no longer serve as the key.
    m_rowsByOwner.erase(first, last);
}

// Like the real control, deleting an item deletes the items below it.
void FakeObjectTree::Delete(TreeItemId item) {
    auto row = items.find(item.value);
    if (row == items.end())
        return;
    // The ids are copied first, because each recursive call erases from m_rowsByParent and would
    // invalidate the iterators of this range. The iterator row survives, as erasing from a
    // std::map affects only the erased elements.
    std::vector<std::uintptr_t> below;
    const auto [firstBelow, lastBelow] = m_rowsByParent.equal_range(item.value);
    for (auto entry = firstBelow; entry != lastBelow; ++entry)
        below.push_back(entry->second);
    for (std::uintptr_t id : below)
        Delete(TreeItemId{id});
    // A row without an owner was never entered here, so for it nothing is found. Both keys are
    // read from the row, which is why it is erased last.
    EraseIndexEntry(m_rowsByOwner, row->second.owner, item.value);
    EraseIndexEntry(m_rowsByParent, row->second.parent.value, item.value);
    items.erase(row);
}

wxString FakeObjectTree::GetItemText(TreeItemId item) const {
    auto it = items.find(item.value);
    return it == items.end() ? wxString() : it->second.text;
}

// Unlike GetItemText, which gives an empty text for an unknown item, this throws through at, after
// the call has been counted.
void FakeObjectTree::SetItemText(TreeItemId item, const wxString& text) {
    ++setTextCalls;
    items.at(item.value).text = text;
}

FakePrompter::FakePrompter() { Prompter = this; }
FakePrompter::~FakePrompter() { Prompter = nullptr; }

void FakePrompter::ShowMessage(const wxString& text, const wxString& caption) {
    messages.push_back(text);
    captions.push_back(caption);
}

// Questions are recorded through ShowMessage, so messages and captions grow together; without a
// scripted answer the reply is no.
bool FakePrompter::AskYesNo(const wxString& text, const wxString& caption) {
    ShowMessage(text, caption);
    bool answer = yesNoAnswers.empty() ? false : yesNoAnswers.front();
    if (!yesNoAnswers.empty())
        yesNoAnswers.pop_front();
    return answer;
}

// An empty script accepts the preset value. The limits are ignored, so a scripted number comes
// back even when it is out of range.
long FakePrompter::AskNumber(const wxString& message, const wxString&, const wxString& caption,
                             long value, long, long) {
    ShowMessage(message, caption);
    long answer = numberAnswers.empty() ? value : numberAnswers.front();
    if (!numberAnswers.empty())
        numberAnswers.pop_front();
    return answer;
}

// The caption goes to radiusCaptions alone; messages and captions stay as they are.
RadiusAnswer FakePrompter::AskRadius(const wxString& caption) {
    radiusCaptions.push_back(caption);
    RadiusAnswer answer;
    if (!radiusAnswers.empty()) {
        answer = radiusAnswers.front();
        radiusAnswers.pop_front();
    }
    return answer;
}

int FakePrompter::AskChoice(const wxString& message, const wxString& caption,
                            const std::vector<wxString>& choices) {
    ShowMessage(message, caption);
    offeredChoices.push_back(choices);
    // Without a scripted answer the result is -1, which is no index into the choices.
    int answer = choiceAnswers.empty() ? -1 : choiceAnswers.front();
    if (!choiceAnswers.empty())
        choiceAnswers.pop_front();
    return answer;
}
