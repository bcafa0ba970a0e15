// Recording stand-ins for the GUI services: an object tree kept in memory and a prompter that
// records every message and answers from a script.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "objects/GuiServices.h"

class FakeObjectTree : public ObjectTreeControl {
public:
    struct Item {
        TreeItemId parent;
        wxString text;
        KynObject* owner = nullptr;
    };

    FakeObjectTree();
    ~FakeObjectTree() override;

    TreeItemId AppendItem(TreeItemId parent, const wxString& text, KynObject* owner) override;
    void Delete(TreeItemId item) override;
    wxString GetItemText(TreeItemId item) const override;
    void SetItemText(TreeItemId item, const wxString& text) override;
    void SelectItem(TreeItemId item) override { selected = item; }
    // The owners of the items not in hidden, in item order.
    std::vector<KynObject*> ShownRowOwners() const override;
    void ForgetRowOwner(TreeItemId item) override;

    bool Exists(TreeItemId item) const { return items.count(item.value) > 0; }
    TreeItemId ParentOf(TreeItemId item) const { return items.at(item.value).parent; }

    std::map<std::uintptr_t, Item> items;
    // Rows scrolled out of view.
    std::set<std::uintptr_t> hidden;
    TreeItemId objectsRoot, auxiliaryRoot, selected;
    int setTextCalls = 0;

private:
    std::uintptr_t m_nextId = 1;
    // The rows of each owner and below each row, so that forgetting an owner or deleting a row
    // reads only the rows concerned: long histories leave many rows behind.
    std::unordered_multimap<KynObject*, std::uintptr_t> m_rowsByOwner;
    std::unordered_multimap<std::uintptr_t, std::uintptr_t> m_rowsByParent;
};

class FakePrompter : public UserPrompter {
public:
    FakePrompter();
    ~FakePrompter() override;

    void ShowMessage(const wxString& text, const wxString& caption) override;
    bool AskYesNo(const wxString& text, const wxString& caption) override;
    long AskNumber(const wxString& message, const wxString& prompt, const wxString& caption,
                   long value, long min, long max) override;
    int AskChoice(const wxString& message, const wxString& caption,
                  const std::vector<wxString>& choices) override;
    // Records the caption and answers the next scripted answer, else the preset.
    RadiusAnswer AskRadius(const wxString& caption) override;
    void BeginBusy() override { ++busyDepth, ++busyCount; }
    void EndBusy() override { --busyDepth; }

    std::vector<wxString> messages;
    std::vector<wxString> captions;
    std::deque<bool> yesNoAnswers;
    std::deque<long> numberAnswers;
    std::deque<int> choiceAnswers;
    std::deque<RadiusAnswer> radiusAnswers;
    std::vector<wxString> radiusCaptions;
    std::vector<std::vector<wxString>> offeredChoices;
    int busyDepth = 0;
    int busyCount = 0;
};

// A 3D view that keeps the scene state set the document hands it and answers a set pick point.
class FakeCanvas : public ViewCanvas {
public:
    void SetSceneStateSet(osg::StateSet* stateSet) override { sceneStateSet = stateSet; }
    osg::Vec3f GetPickPoint() const override { return pickPoint; }
    osg::StateSet* sceneStateSet = nullptr;
    osg::Vec3f pickPoint;
};
