// Konstruktion: the construction document. It owns every construction object in one list kept in
// construction order, the scene graph the 3D view draws and the two heads-up texts. Members,
// life cycle and New in Konstruktion.cpp; lookups and changes of the list in
// KonstruktionObjects.cpp; names in KonstruktionNames.cpp; construction order and duplicates in
// KonstruktionOrder.cpp; the coordinate system in KonstruktionAxes.cpp; undoable edits and the
// construction protocol in KonstruktionEdits.cpp; deleting objects in KonstruktionDelete.cpp;
// the creation commands in KonstruktionCreate.cpp, by the table in CreationRows.cpp; the undo
// record in UndoEvent.h; the construction file in KonstruktionFile.cpp; the pictures and models
// it names in KonstruktionNamedFiles.cpp; linking objects rebuilt from their texts in
// KonstruktionLinks.cpp; undo and redo in KonstruktionUndo.cpp and UndoEventApply.cpp;
// document-wide marks, visibility and animation steps in KonstruktionMarks.cpp, colours and sizes
// from a file's settings, global shadows and the scene's optimisation in
// KonstruktionAppearance.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <osg/Camera>
#include <osg/Geode>
#include <osg/Group>
#include <wx/string.h>

#include "document/ConstructionCounters.h"
#include "document/CreationCommand.h"
#include "document/NodeOwnerIndex.h"
#include "document/ObjectIndex.h"
#include "document/ObjectIndexList.h"
#include "document/SceneFileWriter.h"
#include "document/UndoEvent.h"
#include "objects/ConstructionDocument.h"
#include "objects/GuiServices.h"
#include "objects/KynObject.h"

class KynCircle;
class KynGroup;
class KynLight;
class KynModel;
class KynPlane;
class KynSchieberegler;
class KynShadow;
class KynSphere;
class KynTerm;
struct CreationRow;
struct MacroFile;
class TextSink;

class Konstruktion : public ConstructionDocument {
public:
    Konstruktion();
    ~Konstruktion() override;
    Konstruktion(const Konstruktion&) = delete;
    Konstruktion& operator=(const Konstruktion&) = delete;

    // The New command: deletes every object and hangs a fresh scene group under the root.
    void Clear();

    // Scene graph and view.
    osg::ref_ptr<osg::Group> GetRootGroup() const { return m_rootGroup; }
    osg::ref_ptr<osg::Group> GetSceneGroup() const { return m_sceneGroup; }
    osg::ref_ptr<osg::Camera> GetHudCamera() const { return m_hudCamera; }
    osg::ref_ptr<osg::Geode> GetAxesGeode() const { return m_axesGeode; }
    ViewCanvas* GetCanvas() const { return m_canvas; }
    void SetCanvas(ViewCanvas* canvas) { m_canvas = canvas; }
    // Called with the objects about to be deleted (delete, undo, redo, New, load), so that
    // whoever holds a plain pointer to one of them drops it. Listeners live as long as the
    // document.
    using ForgetListener = std::function<void(const KynObjectList&)>;
    void AddForgetListener(ForgetListener listener) {
        m_forgetListeners.push_back(std::move(listener));
    }
    // The screen-fixed camera over the view: 1280 by 1024 units whatever the window's size.
    static osg::ref_ptr<osg::Camera> CreateHudCamera();
    // The text of the current construction step; the view's text of the object under the mouse.
    KynTerm* GetPromptTerm() const { return m_promptTerm.get(); }
    KynTerm* GetHoverTerm() const { return m_hoverTerm.get(); }
    // The plane the view places new free points in; never owned.
    KynPlane* GetWorkPlane() const { return m_workPlane; }
    void SetWorkPlane(KynPlane* plane) { m_workPlane = plane; }
    // The state set the view switches lights on in: the root group's until the first New, then
    // that of the newest scene group.
    osg::StateSet* GetSceneStateSet() const { return m_sceneStateSet.get(); }

