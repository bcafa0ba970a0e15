// KynObject: the virtual base of every construction object. Its operations are implemented by
// topic in KynObject.cpp (life cycle), KynObjectGraph.cpp (links, updates, defined state),
// KynObjectText.cpp (object text), KynObjectScene.cpp (scene pieces, label, texture),
// KynObjectTree.cpp (object tree and visibility) and KynObjectDrag.cpp (dragging whole objects).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <osg/Array>
#include <osg/Drawable>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Group>
#include <osg/LightSource>
#include <osg/Material>
#include <osg/Quat>
#include <osg/ShapeDrawable>
#include <osg/StateSet>
#include <osg/Vec3d>
#include <osg/Vec3f>
#include <osg/Vec4f>
#include <osgText/Text>
#include <wx/string.h>

#include "objects/GuiServices.h"
#include "objects/KynObjectType.h"
#include "objects/ObjectLabel.h"
#include "objects/ObjectListIndex.h"
#include "objects/ObjectState.h"
#include "objects/ObjectTexture.h"
#include "objects/TagFields.h"

class ConstructionDocument;
class KynObject;
class KynLinear;
class KynPoint;
class KynTerm;
class UpdatePlan;

using KynObjectList = std::vector<KynObject*>;
using KynObjectSet = std::set<KynObject*>;
using RenameMap = std::map<wxString, wxString>;

class KynObject {
public:
    KynObject();
    KynObject(const KynObject&) = delete;
    KynObject& operator=(const KynObject&) = delete;

    // The virtual operations every object answers.
    virtual void ApplyRenames(RenameMap renames);
    virtual ~KynObject();
    virtual bool Load(const TagText& text);
    virtual wxString Save();
    // The saved text without the names of the children: what a step that only adds or removes
    // children keeps of the object, the same size however many children it has.
    wxString SaveWithoutChildNames();
    virtual wxString ExportAsList();
    virtual int GetType() const;
    virtual bool IsFree() const;
    virtual bool IsSegment() const;
    virtual wxString Describe();
    virtual void Update();
    virtual void Realize();
    virtual void SetColorVec4(const osg::Vec4f& color);
    virtual void SetColor(float r, float g, float b, float a);
    virtual void SetSize(float size);
    virtual void DetachFromScene(osg::Group* sceneGroup, bool invalidateParents);
    virtual KynTerm* AsTerm();
    virtual KynLinear* AsLinear();
    // The light source this object carries; only lights have one.
    virtual osg::ref_ptr<osg::LightSource> GetLightSource();
    virtual void SetHidden(bool hidden);
    virtual void SetNodeVisible(bool visible);
    virtual void ApplyHidden();
    virtual int GetKind() const;
    virtual void RenameReference(wxString oldName, wxString newName);
    virtual osg::Vec3f GetAnchorPoint();
    virtual osg::Vec3f GetLabelPosition(double dx, double dy, double dz);
    virtual osg::Vec3f GetLabelAnchor(double dx, double dy, double dz);
    virtual void AddToObjectTree();
    virtual void RefreshTreeItemText();
    // The text the object's tree item shows: the base shows the name, marked while the object is
    // undefined; points, lines, planes, terms and sliders show their values.
    virtual wxString TreeItemText() const;
    virtual wxString GetKindName();
    virtual void RemoveFromObjectTree();
    virtual bool IsDrivingParent(KynObject* object);
    virtual void ReleaseSceneGraph();
    // Models move like points but never drive loci.
    virtual bool IsModel() const { return false; }

