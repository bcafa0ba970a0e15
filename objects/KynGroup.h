// KynGroup: existing objects gathered into one, which carries their scene nodes and tree items
// and passes colour and size on to them.
#pragma once

#include "objects/KynObject.h"

class KynGroup : public KynObject {
public:
    KynGroup();

    bool Load(const TagText& text) override;
    wxString Save() override;
    int GetType() const override { return KYN_GROUP; }
    wxString Describe() override;
    void Update() override;
    void Realize() override;
    void SetColor(float r, float g, float b, float a) override;
    void SetSize(float size) override;
    void DetachFromScene(osg::Group* sceneGroup, bool invalidateParents) override;
    void AddToObjectTree() override;
    void RemoveFromObjectTree() override;

protected:
    // A group is never undefined and passes nothing on.
    bool TakeDefinedState(bool, bool) override { return false; }

private:
    // Calls the action on every member, unless a walk over the members is already under way:
    // a group that is its own member, or a member of its member (a damaged file), is walked once.
    template <typename Action> void ForEachMember(Action action);
    // Gives every member the change and updates it, so that it shows the change at once, as a
    // change made to the member itself does.
    template <typename Change> void ChangeMembers(Change change);

    bool m_walkingMembers = false;
    // While the group reads its text, its colour stays its own: each member's text holds the
    // member's colour.
    bool m_readingText = false;
};