    // The coordinate system: sized to the box, ticked by the "step" setting.
    void RebuildCoordinateSystem(int xmin, int xmax, int ymin, int ymax, int zmin, int zmax);
    void ShowAxes(bool show);

    const ConstructionCounters& GetCounters() const { return m_counters; }
    ConstructionCounters& GetCounters() { return m_counters; }
    bool IsModified() const { return m_modified; }
    // The frame's New and Open start from an unmodified construction; Clear and loading leave
    // the flag to their caller.
    void SetModified(bool modified) { m_modified = modified; }

    // Lookups. Positions are 0-based places in the list; out of range gives null, false or -1.
    const KynObjectList& GetObjects() const override { return m_objects; }
    KynObject* GetObject(size_t position) const;
    KynObject* FindObjectByName(const wxString& name) override;
    int FindObjectIndexByName(const wxString& name);
    int PositionOf(const KynObject* object);
    bool IsPlane(size_t position) const;
    bool IsSlider(size_t position) const;
    bool IsPoint(size_t position) const;
    bool IsVector(size_t position) const;
    bool IsLinear(size_t position) const;
    ObjectIndexList GetHiddenObjectIndices() const;
    ObjectIndexList GetIndicesOfTreeItems(const std::vector<TreeItemId>& items) const;
    int FindObjectIndexByTreeItem(TreeItemId item) const;
    std::vector<wxString> GetObjectNames() const;
    // The files the objects and the object texts of the undo and redo records name, as they name
    // them, each once: texture pictures and models.
    std::vector<wxString> GetNamedFiles() const;
    // Points every name of a file the map holds, in the objects and the records, at the file the
    // map names for it; the objects keep the pictures and models they show. No undo step.
    void RenameNamedFiles(const RenameMap& renames);
    // Names of the macro's given objects by their given number, equal numbers in list order.
    std::vector<wxString> GetGivenObjectNames() const;
    // One text per recursion: its objects' names, each followed by ", ".
    std::vector<wxString> GetRecursionDescriptions() const;
    int CountSliders() const;
    // The object whose scene or heads-up node the node is, unless that is the work plane; one
    // lookup, whatever the list's size.
    KynObject* FindObjectOwningNode(const osg::Node* node) const;

    // Changes of the list. The document owns what it is given.
    // Appends the object and hangs its nodes into the scene; registers no undo step.
    void AddObject(KynObject* object);
    // Deletes the objects and everything that depends on them, and takes them out of the scene,
    // the object tree and their parents' child lists.
    void DeleteObjectsWithDependents(const KynObjectList& objects);
    void UpdateAllObjects();
    // Updates the objects and everything that depends on them, in list order.
    void UpdateWithDependents(const KynObjectList& objects);
    // Whether each of the objects stands behind every parent it has in the list.
    bool StandBehindTheirParents(const KynObjectList& objects);
    // Puts parents before children, keeping the order wherever it already does; false (and the
    // list unchanged) when a cycle or a parent outside the list makes that impossible.
    bool SortTopologically();
    // An earlier object built the same way from the same parents, or null.
    KynObject* FindEqualObject(KynObject* object) const;

    // Names. A unique name is the base itself when free, else the base followed by the first
    // free number from 2 on. A handed-out name stays taken until the next MakeUniqueName, which
    // frees it again unless an object bears it by then.
    wxString MakeUniqueName(const wxString& prefix);
    // The same, keeping earlier handed-out names taken (the macro reader names many objects
    // before any of them joins the list).
    wxString ReserveUniqueName(const wxString& proposed);
    // Gives the object the wanted name, made unique, as one undoable step; answers the name it
    // bears afterwards. A label that showed the old name shows the new one. The name is taken
    // without white space at its ends, as every reader takes it; a name that would break the
    // construction file is refused; with warn, a name terms cannot use is warned of, and refused
    // when terms already use the object.
    wxString RenameObject(KynObject* object, const wxString& wanted, bool warn = true);
    // Gives the object the label, without white space at its ends, as one undoable settings
    // step; an empty label is the name, as the construction file reads it back. No step when the
    // label stays as it is; false (and nothing changed) for a label that would break the file.
    bool ChangeLabel(KynObject* object, const wxString& label);
    // Whether every text, stored unescaped as typed (a parameter name, a typed term of an
    // equation), would read back as itself; tells the user of the first that would not.
    bool AcceptsStoredTexts(const std::vector<wxString>& texts);
    // Reindexes every object's name; for callers that rename objects directly. Names handed out
    // but borne by no object are freed.
    void RebuildNameIndex();
    // Frees the names handed out for objects to come; for callers that changed the list through
    // the index.
    void ForgetHandedOutNames();

