// Konstruktion: the construction document. It owns every construction object in one list kept in
// construction order, the scene graph the 3D view draws and the two heads-up texts. Members,
// life cycle and New in Konstruktion.cpp; lookups and changes of the list in
// KonstruktionObjects.cpp; names in KonstruktionNames.cpp; construction order and duplicates in
// KonstruktionOrder.cpp; the coordinate system in KonstruktionAxes.cpp.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <osg/Camera>
#include <osg/Geode>
#include <osg/Group>
#include <wx/string.h>

#include "document/ConstructionCounters.h"
#include "document/ObjectIndex.h"
#include "document/ObjectIndexList.h"
#include "objects/ConstructionDocument.h"
#include "objects/GuiServices.h"
#include "objects/KynObject.h"

class KynPlane;
class KynTerm;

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
    // The screen-fixed camera over the view: 1280 by 1024 units whatever the window's size.
    static osg::ref_ptr<osg::Camera> CreateHudCamera();
    // The text of the current construction step; the view's text of the object under the mouse.
    KynTerm* GetPromptTerm() const { return m_promptTerm.get(); }
    KynTerm* GetHoverTerm() const { return m_hoverTerm.get(); }
    // The plane the view places new free points in; never owned.
    KynPlane* GetWorkPlane() const { return m_workPlane; }
    void SetWorkPlane(KynPlane* plane) { m_workPlane = plane; }

    // The coordinate system: sized to the box, ticked by the "step" setting.
    void RebuildCoordinateSystem(int xmin, int xmax, int ymin, int ymax, int zmin, int zmax);
    void ShowAxes(bool show);

    const ConstructionCounters& GetCounters() const { return m_counters; }
    ConstructionCounters& GetCounters() { return m_counters; }
    bool IsModified() const { return m_modified; }

    // Lookups. Positions are 0-based places in the list; out of range gives null, false or -1.
    const KynObjectList& GetObjects() const { return m_objects; }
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
    // Names of the macro's given objects by their given number, equal numbers in list order.
    std::vector<wxString> GetGivenObjectNames() const;
    int CountSliders() const;
    // The objects whose scene or heads-up node is one of the nodes: ordered by the nodes first,
    // list order second, each once, never the work plane.
    KynObjectList FindObjectsOwningNodes(const std::vector<osg::Node*>& nodes) const;

    // Changes of the list. The document owns what it is given.
    // Appends the object and hangs its nodes into the scene; registers no undo step.
    void AddObject(KynObject* object);
    // Deletes the objects and everything that depends on them, and takes them out of the scene,
    // the object tree and their parents' child lists.
    void DeleteObjectsWithDependents(const KynObjectList& objects);
    void UpdateAllObjects();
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
    // Gives the object the wanted name, made unique; answers the name it bears afterwards. A
    // label that showed the old name shows the new one.
    wxString RenameObject(KynObject* object, const wxString& wanted);
    // Reindexes every object's name; for callers that rename objects directly. Names handed out
    // but borne by no object are freed.
    void RebuildNameIndex();

    // Moving points: marks the construction modified.
    void RecordPointsMove(const std::vector<KynPoint*>& points) override;

private:
    osg::ref_ptr<osg::Group> BuildSceneGroup();
    static std::unique_ptr<KynTerm> CreateHudText(std::optional<osg::Vec3f> pixel = {});
    void AttachObjectNodes(KynObject& object);
    void DeleteAllObjects();
    const ObjectIndex& Index();
    // Every object's cached dependents are out of date once the list's order changed.
    void ForgetCachedDependents();
    bool IsTaken(const wxString& name);
    wxString FirstFreeName(const wxString& base);
    void ForgetFreedNames();
    template <typename T> bool IsA(size_t position) const;

    osg::ref_ptr<osg::Group> m_rootGroup;
    ViewCanvas* m_canvas = nullptr;
    osg::ref_ptr<osg::Group> m_sceneGroup;
    osg::ref_ptr<osg::Camera> m_hudCamera;
    osg::ref_ptr<osg::Geode> m_axesGeode;
    KynObjectList m_objects;
    ObjectIndex m_index;
    // Names handed out that no object bears yet, and per base the first number that may be free.
    std::set<wxString> m_handedOutNames;
    std::map<wxString, long> m_firstFreeNumber;
    ConstructionCounters m_counters;
    std::unique_ptr<KynTerm> m_hoverTerm;
    std::unique_ptr<KynTerm> m_promptTerm;
    bool m_modified = false;
    KynPlane* m_workPlane = nullptr;
};
