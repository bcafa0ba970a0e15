// Hauptfenster: the program's one main window. It holds the construction document, the 3D view
// in the middle, the side panel with the object tree and object list, the status bar, the
// start-up splash and the timers that drive animations and blinking. Controls are built in
// HauptfensterControls.cpp, timers in HauptfensterTimers.cpp, closing in HauptfensterClose.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/html/helpctrl.h>
#include <wx/timer.h>

#include "commands/CustomToolbar.h"
#include "commands/MacroPlayback.h"
#include "document/Konstruktion.h"
#include "document/ObjectIndexList.h"
#include "document/ProgramLauncher.h"
#include "commands/ConstructionModeController.h"
#include "commands/ConstructionModeHost.h"
#include "commands/DependentObjectsRun.h"
#include "commands/SelectionButtons.h"
#include "commands/SelectionModel.h"

class AboutWindow;
class FarbeundTexturDialog;
class HelpViewer;
class TutoriumWindow;
class KynObject;
class KynLine;
class KynPlane;
class KynPoint;
class KynSchieberegler;
class KynTerm;
class KynVector;
struct NamedObjectsResult;
class TestGLCanvas;
class myWxToolBar;
class ObjectListView;
class WxObjectTree;
class wxBoxSizer;
class wxListBox;
class wxMenu;
class wxPanel;
class wxSashEvent;
class wxSashLayoutWindow;
class wxSpinCtrl;
class wxStaticText;
class wxStatusBar;
class wxTextCtrl;
class wxTreeCtrlBase;
class wxTreeEvent;
enum class EquationForm;