    // Undoable edits. A creation step opens with BeginUndoStep (the parents' texts before the
    // step, without their children's names) and closes with one of the Finish calls. Every edit
    // marks the construction modified and appends its description to the protocol unless a sequence
    // is open; moves log once per drag instead.
    void BeginUndoStep(ObjectIndexList parents, const wxString& label);
    void FinishCreationUndoStep(KynObject* object);
    void FinishUndoStepForObjects(std::vector<KynObject*> objects);
    // Called before the object's settings change.
    void RecordObjectSettingsChange(KynObject* object);
    void RecordObjectsSettingsChange(ObjectIndexList positions);
    // Called before each step of a drag, so the record holds the positions before the step.
    void RecordPointMove(KynPoint* point);
    void RecordPointsMove(const std::vector<KynPoint*>& points) override;
    // Called before the object's name changes.
    void RecordRename(KynObject* object, const wxString& newName);
    // Steps between the two undo and redo as one; the protocol shows only the end's label.
    void BeginSequence();
    void EndSequence(const wxString& label);
    // Deletes the objects at the positions with all their descendants; records one step unless
    // noUndo. Answers the removed positions in descending order. treeItems, when given,
    // receives their tree items in the same order for the caller to remove; else the document
    // removes them from the tree itself. The recursions that lose an object go too; the step's
    // record keeps them, or takenRecursions receives them without one.
    ObjectIndexList DeleteObjects(ObjectIndexList positions, std::vector<TreeItemId>* treeItems,
                                  bool noUndo,
                                  std::vector<KeptRecursion>* takenRecursions = nullptr);

    // Creation commands. Each makes one object as one undoable step, named uniquely, child of
    // each of its parents, realized, in the scene and last in the list, and answers it. One that
    // takes parents gets their positions in pick order and refuses with null, changing nothing,
    // when a position is out of range or the parents' count or classes do not fit its row.
    KynObject* Create(CreationCommand command, ObjectIndexList parents);
    // The object the positions name at two places where the command's construction needs
    // different objects, one reason for Create to refuse them; null when no object is repeated
    // so.
    KynObject* RepeatedParentOf(CreationCommand command, ObjectIndexList positions) const;
    // A free point; on the work plane while one is set.
    KynPoint* CreateFreePoint();
    // A slider, placed in the overlay's rows of five by the number of sliders already there.
    KynSchieberegler* CreateSlider();
    KynLight* CreateLight();
    // The intersection of the first one's line and object with the given ordinal; null when
    // the first point is no object-line intersection point of this document.
    KynPoint* CreateFurtherIntersectionPointObjectLine(KynPoint* firstIntersection, int ordinal);
    // A group of the objects at the positions, its members in their order, named "Gruppe"
    // followed by the first number from 0 that no object bears.
    KynGroup* CreateGroup(ObjectIndexList members);
    // A model shown from the file; added even when the file cannot be read. A file name holding
    // a tag is refused with a message (null).
    KynModel* CreateModel(const wxString& fileName);
    // A term of the text; the objects the text names become its parents. A text holding a tag
    // ends before it, and the user is told; white space at its ends is dropped, as the file
    // drops it. A text holding a NUL is refused with a message (null).
    KynTerm* CreateTerm(const wxString& text);
    // Gives the term a new text by the same rules, telling the user when it was cut; false, with
    // the text kept, when it is refused.
    bool ChangeTermText(KynTerm& term, const wxString& text);
    // Whether a term may take the text; tells the user why not. A NUL would end the saved file
    // there, and everything after it would be lost on the next load.
    bool AcceptsTermText(const wxString& text);
    // A new free point made ready before it is first drawn (place, size, flags); on the work
    // plane while one is set.
    KynPoint* CreateFreePoint(const std::function<void(KynPoint&)>& prepare);
    // The first object's light casting the shadows of the objects between onto the last one;
    // null, with nothing begun, for fewer than three objects.
    KynShadow* CreateShadow(ObjectIndexList parents);
    // A sphere about a centre (centre, radius term) and a circle about a centre in the plane an
    // object gives (centre, object, radius term) whose radius is a term. Without the radius
    // term the user chooses it (a new slider, a new expression or an existing term), made by
    // commands of their own that are undone after the solid.
    KynSphere* CreateSphereWithRadiusTerm(ObjectIndexList parents);
    KynCircle* CreateCircleWithRadiusTerm(ObjectIndexList parents);