    // Accessors.
    const wxString& GetName() const { return m_name; }
    KynObjectList GetChildren() const { return m_children; }
    KynObjectList GetParents() const { return m_parents; }
    const KynObjectList& ChildList() const { return m_children; }
    const KynObjectList& ParentList() const { return m_parents; }
    void SetParents(KynObjectList parents);
    osg::ref_ptr<osg::Node> GetSceneNode() const { return m_sceneNode; }
    osg::ref_ptr<osg::Node> GetHudNode() const { return m_hudNode; }
    osg::ref_ptr<osg::Group> GetRootGroup() const { return m_ownGroup; }
    osg::ref_ptr<osg::Node> GetShadowReceiverNode() const;
    osg::ref_ptr<osg::StateSet> GetStateSet() const { return m_stateSet; }
    osg::ref_ptr<osg::Material> GetMaterial() const { return m_material; }
    wxString GetTextureFile() const { return m_texture.file; }
    osg::ref_ptr<osg::Vec2Array> GetTexCoords() const { return m_texture.coords.Array(); }
    // The texture's settings, for the dialogs that edit them.
    ObjectTexture& GetTexture() { return m_texture; }
    void SetLabelString(const wxString& text) { m_label.text = text; }
    wxString GetLabelString() const { return m_label.text; }
    // The label's settings, for the dialogs that edit them; UpdateLabel shows the changes.
    ObjectLabel& GetLabel() { return m_label; }
    void SetPickedDrawable(osg::Drawable* drawable) { m_pickedDrawable = drawable; }
    osg::ref_ptr<osg::Drawable> GetPickedDrawable() const { return m_pickedDrawable; }
    wxString GetTypeName() const { return TypeNameOf(GetType()); }
    osg::Vec4f GetColor() const { return m_color; }
    float GetSize() const { return m_size; }
    TreeItemId GetTreeItem() const { return m_treeItem; }
    // The object's own settings dialog and its colour dialog, each retitled on rename and closed
    // when the object goes.
    void SetEditDialog(PropertyWindow* window) { m_editDialog = window; }
    PropertyWindow* GetEditDialog() const { return m_editDialog; }
    void SetColourDialog(PropertyWindow* window) { m_colourDialog = window; }
    PropertyWindow* GetColourDialog() const { return m_colourDialog; }
    // How a line or plane was entered (0 when built from other objects) and the equation's
    // input texts as typed; the object editor reads and rewrites them.
    int GetConstructedAs() const { return m_constructedAs; }
    void SetConstructedAs(int form) { m_constructedAs = form; }
    const std::vector<wxString>& GetTypicalInputTerms() const { return m_typicalInputTerms; }
    // Kept without white space at either end, as the file gives them back: blanks around a term
    // mean nothing to it.
    void SetTypicalInputTerms(std::vector<wxString> texts);
    // Tells both dialogs the object is going; they close and let go of it.
    void CloseDialogs();
    const std::vector<osg::Vec3f>& GetExportPoints() const {
        CatchUpExportPoints();
        return m_exportPoints;
    }

    // Flags.
    bool IsDefined() const { return m_state->ownDefined && m_state->inheritedDefined; }
    bool IsOwnDefined() const { return m_state->ownDefined; }
    bool IsInheritedDefined() const { return m_state->inheritedDefined; }
    bool IsHidden() const { return m_hidden; }
    bool IsAuxiliary() const { return m_auxiliary; }
    bool IsFinal() const { return m_final; }
    bool IsChanged() const { return m_state->changed; }
    void SetChanged(bool changed) { m_state->changed = changed; }
    bool IsMarkedForDeletion() const { return m_markedForDeletion; }
    bool IsNeeded() const { return m_neededMark; }
    void SetNeeded(bool needed) { m_neededMark = needed; }
    bool IsUnneeded() const { return m_unneeded; }
    void SetUnneeded(bool unneeded) { m_unneeded = unneeded; }
    int GetGivenNumber() const { return m_givenNumber; }
    void SetGivenNumber(int number) { m_givenNumber = number; }
    bool IsBatchMode() const { return m_state->batchMode; }
    void SetBatchFlag(bool batch) { m_state->batchMode = batch; }
    bool IsDriverChanged() const { return m_driverChanged; }
    void SetDriverChanged(bool changed) { m_driverChanged = changed; }
    int GetUpdateCounter() const { return m_state->updateCounter; }
    bool IsVisited() const { return m_visited; }
    void SetVisited(bool visited) { m_visited = visited; }
    bool IsIntersectionTarget() const { return m_intersectionTarget; }
    void SetIntersectionTarget(bool target) { m_intersectionTarget = target; }
    // The cached dependents must be rebuilt: never built, or the document's graph changed since.
    // An object outside any document has no dependents to cache and always answers true.
    bool IsDependentsDirty() const;
    // The cached dependents; empty while they are dirty.
    const KynObjectList& GetDependents() const;