class Hauptfenster : public wxFrame, private ConstructionModeHost, private DependentObjectsHost {
public:
    Hauptfenster(wxWindow* parent, wxWindowID id, const wxString& title,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_FRAME_STYLE);
    ~Hauptfenster() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style);

    // One event the frame handles: its type, its id (or the id range from id to lastId) and the
    // handler.
    struct Route {
        wxEventType type;
        int id;
        int lastId; // wxID_ANY, or the end of the range that starts at id
        wxObjectEventFunction handler;
    };
    // Every route BindEvents connects: the frame's own table, then one for each tutorial and for
    // each command record whose starter its menu entry or tool starts.
    static const std::vector<Route>& Routes();

    // The title: the construction file's name without folder and extension, or the program's
    // name for a new construction.
    void UpdateTitle();
    // Shows the about window over the shown frame for the splash's time. A window shown before
    // its parent is mapped ends up below it.
    void ShowSplash();

    // Opens the construction file; a file that cannot be opened leaves the construction, the
    // current file and the object tree as they are and says why in the status bar.
    void LoadConstructionFile(const wxString& path);
    // File commands: "Neu", "Laden", "Speichern", "Speichern unter".
    void OnNew(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    // Takes only the settings of a chosen construction file; the construction stays.
    void OnLoadSettingsFromFile(wxCommandEvent& event);
    // The settings dialog; OK takes its settings over and applies the view part and tree font.
    void OnSettings(wxCommandEvent& event);
    // The frame, the view and the document follow the view part of the settings.
    void ApplyViewSettings();
    // The macro lists with their labels, shown only while they have entries.
    void RefreshRecursionList();
    void RefreshGivenList();
    // The object list anew from the document, one row per object in list order.
    void RefillObjectList();

    // "Rueckgaengig" and "Wiederherstellen" (HauptfensterUndo.cpp): refused while a construction
    // mode runs; afterwards list, tree, selection and view show the construction again.
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);

    // Macro marks (HauptfensterMacroMarks.cpp): the selection becomes the macro's inputs in pick
    // order, its results, or one recursion; a double click in the recursion list deletes one
    // after asking; the description and help texts are edited in a dialog.
    void OnMarkAsGiven(wxCommandEvent& event);
    void OnMarkAsFinal(wxCommandEvent& event);
    void OnAddRecursion(wxCommandEvent& event);
    void OnRecursionListDoubleClick(wxCommandEvent& event);
    void OnEditMacroDescription(wxCommandEvent& event);

    // The macro menu and playback (HauptfensterMacroMenu.cpp). The macro items of the folder
    // replace those of the last build.
    void BuildMacroMenu(wxString folder);
    // The folder the configuration names, else the standard macros of the data folder.
    wxString ConfiguredMacroFolder() const;
    void OnRefreshMacroMenu(wxCommandEvent& event);
    void OnChooseMacroDir(wxCommandEvent& event);
    void OnPlayMacro(wxCommandEvent& event);
    void OnMacroMenuItem(wxCommandEvent& event);
    // Applies the macro at once when the selection has its input types in its order, else asks
    // for each input in a construction mode.
    void PlayMacro(const wxString& path, std::int64_t signature);
    // Asks for the macro's inputs in a construction mode; true when the mode now asks.
    bool StartMacroInputs(const wxString& path);
    // The end of picking a macro's inputs: the macro is applied to them and the list refilled.
    void ApplyMacroToPicks() override;
    // The end of the binding modes, and the binding commands.
    void BindPickedPoint() override;
    void ReleasePickedPoint() override;

    // The one selection of list, tree and view (HauptfensterSelection.cpp).
    // Selection follows the list's selected rows; with keepVisibility false the objects that
    // leave get their own visibility back (ending a blink).
    void SyncSelectionWithList(bool keepVisibility);
    void DeselectAll();
    // Status field 0: the selected objects' list texts.
    void UpdateSelectionStatus();
    // A pick of the named object in the view (or by a tree click in a construction mode); flag 1
    // with Shift or Ctrl.
    void OnCanvasPick(wxCommandEvent& event);
    void OnObjectListSelected(wxCommandEvent& event);
    void OnTreeSelectionChanged(wxTreeEvent& event);
    void OnTreeSelectionChanging(wxTreeEvent& event);
    void OnTreeItemMenu(wxTreeEvent& event);
    // "Bearbeiten": select all, hide or show the selection, show the hidden objects; sorting.
    void OnSelectAll(wxCommandEvent& event);
    void OnHideSelectionMenu(wxCommandEvent& event);
    // Flips each selected object's hidden flag, all in one undo step.
    void OnHideSelected(wxCommandEvent& event);
    void OnShowHidden(wxCommandEvent& event);
    void OnSortTreeByType(wxCommandEvent& event);

    // Properties of existing objects (HauptfensterPropertyCommands.cpp): colour, thickness and
    // density of the selected objects, each followed by one redraw; the object popup menu's
    // commands, which act on PopupObject; the variants of the vector and general-intersection
    // tools. Changes without an undo step still mark the construction modified.
    void OnColour(wxCommandEvent& event);
    void OnThickness(wxCommandEvent& event);
    void OnTexture(wxCommandEvent& event);
    void OnTextureCoordinates(wxCommandEvent& event);
    void OnColourAndTexture(wxCommandEvent& event);
    void OnDensityText(wxCommandEvent& event);
    void OnCanvasPopupRequest(wxCommandEvent& event);
    void OnUpdatePopupHide(wxUpdateUIEvent& event);
    void OnUpdatePopupAuxiliary(wxUpdateUIEvent& event);
    void OnPopupHide(wxCommandEvent& event);
    void OnPopupDescription(wxCommandEvent& event);
    void OnPopupAuxiliary(wxCommandEvent& event);
    void OnNameAndLabel(wxCommandEvent& event);
    void OnNameObject(wxCommandEvent& event);
    void OnChooseVectorTool(wxCommandEvent& event);
    void OnChooseIntersectionTool(wxCommandEvent& event);
    // The same positions in reverse order.
    static ObjectIndexList ReverseIndexArray(ObjectIndexList indices);

    // Deleting (HauptfensterDelete.cpp): the selection, or the popup object, with everything
    // built on it, as one undo step; refused while a construction mode runs. Only the plain
    // Delete key (event integer 5) and the popup ask first.
    void OnDeleteSelected(wxCommandEvent& event);
    void OnDeleteSelectionMenu(wxCommandEvent& event);
    void OnPopupDelete(wxCommandEvent& event);

    // Construction modes (ConstructionModeFrame.cpp). The head every start runs; then the
    // caller fills kinds, code and prompts and shows the prompt.
    void BeginConstructionMode();
    // Field 1 and the view show the current step's prompt; the selection blinks.
    void ShowConstructionPrompt();
    // ESC: the mode ends; the selection stays.
    void CancelConstructionMode();
    // The mode of the starter with the command id; false for an id that starts none.
    bool StartConstruction(int id);
    void OnConstructionStarter(wxCommandEvent& event);
    // Builds the object of a construction mode whose last step was picked.
    void ExecuteConstruction() override;

    // One-click creation and measuring (HauptfensterCreationCommands.cpp): each new object is
    // appended to the object list and drawn once after its update; points and lights get their
    // hidden coordinate dialog. A right double-click in the view puts a point on the one selected
    // line, plane, circle or sphere, else a free one; with Shift it joins the selection.
    void OnFreePointButton(wxCommandEvent& event);
    void OnCanvasAddPoint(wxCommandEvent& event);
    void OnNewLight(wxCommandEvent& event);
    void OnNewShadow(wxCommandEvent& event);
    void OnNewAnimation(wxCommandEvent& event);
    void OnNewSlider(wxCommandEvent& event);
    // The menu item groups the selection; the tool first asks for one and questions a single
    // object.
    void OnGroupObjects(wxCommandEvent& event);
    void OnGroupTool(wxCommandEvent& event);
    void OnFixPoints(wxCommandEvent& event);
    void OnHiddenToAuxiliary(wxCommandEvent& event);
    void OnGlobalShadows(wxCommandEvent& event);
    void OnOptimize(wxCommandEvent& event);
    void OnLength(wxCommandEvent& event);
    void OnScalarProduct(wxCommandEvent& event);
    // Length, scalar product, shadow and new animation are enabled by the selection.
    void OnUpdateCreationItem(wxUpdateUIEvent& event);
    // Binds the first selected point to the second selected object, or releases the one
    // selected point from its carrier; other selections do nothing.
    void OnBindPoint(wxCommandEvent& event);
    void OnUnbindPoint(wxCommandEvent& event);

    // Building from the selection (HauptfensterSelectionButtons.cpp): the side panel's buttons
    // and the construction tools build at once from a selection that fits one of their rows,
    // else pop up their construction menu at the mouse, start a construction mode or do nothing.
    void OnPlaneFromSelection(wxCommandEvent& event);
    void OnParallelogramFromSelection(wxCommandEvent& event);
    void OnTriangleFromSelection(wxCommandEvent& event);
    void OnVectorFromSelection(wxCommandEvent& event);
    void OnVectorSumFromSelection(wxCommandEvent& event);
    void OnVectorDifferenceFromSelection(wxCommandEvent& event);
    void OnSphereFromSelection(wxCommandEvent& event);
    void OnLineFromSelection(wxCommandEvent& event);
    void OnCircleFromSelection(wxCommandEvent& event);
    void OnSegmentsFromSelection(wxCommandEvent& event);
    void OnNormalFromSelection(wxCommandEvent& event);
    void OnLocusFromSelection(wxCommandEvent& event);
    void OnTransformFromSelection(wxCommandEvent& event);
    void OnTriangleTool(wxCommandEvent& event);
    void OnParallelogramTool(wxCommandEvent& event);
    void OnLocusSurfaceTool(wxCommandEvent& event);
    void OnLocusCurveTool(wxCommandEvent& event);
    // The tools that look at the selection before they start their modes
    // (HauptfensterSelectionTools.cpp), and the two angle commands.
    void OnSegmentTool(wxCommandEvent& event);
    void OnNormalTool(wxCommandEvent& event);
    void OnParallelTool(wxCommandEvent& event);
    void OnBindPointTool(wxCommandEvent& event);
    void OnUnbindPointTool(wxCommandEvent& event);
    void OnVectorTool(wxCommandEvent& event);
    void OnMeasureAngleTwoObjects(wxCommandEvent& event);
    void OnMeasureAngleThreePoints(wxCommandEvent& event);
    // The end of a construction mode whose picks go to one of these commands, by its code.
    void RunSelectionCommand(int code) override;
    // Dependent objects and intersections (HauptfensterDependentObjects.cpp): the point the
    // selection allows, or the images of the selected objects under the mapping selected last
    // (group members mapped at depth + 1 into the group image named groupName); the intersection
    // of two selected objects of any types, its messages shown only with the flag set.
    void CreateDependentObjectsFromSelection(int depth, const wxString& groupName);
    void IntersectSelectedPair(int flag);
    void OnDependentPointButton(wxCommandEvent& event);
    void OnIntersectObjectsTool(wxCommandEvent& event);
    void OnGeneralIntersectionTool(wxCommandEvent& event);
    // The object editor (HauptfensterEditObject.cpp, HauptfensterEquationEdit.cpp): the dialog
    // of the object's type, filled from the object; reached by a double click on an object-list
    // row and by the popup menu's "Einstellungen", which first records the object's settings.
    void EditObject(KynObject* object);
    void OnObjectListDoubleClick(wxCommandEvent& event);
    void OnPopupSettings(wxCommandEvent& event);

    // Typed name lookups (HauptfensterAxes.cpp): the object of the class that bears the name, or
    // null; exists tells whether any object bears it; a kind other than -1 takes only that kind.
    KynSchieberegler* FindSliderByName(wxString name, bool* exists, int kind);
    KynPoint* FindPointByName(wxString name, bool* exists, int kind);
    KynVector* FindVectorByName(wxString name, bool* exists, int kind);
    KynLine* FindLineByName(wxString name, bool* exists, int kind);
    KynPlane* FindPlaneByName(wxString name, bool* exists, int kind);
    // "Koordinatenachsen" and "Koordinatenebenen": the named objects reused or created, one undo
    // sequence; the selection stays.
    void OnInsertAxes(wxCommandEvent& event);
    void OnInsertBasePlanes(wxCommandEvent& event);
    // View commands (HauptfensterViewCommands.cpp): projection, 2D display with its z-axis
    // question, 2D mode with the "2D" tool bar, stereo. The 2D mode takes a selected plane and
    // two vectors, else offers the xy plane, made by Create2DModeObjects and then selected.
    void OnProjectionParallel(wxCommandEvent& event);
    void OnProjectionCentral(wxCommandEvent& event);
    void On2DDisplay(wxCommandEvent& event);
    void OnUpdate2DDisplay(wxUpdateUIEvent& event);
    void On2DMode(wxCommandEvent& event);
    void Create2DModeObjects();
    void OnStereo(wxCommandEvent& event);
    void OnStereoAnaglyph(wxCommandEvent& event);
    void OnStereoQuadBuffer(wxCommandEvent& event);
    void OnStereoHorizontalSplit(wxCommandEvent& event);
    void OnStereoVerticalSplit(wxCommandEvent& event);
    // The setting "2D" and whether the projection was parallel when the 2D mode was entered;
    // empty while no mode was entered.
    std::optional<bool> Saved2DDisplay;
    std::optional<bool> SavedParallelProjection;

    // Animations: restart from their start values, stop where they are, or toggle between both.
    void RestartAnimations();
    void StopAnimations();
    void OnToggleAnimations(wxCommandEvent& event);
    // Blinking of the selected objects, switched on and off.
    void OnToggleBlink(wxCommandEvent& event);
    // The frame's tool bar is a myWxToolBar.
    wxToolBar* OnCreateToolBar(long style, wxWindowID id, const wxString& name) override;
    // Menu commands: "Ende", "Ueber", "Sprache umschalten".
    void OnQuit(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnHelp(wxHelpEvent& event);
    void OnHelpContents(wxCommandEvent& event);
    void OnHelpKeyword(wxCommandEvent& event);
    // Any of the tutorials, by the command's id.
    void OnTutorial(wxCommandEvent& event);
    void OnSwitchLanguage(wxCommandEvent& event);
    // Hides (true) or shows the user tool-bar strip and the side panel.
    void SetFullScreenPanels(bool fullScreen);
    // "Mehrmals konstruieren": a construction mode starts again after its last step while the
    // item is ticked.
    void OnRepeatConstruction(wxCommandEvent& event);
    // Typed input: the command line's Enter, "Termeingabe" and the four equation forms.
    void OnCommandLineEnter(wxCommandEvent& event);
    void OnTermInput(wxCommandEvent& event);
    void OnLineFromParametricForm(wxCommandEvent& event);
    void OnPlaneFromParametricForm(wxCommandEvent& event);
    void OnPlaneFromNormalForm(wxCommandEvent& event);
    void OnPlaneFromCoordinateForm(wxCommandEvent& event);
    // Runs the form's dialog until it is cancelled or its texts fit, then builds from them.
    void BuildFromEquationDialog(EquationForm form);

    // Exports, pictures, models and text windows (HauptfensterExports.cpp), the polygon import
    // (HauptfensterPolygonImport.cpp) and the polynomial fit (HauptfensterPolynomialFit.cpp).
    void OnSaveAsModel(wxCommandEvent& event);
    void OnInsertModel(wxCommandEvent& event);
    void OnLoadModel(wxCommandEvent& event);
    void OnSavePicture(wxCommandEvent& event);
    void OnCopyPicture(wxCommandEvent& event);
    void OnExportGraph(wxCommandEvent& event);
    void OnExportCas(wxCommandEvent& event);
    void OnShowDescription(wxCommandEvent& event);
    void OnShowProtocol(wxCommandEvent& event);
    void OnFlyThrough(wxCommandEvent& event);
    void WriteStringsFile();
    void OnMathematicaImport(wxCommandEvent& event);
    void OnApproximateByPolynomial(wxCommandEvent& event);
    wxString FitPolynomialThroughSelectedPoints(int degree);
    // Starts the scene viewer; tests put a recorder in its place.
    ProgramStarter ViewerStarter = LaunchProgram;

    // The pictures of the menu bar and the tool bars, by their exact file name (case counts),
    // from the data folder; a name it does not know gives the null bitmap, a file that cannot be
    // read an empty one.
    static wxBitmap GetBitmapResource(const wxString& name);

    // The document, its view and the controls other windows and the tests reach.
    Konstruktion Document;
    TestGLCanvas* Canvas = nullptr;
    wxStatusBar* MainStatusBar = nullptr;
    myWxToolBar* MainToolBar = nullptr;
    wxBoxSizer* FrameSizer = nullptr;
    wxPanel* UserToolBarPanel = nullptr;
    wxBoxSizer* UserToolBarSizer = nullptr;
    wxBoxSizer* WorkAreaSizer = nullptr;
    wxPanel* SidePanel = nullptr;
    wxBoxSizer* SidePanelSizer = nullptr;
    wxBoxSizer* SidePanelRowSizer = nullptr;
    wxSashLayoutWindow* TreeLayoutWindow = nullptr;
    wxTreeCtrlBase* ObjectTreeCtrl = nullptr;
    wxBoxSizer* ListColumnSizer = nullptr;
    ObjectListView* ObjectListBox = nullptr;
    wxStaticText* GivenLabel = nullptr;
    wxListBox* GivenListBox = nullptr;
    wxStaticText* RecursionLabel = nullptr;
    wxListBox* RecursionListBox = nullptr;
    wxBoxSizer* ButtonColumnSizer = nullptr;
    wxSpinCtrl* DensitySpin = nullptr;
    wxTextCtrl* CommandLine = nullptr;

    // List positions of the selected objects in pick order, and their types' signature.
    SelectionModel Selection{Document};
    // Set while the handlers change the list's and tree's selection themselves.
    bool SyncingSelection = false;
    // The object a popup menu was opened on; dropped when the object is deleted.
    KynObject* PopupObject = nullptr;
    // What the vector tool builds (0 the vector between two points, 1 the sum, 2 the difference,
    // 3 the cross product) and what the general-intersection tool cuts with (0 a plane, 1 a
    // line); chosen from the tools' popup menus.
    int VectorToolVariant = 0;
    int IntersectionToolVariant = 0;
    // The running construction mode and its decisions.
    ConstructionModeController Construction{Document, *this};
    // The selection's signature when the macro's inputs were last marked; recursions repeat it.
    std::uint64_t GivenSignature = 0;
    // The words the prompts use for an object of each type.
    KindWordList KindWords;
    // The macro file of each macro item (id 15000 + i) and its input signature as read when the
    // menu was built; the macro whose inputs are being picked.
    std::vector<wxString> MacroFiles;
    std::vector<std::int64_t> MacroSignatures;
    wxString CurrentMacroFile;
    // Folder and macro names and help texts met while building the macro menu.
    std::vector<wxString> TranslatableTexts;
    // User tool bars (HauptfensterUserToolbars.cpp): one record per tool-bar file, the record
    // of every id a bar gave out, the objects each bar's preselection named when it was stored,
    // the check box whose preselection is being picked, and where the next bar's ids start.
    void LoadUserToolbars();
    void CreateUserToolbars(const wxString& folder);
    void OnUserToolbarTool(wxCommandEvent& event);
    // Opens a new tool-bar editor each time.
    void OnEditCustomToolbar(wxCommandEvent& event);
    // A sphere by its equation, curves and surfaces by formulas (HauptfensterFormulaCommands.cpp):
    // the dialog again after faulty numbers, the made objects listed, one redraw.
    template <typename Dialog, typename Build> void RunFormulaCommand(Dialog& dialog, Build build);
    void OnSphereEquation(wxCommandEvent& event);
    void OnParametricCurve(wxCommandEvent& event);
    void OnHeightFunction(wxCommandEvent& event);
    void OnParametricSurface(wxCommandEvent& event);
    void StorePickedPreselection() override;
    // The side panel's labels and enabling by the selection (HauptfensterButtonLabels.cpp).
    void BindButtonUpdates();
    void OnUpdateButtonLabel(wxUpdateUIEvent& event);
    void OnUpdateButtonEnabled(wxUpdateUIEvent& event);
    void SetBarPreselection(CustomToolbar& bar, const ObjectIndexList& positions);
    // Whether the bar's stored positions still name the objects stored with them; a deletion
    // or a new order of the list makes them name others or none.
    bool PreselectionStillHolds(CustomToolbar& bar) const;
    std::vector<std::unique_ptr<CustomToolbar>> CustomToolbars;
    std::map<int, CustomToolbar*> ToolbarOfId;
    std::map<CustomToolbar*, std::vector<KynObject*>> PreselectedObjects;
    int PreselectingCheckBox = 0;
    int NextUserToolbarId = FirstUserToolbarId;
    wxString KonstruktionsDatei;
    wxString KonstruktionsVerzeichnis;
    // The file was cut short: what was read of it is saved only under a name the user chooses.
    bool KonstruktionsDateiIncomplete = false;
    bool ShiftDown = false;
    wxTimer AnimationTimer;
    wxTimer BlinkTimer;
    bool BlinkVisible = false;
    int BlinkTicks = 0;
    AboutWindow* AboutWin = nullptr;
    // The tutorial window, made when a tutorial is first chosen.
    TutoriumWindow* TutorialWin = nullptr;
    // The help book below the data folder; its viewer opens only when help is asked for.
    wxHtmlHelpController HelpController;
    // What help requests go to: the controller's viewer, or a test's recorder.
    HelpViewer* Help = nullptr;
    wxTimer SplashTimer;

    // Menus of the menu bar that commands reach directly: the macro menu, which grows by the
    // macros, and the construction submenus the side panel's buttons pop up. The bar owns them.
    wxMenu* MacroMenu = nullptr;
    wxMenu* PointMenu = nullptr;
    wxMenu* LineMenu = nullptr;
    wxMenu* PlaneMenu = nullptr;
    wxMenu* CircleMenu = nullptr;
    wxMenu* SphereMenu = nullptr;
    wxMenu* LocusLineMenu = nullptr;
    wxMenu* LocusSurfaceMenu = nullptr;
    wxMenu* VectorMenu = nullptr;
    wxMenu* TransformMenu = nullptr;
    // The popup menus of an object and of the vector and general-intersection tools.
    std::unique_ptr<wxMenu> ObjectPopupMenu;
    std::unique_ptr<wxMenu> VectorPopupMenu;
    std::unique_ptr<wxMenu> IntersectionPopupMenu;

private:
    void BindEvents();
    void CreateControls();
    void CreateMenuBar();
    // Points the menu members at the menus of the bar that hold their items.
    void FindMenuMembers();
    void CreateMainToolBar();
    void CreateSidePanel();
    void CreateSideToolBar();
    void CreateObjectTreeRoots();
    void CreateButtonColumn();
    // Pauses the view's redraw on paint while the pointer is over a tool bar.
    void OnToolBarEnter(wxMouseEvent& event);
    void OnToolBarLeave(wxMouseEvent& event);
    void OnActivated(wxActivateEvent& event);
    void OnMenuClosed(wxMenuEvent& event);
    // Selects the tree items of Selection anew and sums its signature; keepAuxiliaryCollapsed
    // closes a "Hilfsobjekte" branch again that selecting opened.
    void SelectTreeItemsOfSelection(bool keepAuxiliaryCollapsed);
    // The list's selected rows become exactly the entries of Selection.
    void SelectListRowsOfSelection();
    // The object of a list row; none for a position the list does not show.
    KynObject* ListedObject(int position) const;
    // ConstructionModeHost.
    void ShowPrompt(const wxString& status, const wxString& view) override;
    void StartBlinking() override;
    void StopBlinking() override;
    bool IsBlinking() const override;
    bool IsRowSelected(int position) const override;
    void SelectRow(int position) override;
    void DeselectRow(int position) override;
    void DeselectAllRows() override;
    void AppendRow(const wxString& name) override;
    void SyncSelection() override { SyncSelectionWithList(false); }
    const ObjectIndexList& PickedPositions() const override { return Selection; }
    std::uint64_t SelectionSignature() const override { return Selection.Signature(); }
    void Render() override { RenderView(); }
    osg::Vec3f PickPoint() const override;
    // DependentObjectsHost (with PickPoint above).
    void ListMadeObject(KynObject& object) override;
    void OfferPointMenu() override;
    void BuildPair(PairAction action, const ObjectIndexList& pair) override;
    // Draws the view at once, not at the next paint.
    void RenderView();
    // The change, then the object's update, for every selected object in pick order; one redraw
    // after them and the construction marked modified. Nothing with an empty selection.
    void ChangeSelectedObjects(const std::function<void(KynObject&)>& change);
    // While a construction mode runs: says so and answers true.
    bool RefuseDeletingWhileConstructing();
    // Deletes the selected objects and their descendants; list rows and tree items go with them.
    void DeleteSelection();
    // The new point's or light's coordinate dialog, kept hidden in the object.
    void GivePointDialog(KynPoint& point);
    // Lists, updates and draws a new object; without one, logs the failure.
    void ShowCreated(KynObject* made, const wxString& failure);
    // The length or scalar product of the selection, when it fits the item.
    void CreateMeasurement(int itemId);
    // The object editor's modal parts: a term's settings, and a line or plane entered as an
    // equation, whose defining points or terms take the changed equation.
    void EditTerm(KynTerm& term);
    void EditEquation(KynObject& object);
    // Undo (redo false) or redo one step, guarded against failures of the document.
    void TakeBackStep(bool redo);
    // Every property dialog on screen shows its object's values as they are now.
    void ShowObjectValuesInOpenDialogs();
    // After a command replaced the list's objects: the list anew, the selection on the objects it
    // held that are still there, tree and signature following.
    void RefillListKeepingSelection(const KynObjectList& selected);
    // The objects of Selection, in pick order.
    KynObjectList SelectedObjects() const;
    // Saves to the current file, or asks for one first; false when nothing was written.
    bool SaveConstruction();
    bool SaveConstructionAs();
    // The colour dialogs on screen, whose Cancel may still put a picture back.
    std::vector<FarbeundTexturDialog*> ShownColourDialogs() const;
    // Asks whether to save a modified construction first; false when the command shall stop:
    // the user cancelled, or chose to save and the construction was not written.
    bool MaySaveBefore(const wxString& question);
    // The construction file the user picks to open; empty when cancelled.
    wxString ChooseFileToOpen();
    // The current file and its folder, which becomes the working directory.
    void SetConstructionFile(const wxString& path);
    // Replaces the construction by the file's and shows it; false, with everything as it was and
    // the status bar saying so, when the file cannot be read.
    bool ReadConstructionFile(const wxString& path);
    void OnUpdateSave(wxUpdateUIEvent& event);
    // Undo and Redo name the step they would take back or do again, or say there is none.
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);

    void OnAnimationTimer(wxTimerEvent& event);
    void OnBlinkTimer(wxTimerEvent& event);
    void OnSplashTimer(wxTimerEvent& event);
    void OnSashDragged(wxSashEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    // The help book named in the user's language, if the data folder holds it.
    void InitializeHelp();

    // Builds the button's row for the selection; a selection that fits none pops up the
    // construction menu whose first entry has the id, or runs the button's closed chain.
    void BuildFromSelection(SelectionButton button, int menuEntryId);
    // Whether the locus surface or curve tool builds from the selection, with a slider picked
    // second put first as the locus button does.
    bool LocusToolFitsSelection(bool surface);
    // Lists every object the document gained beyond the count, updates the last, deselects
    // everything and, unless render is false, draws.
    void ShowBuiltFromSelection(size_t countBefore, bool render);
    // Pops up a copy of the construction menu that holds the entry at the mouse.
    void PopUpConstructionMenu(int menuEntryId);
    void JoinSelectedPointsInChain();
    // Whether the last click on the tool hit the corner that opens its variant menu.
    bool ClickInToolCorner(int toolId) const;
    // Looks up or creates the set's named objects, lists the new ones and draws.
    NamedObjectsResult InsertNamedObjectSet(unsigned set, const wxString& label);
    void Enter2DMode(wxCommandEvent& event);
    void Leave2DMode(wxCommandEvent& event);
    void SetProjection(int mode, int itemId);
    void ChooseStereoMode(wxCommandEvent& event, int mode);
    // Says that quad buffering shows a plain picture here, when the window has no stereo visual.
    void WarnWithoutStereoVisual();

    // The tree as the construction objects see it, installed while the frame lives.
    std::unique_ptr<WxObjectTree> m_objectTree;
    std::unique_ptr<HelpViewer> m_helpViewer;
    // Objects a command keeps hold of across a document change; deleted ones leave it.
    KynObjectList m_heldObjects;
    // The number of folder submenus the last macro menu build made.
    int m_macroFolderCount = 0;
};