    // Binding the point at the first position to the carrier at the second, and releasing a
    // bound point from its carrier, each as one undoable step; false, with the user told why
    // where the point refuses, when nothing changed. A bound point goes to the view's last pick
    // point on its carrier, except on a point, where it takes that point's place.
    bool BindPointToLine(ObjectIndexList positions);
    bool BindPointToPoint(ObjectIndexList positions);
    bool BindPointToCircle(ObjectIndexList positions);
    bool BindPointToPlane(ObjectIndexList positions);
    bool BindPointToSphere(ObjectIndexList positions);
    bool ReleasePointFromLine(ObjectIndexList positions);
    bool ReleasePointFromPoint(ObjectIndexList positions);
    bool ReleasePointFromCircle(ObjectIndexList positions);
    bool ReleasePointFromPlane(ObjectIndexList positions);
    bool ReleasePointFromSphere(ObjectIndexList positions);

    // Undo and redo. A move is undone together with the moves of the same points right below it
    // (a whole drag), a sequence as a whole. The positions and tree items of the objects the step
    // removed are appended to the two lists for the caller to take out of its views.
    void Undo(ObjectIndexList& removedPositions, std::vector<TreeItemId>& removedTreeItems);
    void Redo(ObjectIndexList& removedPositions, std::vector<TreeItemId>& removedTreeItems);
    // The label of the step Undo (Redo) would take back (do again); false when there is none.
    bool GetUndoLabel(wxString& label) const;
    bool GetRedoLabel(wxString& label) const;
    // Only applying a record pushes its inverse with these.
    void PushUndoRecord(UndoEvent record);
    void PushRedoRecord(UndoEvent record);