    // The document the object belongs to, null while it belongs to none; see ConstructionDocument.
    ConstructionDocument* GetDocument() const { return m_document; }
    void SetDocument(ConstructionDocument* document);
    // The plan the last update of the dependents ran; null before the first.
    const UpdatePlan* GetUpdatePlan() const { return m_updatePlan.get(); }

    // Links and the dependency graph.
    void AddChild(KynObject* child);
    void AddParent(KynObject* parent);
    void RemoveChild(KynObject* child, bool invalidate);
    void EraseChild(KynObject* child);
    // Drops the parent link and its stored name.
    void RemoveParent(KynObject* parent);
    void InvalidateDependents();
    void CollectDescendants(KynObjectSet& descendants);
    void CollectDescendantsPreorder(KynObjectSet& descendants);
    bool HasDescendant(KynObject* other);
    void UpdateDependents();
    // Gives the object the defined state and spreads it to the descendants (inherited), each
    // through its own TakeDefinedState.
    void SetDefined(bool value, bool inherited);
    void SetOwnDefined(bool value);
    void SetBatchUpdate(bool batch, KynObjectList* list);
    void UpdateBatchList();
    // Marks the object and everything that depends on it; answers those it marked now, itself
    // first (none when it was marked already).
    KynObjectList MarkForDeletion();
    void MarkNeeded();
    void ResetUpdateCounters();
    void ResetSortState();
    bool TakeIfReady(KynObjectList& sorted);
    void ResolveParentLinks(ConstructionDocument& document);
    void ResolveChildLinks(ConstructionDocument& document);
    void SetName(wxString name);
    bool IsUsedByTerm();

    // Stored names of the links.
    void RefreshLinkNames();
    void AddChildNames(std::vector<wxString> names);
    void RemoveChildName(wxString name);
    void SetChildNames(std::vector<wxString> names) { m_childNames = std::move(names); }
    std::vector<wxString> GetChildNames() const { return m_childNames; }
    std::vector<wxString> GetParentNames() const { return m_parentNames; }

    // Dragging a whole object: its movable free points move, everything built on them follows.
    void CollectMovablePoints(KynObjectSet& movable, bool groupMode);
    void RemoveFreeAncestors(KynObjectSet& movable);
    void RotateMovablePoints(const osg::Quat& rotation, const osg::Vec3f& centre,
                             ConstructionDocument& document);
    void TranslateMovablePoints(const osg::Vec3f& translation, ConstructionDocument& document);
    void UpdateAfterPointsMoved(std::vector<KynPoint*> points);

    // Scene pieces, label and texture.
    void CreateLabel();
    // Brings the label up to its settings and the object's place.
    void UpdateLabel();
    // Brings the label to the object's place after an update; in full only when it is to show or
    // hide since the last UpdateLabel.
    void MoveLabel();
    // False when the name is refused (see ObjectTexture::Load); the object keeps its texture.
    bool LoadTexture(wxString name);
    // Makes the light cast the casters' shadow onto this object; answers the shadow structure
    // hung into the own group, or null (nothing built, no texture unit taken) when the light is
    // no light or this object has nothing to receive it.
    osg::ref_ptr<osg::Node> AddProjectiveShadow(osg::Node* casters, KynObject* light);
    // Flat objects scale their texture coordinates by the repeat counts at their next update.
    void SetTextureRepeat(float x, float y) { m_texture.SetRepeat(x, y); }
    // Takes the array itself as the texture coordinates (shared, not copied); the next update
    // lays them on the object.
    void SetTexCoords(osg::Vec2Array* coords) {
        m_texture.coords.Share(coords);
        m_texture.coordsPending = true;
    }

