// Recording GUI stand-ins; each installs itself while it lives.
#include "support/FakeGui.h"

#include <unordered_set>

#include "objects/Globals.h"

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
    TreeItemId id{m_nextId++};
    items[id.value] = Item{parent, text, owner};
    return id;
}

std::vector<KynObject*> FakeObjectTree::ShownRowOwners() const {
    std::vector<KynObject*> owners;
    std::unordered_set<KynObject*> listed;
    for (const auto& [id, item] : items)
        if (item.owner && !hidden.count(id) && listed.insert(item.owner).second)
            owners.push_back(item.owner);
    return owners;
}

void FakeObjectTree::ForgetRowOwner(TreeItemId item) {
    auto row = items.find(item.value);
    if (row == items.end() || !row->second.owner)
        return;
    KynObject* const owner = row->second.owner;
    for (auto& entry : items)
        if (entry.second.owner == owner)
            entry.second.owner = nullptr;
}

// Like the real control, deleting an item deletes the items below it.
void FakeObjectTree::Delete(TreeItemId item) {
    std::vector<std::uintptr_t> below;
    for (const auto& [id, entry] : items)
        if (entry.parent == item)
            below.push_back(id);
    for (std::uintptr_t id : below)
        Delete(TreeItemId{id});
    items.erase(item.value);
}

wxString FakeObjectTree::GetItemText(TreeItemId item) const {
    auto it = items.find(item.value);
    return it == items.end() ? wxString() : it->second.text;
}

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

bool FakePrompter::AskYesNo(const wxString& text, const wxString& caption) {
    ShowMessage(text, caption);
    bool answer = yesNoAnswers.empty() ? false : yesNoAnswers.front();
    if (!yesNoAnswers.empty())
        yesNoAnswers.pop_front();
    return answer;
}

long FakePrompter::AskNumber(const wxString& message, const wxString&, const wxString& caption,
                             long value, long, long) {
    ShowMessage(message, caption);
    long answer = numberAnswers.empty() ? value : numberAnswers.front();
    if (!numberAnswers.empty())
        numberAnswers.pop_front();
    return answer;
}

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
    int answer = choiceAnswers.empty() ? -1 : choiceAnswers.front();
    if (!choiceAnswers.empty())
        choiceAnswers.pop_front();
    return answer;
}