    // The construction file. Save replaces the file only once the whole text is written: false,
    // with the old file and the modified flag kept, when that fails. Load replaces the
    // construction by the file's; false when the file does not exist, and false with the user
    // told why, and the construction untouched, when it cannot be read or holds no construction.
    bool Save(const wxString& path);
    bool Load(const wxString& path);
    // The text Save writes; it refreshes the macro signature and the unneeded marks first.
    wxString BuildFileText();
    // The same text handed to the sink piece by piece, as Save writes it.
    void WriteFileText(TextSink& sink);
    // Replaces the construction by the text's; false, with nothing changed, for a text that
    // holds no construction.
    bool LoadFileText(const wxString& text);
    // The same for the text in UTF-8; damagedBytes tells that the file's bytes went on behind a
    // NUL at the text's end, or held bytes that are no character, which the text holds as U+FFFD.
    bool LoadFileUtf8(std::string_view utf8, bool damagedBytes = false);
    // Whether the text last loaded was not all the writer wrote: cut short, with a NUL, without
    // the element that ends every file, or damaged, with an element that ran on over the next of
    // its key, an undo record not read whole, an object of no known kind or one built on an
    // object the file does not hold. Only what could be read was loaded.
    bool LoadedIncomplete() const { return m_loadedIncomplete; }
    // The pictures and models the objects of the file last loaded name but could not find or
    // read, each once, as the file names them.
    const std::vector<wxString>& MissingFiles() const { return m_missingFiles; }
    // Whether the text reads whole down to its objects and undo records, and every object is
    // built on objects the text holds: what LoadFileUtf8 loads without finding it incomplete.
    // Nothing is built or changed.
    static bool IsWholeFileText(std::string_view utf8, bool damagedBytes);
    // One object per text, made by the class its type word names, loaded from the text and
    // appended to the list, neither linked nor realized. An unknown word gives a plain object and
    // an error in the log. Objects whose texts had values cut at tags are added to cut.
    KynObjectList CreateObjectsFromTexts(const std::vector<wxString>& texts, KynObjectList& cut);
    // The same for one text, which it may change (see MakeObjectFromOwnText); answers the object.
    KynObject* CreateObjectFromOwnText(wxString& text, KynObjectList& cut);
    // One message naming the objects whose texts had values cut at tags; none for none.
    static void ReportCutTexts(const KynObjectList& cut);
    // Links the objects by the names their texts stored, child links following the parent links,
    // and cuts links that close a cycle. An object naming a parent no object bears loses all its
    // parent links, so that it is undefined rather than built from the wrong parents, and the
    // user is told. Answers those objects; MakeUndefined takes them after the update.
    KynObjectList LinkObjectsByName(const KynObjectList& objects);
    static void MakeUndefined(const KynObjectList& objects);
    // Builds the object's scene pieces and hangs them into the scene, showing them as its hidden
    // flag and, for terms, its heads-up flag say.
    void RealizeIntoScene(KynObject& object);
    // The objects, just appended at the end of the list, go to the given places (positions in the
    // list they are put back into, one per object); a place beyond the list is its end.
    void MoveToPlaces(const KynObjectList& objects, const std::vector<int>& places);
    // Realizes the objects in list order, each one's tree row behind the row of the nearest
    // object before it in the list that has its row under the same parent row.
    void RealizeAtTheirPlaces(const KynObjectList& objects);

    // Macros: description, help texts of the inputs, recursions and the signature of the given
    // objects ("KombinationMakro"): the sum of type times 20 to the power of given number - 1,
    // wrapping in 64 bits. The description and the help texts are stored as they stand: each ends
    // before a tag it holds, and the user is told.
    wxString GetMacroDescription() const { return m_macroDescription; }
    void SetMacroDescription(const wxString& text);
    const std::vector<wxString>& GetMacroHelpTexts() const { return m_macroHelpTexts; }
    void SetMacroHelpTexts(std::vector<wxString> texts);
    std::uint64_t ComputeMacroSignature() const;
    std::uint64_t GetMacroSignature() const { return m_macroSignature; }
    void AddRecursion(const ObjectIndexList& positions);
    const std::vector<KynObjectList>& GetRecursions() const { return m_recursions; }
    // Nothing for an index beyond the recursions.
    void RemoveRecursion(unsigned index);
    // Puts recursions a step took away back at their places, in the order they were taken; one
    // that names an object no longer there stays away.
    void RestoreRecursions(const std::vector<KeptRecursion>& recursions);
    // Adds the macro file's objects, built on the objects at the positions (the first standing
    // for the macro's given object 1, and so on), as one undoable step. When the macro carries
    // recursions the user picks a depth, and each application below it applies the macro again
    // to each recursion's objects; final objects join only at the deepest level. A missing file
    // adds nothing; a macro that needs more inputs than given, a recursion that names no object
    // an application keeps, or more work than the limit is refused with a message, as is work
    // above a smaller bound the user declines. So is a file that a load would find incomplete
    // (IsWholeFileText), before anything else is asked.
    void ApplyMacro(const wxString& path, ObjectIndexList inputs);
    // The same for the text of a macro file; the label names the undo step.
    void ApplyMacroText(const wxString& text, const wxString& label, ObjectIndexList inputs);