    // Refresh once per frame: updates mark what they changed, and FlushPendingRefresh (the view
    // calls it before it draws) refreshes the marked scene parts and the marked tree rows that the
    // tree shows. A row the tree does not show keeps its mark until RefreshNowShownRows.
    void MarkRowForRefresh();
    void MarkForRefresh();
    // Whether the scene parts wait for the next flush.
    bool IsRefreshPending() const { return m_state->refreshSlot != ObjectState::NoRefreshSlot; }

    // Object tree and visibility.
    TreeItemId GetTreeParentItem();
    void AppendTreeItem(const wxString& text);
    // The next row the object makes for itself goes behind the row given (first under its parent
    // for no item) instead of at the end: an object brought back stands where it stood. No
    // place appends it again.
    void PlaceNextTreeRow(std::optional<TreeItemId> behind) { m_nextTreeRowBehind = behind; }
    void SelectTreeItem();
    void SetAuxiliary(bool auxiliary);
    void SetFinal(bool final);

protected:
    // Takes the defined state for this object alone (flag, node mask, tree row mark); answers
    // whether its children take it too. Loci, groups and terms answer in their own way.
    virtual bool TakeDefinedState(bool value, bool inherited);
    // What a marked object refreshes in its scene subgraph at the next flush.
    virtual void RefreshSceneParts() {}
    // Stores the places of the scene parts that follow the object's state by themselves.
    virtual void SyncScenePlaces() {}
    // Shows the scene node (all bits) or hides it (0); nothing while there is no node.
    void SetSceneNodeShown(bool shown);
    // The common steps of the classes' define-as operations: the kind, the parents in place of
    // the old ones and, unless told otherwise, the changed mark. Child links are the document's
    // to add.
    void Define(int kind, KynObjectList parents, bool marksChanged = true);
    // The parent at index as class T; null when the list is shorter or the parent is of another
    // class, as it may be in a damaged file.
    template <typename T> T* ParentAs(size_t index) const {
        return index < m_parents.size() ? dynamic_cast<T*>(m_parents[index]) : nullptr;
    }
    // Moves the material from the object's state set onto the node's own state set, so that
    // the geometry below carries the colour and the own group only the shared render state.
    void MoveMaterialTo(osg::Node& node);
    // The end the classes' Realize share: the own group becomes the scene node, an object whose
    // first computation is not finite becomes undefined (as its update would make it), and the
    // object gets its tree item and, when the class draws one, its label.
    enum RealizeLabel { WithoutLabel, WithLabel };
    void FinishRealize(RealizeLabel label);
    // Whether the numbers the class computed from its parents are all finite; coordinates near
    // the end of the float range overflow in sums and products. Realize and Update both ask.
    virtual bool HasFiniteResult() const { return true; }
    // The class's own drawing node as a geode; null when it is none or another kind of node.
    osg::Geode* GetShapeGeode() const {
        return m_shapeNode.valid() ? m_shapeNode->asGeode() : nullptr;
    }
    // Where the label stands for the object as it is now, in the frame of the group it hangs in.
    virtual LabelPlace CurrentLabelPlace();
    // The group the label hangs in: the own group, unless the class places it otherwise, in a
    // group that holds the label alone (and is left out of frames while the label hides).
    virtual osg::Group& LabelGroup() { return *OwnGroup(); }
    // The own group, its state set and the material, made the first time anyone needs them
    // (in practice the class's Realize): an object without a scene node keeps none, and takes
    // its colour, texture and name into them once they are made.
    osg::Group* OwnGroup() {
        if (!m_ownGroup.valid())
            MakeOwnScene();
        return m_ownGroup.get();
    }
    osg::StateSet* OwnStateSet() {
        if (!m_stateSet.valid())
            MakeOwnScene();
        return m_stateSet.get();
    }
    osg::Material* OwnMaterial() {
        if (!m_material.valid())
            MakeOwnScene();
        return m_material.get();
    }