    // Exports. The dependency graph in VCG text, parents to children; the objects as a MuPAD
    // list; the description of every object under a count; the about page.
    wxString GetGraphText() const;
    wxString GetCasExportText() const;
    wxString GetDescription() const;
    wxString GetAboutHtml() const;
    // Writes the scene, without coordinate system, overlay and hidden objects, in the format the
    // path's extension names (".osg", ".ive"); answers whether the writer succeeded and what of
    // the scene the format left out. The live scene is left as it was.
    SceneFileReport ExportModel(const wxString& path);

    // Document-wide marks and visibility; none records an undo step. Positions outside the list
    // are ignored.
    // Given numbers 1, 2, ... in the order of the positions, 0 for every other object.
    void MarkAsGiven(const ObjectIndexList& positions);
    void MarkAsFinal(const ObjectIndexList& positions);
    // Fixing points and making hidden objects auxiliary mark the construction modified.
    void FixPoints(const ObjectIndexList& positions);
    // Shows or hides the objects' nodes without touching their hidden flags; never the work plane.
    void SetObjectsVisible(const ObjectIndexList& positions, bool visible);
    void RestoreVisibility(const ObjectIndexList& positions);
    void StepAnimations();
    void ResetAnimations();
    void MakeHiddenObjectsAuxiliary();
    void InvalidateAllDependentLists();
    // Marks unneeded every object that neither descends from a given object nor belongs to a
    // recursion, nor is an ancestor of such an object up to the given objects.
    void MarkUnneededObjects();
    // Reads the settings block of a construction file into the settings and, when the user
    // agrees, gives every object the colour and size of its class from them; false when the
    // file does not exist.
    bool LoadSettingsFromFile(const wxString& path);
    // Gives every untextured object the dummy texture (the construction is modified then) and,
    // when there is a light, puts the scene under a shadowed scene lit by the last light, by the
    // technique the user picks.
    void EnableGlobalShadows();
    // Sorts the objects' nodes below the scene group into groups by place, so that drawing skips
    // whole groups out of sight.
    void OptimizeScene();