    // Position, defined state, batch and changed marks and update count, kept in the state pool.
    ObjectStateHandle m_state;
    ObjectLabel m_label;
    // Whether the label's settings came from an object text (a file, an undo record, a macro),
    // so that building the object's scene keeps them rather than deriving them anew.
    bool m_labelFromText = false;
    ObjectTexture m_texture;
    int m_constructedAs = 0;
    TreeItemId m_treeItem;
    std::optional<TreeItemId> m_nextTreeRowBehind;
    int m_remainingParents = 0;
    int m_kind = 0;
    bool m_notSorted = true;
    wxString m_name;
    std::vector<wxString> m_childNames;
    std::vector<wxString> m_parentNames;
    bool m_savesChildNames = true;
    KynObjectList m_children;
    KynObjectList m_parents;
    // The scene references: the node that carries the class's own drawing (its geode, or the
    // place of a point's marker), the scene node, the shadow receiver, the own group, the
    // material, the overlay node and the drawable the class recolours in its updates. The own
    // group, the material and the state set are null until made (OwnGroup and the like).
    osg::ref_ptr<osg::Node> m_shapeNode;
    osg::ref_ptr<osg::Node> m_sceneNode;
    osg::ref_ptr<osg::Node> m_shadowReceiverNode;
    osg::ref_ptr<osg::Group> m_ownGroup;
    osg::ref_ptr<osg::Material> m_material;
    osg::ref_ptr<osg::Node> m_hudNode;
    osg::ref_ptr<osg::ShapeDrawable> m_shapeDrawable;
    PropertyWindow* m_editDialog = nullptr;
    PropertyWindow* m_colourDialog = nullptr;
    osg::Vec4f m_color{0.5f, 0.5f, 0.5f, 0.5f};
    float m_size = 0.02f;
    bool m_markedForDeletion = false;
    bool m_hidden = false;
    bool m_auxiliary = false;
    bool m_driverChanged = false;
    int m_givenNumber = 0;
    bool m_final = false;
    KynObjectList m_dependents;
    // The dependents compiled for the drag steps; built again when the structure changed.
    std::unique_ptr<UpdatePlan> m_updatePlan;
    KynObjectList* m_batchList = nullptr;
    // The document's graph generation m_dependents was built at; 0: not built since the last
    // invalidation.
    std::uint64_t m_dependentsGeneration = 0;
    osg::ref_ptr<osg::StateSet> m_stateSet;
    bool m_neededMark = false;
    bool m_unneeded = false;
    bool m_visited = false;
    osg::ref_ptr<osg::Drawable> m_pickedDrawable;
    // After updates run by a plan on the states, the export points may lag behind the object's
    // place; they are brought up to it before they are read or the place is changed otherwise.
    mutable std::vector<osg::Vec3f> m_exportPoints;
    void CatchUpExportPoints() const {
        if (m_state->exportPointsBehind) {
            m_state->exportPointsBehind = false;
            TakeExportPoints();
        }
    }
    // The export points of the object's place as the states hold it.
    virtual void TakeExportPoints() const {}
    bool m_intersectionTarget = false;
    std::vector<wxString> m_typicalInputTerms;

private:
    // The marks every object stores, in the order of the object text.
    static const TagField<KynObject> StoredMarks[];
    friend class RefreshQueue;
    friend class UpdatePlan;
    // Takes a deleted object out of the refresh lists.
    void ForgetPendingRefresh();
    // Marks a new place of an object given with its state: while the refresh comes once per
    // frame, it marks the state and does not read the object; the scene parts wait for the flush
    // unless they follow the place by themselves.
    static void MarkPlaceForRefresh(KynObject& object, ObjectState& state);
    // The update plan of the given dependents, compiled first when it is missing or stale (or
    // forced, after the list was collected anew).
    const UpdatePlan& CurrentUpdatePlan(const KynObjectList& dependents, bool listCollected);
    // Makes whichever of the own group, its state set and the material is missing.
    void MakeOwnScene();
    void ApplyColorToMaterial();
    // Whether the object was given a colour, for a material made after it.
    bool m_colorGiven = false;

    void RebuildDependents(const ConstructionDocument& document);

    ConstructionDocument* m_document = nullptr;
    ObjectListIndex m_childIndex;
};

// Refreshes what the updates since the last call marked; the view calls it once before each draw.
void FlushPendingRefresh();
// Refreshes the marked rows among those the tree shows; the tree calls it when it shows other
// rows (scrolling, expanding).
void RefreshNowShownRows();