    const std::vector<UndoEvent>& GetUndoStack() const { return m_undoStack; }
    const std::vector<UndoEvent>& GetRedoStack() const { return m_redoStack; }
    wxString GetProtocolText() const { return m_protocol; }
    bool IsSequenceOpen() const { return m_sequenceOpen; }
    // The protocol's time of day; the local time ("%X") unless replaced.
    void SetClock(std::function<wxString()> timeOfDay) { m_timeOfDay = std::move(timeOfDay); }

private:
    // Empties the list and hangs a fresh scene group, heads-up camera and hover text under the
    // root, as New and loading do.
    void ReplaceObjectsAndScene();
    // Tells the view and the forget listeners that these objects are about to go.
    void TellObjectsGoing(const KynObjectList& objects);
    void AppendLoadedObject(KynObject* object);
    static std::unique_ptr<KynTerm> CreateHudText(std::optional<osg::Vec3f> pixel = {});
    void AttachObjectNodes(KynObject& object);
    void DeleteAllObjects();
    const ObjectIndex& Index();
    // Every object's cached dependents are out of date once the list's order changed.
    bool IsTaken(const wxString& name);
    wxString FirstFreeName(const wxString& base);
    void ForgetFreedNames();
    template <typename T> bool IsA(size_t position) const;
    // Marks the objects in the list and everything that depends on them for deletion; answers
    // the lowest position among them, before which nothing is marked.
    size_t MarkForDeletionWithDependents(const KynObjectList& objects);
    // Takes the objects marked for deletion, none of them before `first`, out of the list, the
    // scene and their parents' child lists and deletes them, the last first; answers their
    // positions, descending. The recursions naming one of them go too, into takenRecursions
    // when it is given.
    ObjectIndexList RemoveMarkedObjects(size_t first, bool invalidateParents,
                                        std::vector<TreeItemId>* treeItems,
                                        std::vector<KeptRecursion>* takenRecursions);
    // Takes every recursion that names an object marked for deletion out of the list.
    std::vector<KeptRecursion> TakeRecursionsOfMarkedObjects();
    void TakeNodesOutOfScene(const KynObjectList& objects);
    void PushRecord(UndoEvent record, bool logged);
    void Log(const UndoEvent& record);
    void PushMoveRecord(const UndoEvent& record);
    // Whether the positions fit the row; they are put into its order and cut to its parents.
    bool FitParents(const CreationRow& row, ObjectIndexList& positions) const;
    // Whether each position holds an object of the row's class at its place.
    bool AcceptsParents(const CreationRow& row, const ObjectIndexList& positions) const;
    // The objects at the positions that lie in the list, in the order given.
    KynObjectList ObjectsAt(const ObjectIndexList& positions) const;
    // The solids with a radius term: the row's radius term, or the one the user chooses when
    // the list leaves it out.
    KynObject* CreateWithRadiusTerm(CreationCommand command, ObjectIndexList positions);
    // The user's choice of a radius term, empty texts taken as "1" and "t"; none, with one
    // message, when a new slider's value is no number or gives a range a file cannot hold, or when
    // the text of a new expression does not parse.
    std::optional<RadiusAnswer> AskRadius();
    KynTerm* ChooseRadiusTerm(const RadiusAnswer& answer);
    // One bind or release step: the point's own operation, its label, and for a bind the
    // operation that takes it back when the order cannot follow.
    using PointBinding = bool (*)(KynPoint& point, KynObject& carrier);
    using PointRelease = bool (KynPoint::*)();
    bool BindPoint(const ObjectIndexList& positions, PointBinding bind, PointRelease undo,
                   const char* label);
    bool ReleasePoint(const ObjectIndexList& positions, PointRelease release, const char* label);
    // The creation steps after the undo step is begun: naming, linking, building, adding and
    // closing the step.
    template <typename T> T* AddCreated(std::unique_ptr<T> object, const wxString& nameText);
    // One application of a macro: loads the objects it keeps, renamed and linked to the inputs,
    // appends them to added (those naming missing parents to orphans, those whose texts had
    // values cut at tags to cut) and answers how each of the macro's names was renamed.
    RenameMap ApplyMacroOnce(const MacroFile& macro, const std::vector<wxString>& inputNames,
                             bool deepest, KynObjectList& added, KynObjectList& orphans,
                             KynObjectList& cut);

    osg::ref_ptr<osg::Group> m_rootGroup;
    ViewCanvas* m_canvas = nullptr;
    std::vector<ForgetListener> m_forgetListeners;
    osg::ref_ptr<osg::Group> m_sceneGroup;
    osg::ref_ptr<osg::Camera> m_hudCamera;
    osg::ref_ptr<osg::Geode> m_axesGeode;
    osg::ref_ptr<osg::StateSet> m_sceneStateSet;
    KynObjectList m_objects;
    ObjectIndex m_index;
    // The objects whose nodes hang in the scene, by node.
    NodeOwnerIndex m_nodeOwners;
    // Names handed out that no object bears yet, and per base the first number that may be free.
    std::set<wxString> m_handedOutNames;
    std::map<wxString, long> m_firstFreeNumber;
    ConstructionCounters m_counters;
    std::unique_ptr<KynTerm> m_hoverTerm;
    std::unique_ptr<KynTerm> m_promptTerm;
    bool m_modified = false;
    bool m_loadedIncomplete = false;
    std::vector<wxString> m_missingFiles;
    KynPlane* m_workPlane = nullptr;
    std::vector<UndoEvent> m_undoStack;
    std::vector<UndoEvent> m_redoStack;
    UndoEvent m_currentUndoEvent{this, "undefined", UndoEvent::OBJECT_CHANGE};
    bool m_sequenceOpen = false;
    wxString m_protocol;
    std::function<wxString()> m_timeOfDay;
    wxString m_macroDescription;
    std::vector<wxString> m_macroHelpTexts;
    std::uint64_t m_macroSignature = 0;
    std::vector<KynObjectList> m_recursions;
};
