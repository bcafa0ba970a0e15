// The main frame's routing table: each event the frame handles, by type and id (or id range),
// and its handler; the tutorials' and the starters' routes are added from their tables.
// Commands whose handlers are not part of the program yet have no row, so choosing them does
// nothing.
#include "app/Hauptfenster.h"

#include <wx/cshelp.h>
#include <wx/sashwin.h>
#include <wx/treectrl.h>

#include "app/FrameIds.h"
#include "commands/CommandRecords.h"
#include "commands/ConstructionCodes.h"
#include "commands/HelpTables.h"
#include "commands/MacroMenuModel.h"
#include "view/TestGLCanvas.h"

namespace {

// The frame's own routes, then one for each tutorial and one for each command whose starter its
// menu entry or tool starts, once the code it ends in builds something; the commands that look at
// the selection first start theirs themselves.
std::vector<Hauptfenster::Route> WithTutorialsAndStarters(std::vector<Hauptfenster::Route> routes) {
    // All tutorials share one handler, which can tell them apart only by the event's id. These
    // rows go behind the frame's own, and that order matters: the framework asks the handler
    // connected last first, and an earlier one for the same type and id gets the event only if the
    // later one skips it. A tutorial id that also had a row of its own in the table would
    // therefore reach OnTutorial first.
    for (const TutorialRow& tutorial : TutorialTable())
        routes.push_back(
            {wxEVT_MENU, tutorial.id, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnTutorial)});
    // A record needs both conditions to get a row: it starts its mode directly, and its starter's
    // code is found among the construction codes. If the code is not found, no row is added and
    // the entry has no starter route. A command with its own row in the table below must not pass
    // both tests as well, because the starter's row is connected later and would take the event
    // before the command's own handler sees it. OnConstructionStarter finds the record again by
    // the event's id, so the row carries nothing but that id.
    for (const CommandRecord& record : CommandRecords())
        if (record.StartsItsMode() && FindConstructionCode(record.starter.code))
            routes.push_back({wxEVT_MENU, record.id, wxID_ANY,
                              wxCommandEventHandler(Hauptfenster::OnConstructionStarter)});
    // The parameter was taken by value, so the vector extended here is the function's own and is
    // moved out to the caller.
    return routes;
}

} // namespace

// The table is built on the first call and kept until the program ends, so tutorials or command
// records that changed afterwards would not reach it. A lastId of wxID_ANY means the single id
// before it, while wxID_ANY as the first id matches every id, as for closing and help. Ranges
// include both ends: with 100 macro items the last id would be FirstMacroItemId + 99, hence the -
// 1. Tools send the same event type as menu entries, so tool ids stand in wxEVT_MENU rows; push
// buttons send wxEVT_BUTTON and need rows of their own even where the handler is shared.
const std::vector<Hauptfenster::Route>& Hauptfenster::Routes() {
    // clang-format off
    static const std::vector<Route> routes = WithTutorialsAndStarters({
        {wxEVT_CLOSE_WINDOW, wxID_ANY, wxID_ANY, wxCloseEventHandler(Hauptfenster::OnCloseWindow)},
        {wxEVT_SASH_DRAGGED, TreeLayoutWindowId, wxID_ANY, wxSashEventHandler(Hauptfenster::OnSashDragged)},
        {wxEVT_TIMER, AnimationTimerId, wxID_ANY, wxTimerEventHandler(Hauptfenster::OnAnimationTimer)},
        {wxEVT_TIMER, BlinkTimerId, wxID_ANY, wxTimerEventHandler(Hauptfenster::OnBlinkTimer)},
        {wxEVT_TIMER, SplashTimerId, wxID_ANY, wxTimerEventHandler(Hauptfenster::OnSplashTimer)},
        {wxEVT_MENU, OpenId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnOpen)},
        {wxEVT_MENU, NewId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnNew)},
        {wxEVT_MENU, SaveId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnSave)},
        {wxEVT_MENU, SaveAsId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnSaveAs)},
        {wxEVT_MENU, QuitId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnQuit)},
        {wxEVT_MENU, LoadSettingsFromFileId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnLoadSettingsFromFile)},
        {wxEVT_MENU, SettingsId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnSettings)},
        {wxEVT_MENU, RepeatConstructionId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnRepeatConstruction)},
        {wxEVT_MENU, ToggleAnimationsId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnToggleAnimations)},
        {wxEVT_MENU, ToggleBlinkId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnToggleBlink)},
        {wxEVT_MENU, SwitchLanguageId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnSwitchLanguage)},
        {wxEVT_MENU, AboutId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnAbout)},
        {wxEVT_HELP, wxID_ANY, wxID_ANY, wxHelpEventHandler(Hauptfenster::OnHelp)},
        {wxEVT_MENU, HelpContentsId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnHelpContents)},
        {wxEVT_MENU, HelpKeywordId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnHelpKeyword)},
        {wxEVT_MENU, EditCustomToolbarId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnEditCustomToolbar)},
        {wxEVT_MENU, SphereEquationId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnSphereEquation)},
        {wxEVT_MENU, ParametricCurveId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnParametricCurve)},
        {wxEVT_MENU, HeightFunctionId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnHeightFunction)},
        {wxEVT_MENU, ParametricSurfaceId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnParametricSurface)},
        {wxEVT_MENU, SelectAllId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnSelectAll)},
        {wxEVT_MENU, HideSelectionMenuId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnHideSelectionMenu)},
        {wxEVT_MENU, ShowHiddenId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnShowHidden)},
        {wxEVT_MENU, SortTreeByTypeId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnSortTreeByType)},
        {wxEVT_BUTTON, HideSelectedButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnHideSelected)},
        {wxEVT_CANVAS_PICK, ViewId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnCanvasPick)},
        {wxEVT_LISTBOX, ObjectListId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnObjectListSelected)},
        {wxEVT_TREE_SEL_CHANGED, ObjectTreeId, wxID_ANY, wxTreeEventHandler(Hauptfenster::OnTreeSelectionChanged)},
        {wxEVT_TREE_SEL_CHANGING, ObjectTreeId, wxID_ANY, wxTreeEventHandler(Hauptfenster::OnTreeSelectionChanging)},
        {wxEVT_TREE_ITEM_MENU, ObjectTreeId, wxID_ANY, wxTreeEventHandler(Hauptfenster::OnTreeItemMenu)},
        {wxEVT_MENU, UndoId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnUndo)},
        {wxEVT_MENU, RedoId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnRedo)},
        {wxEVT_MENU, MarkAsGivenId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnMarkAsGiven)},
        {wxEVT_MENU, MarkAsFinalId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnMarkAsFinal)},
        {wxEVT_MENU, AddRecursionId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnAddRecursion)},
        {wxEVT_MENU, EditMacroDescriptionId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnEditMacroDescription)},
        {wxEVT_LISTBOX_DCLICK, RecursionListId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnRecursionListDoubleClick)},
        {wxEVT_MENU, PlayMacroId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnPlayMacro)},
        {wxEVT_MENU, ChooseMacroDirId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnChooseMacroDir)},
        {wxEVT_MENU, RefreshMacroMenuId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnRefreshMacroMenu)},
        // Every macro item, however many the macro folder gives.
        {wxEVT_MENU, FirstMacroItemId, FirstMacroItemId + MaxMacroItems - 1, wxCommandEventHandler(Hauptfenster::OnMacroMenuItem)},
        // Object properties, deletion and the object popup menu.
        {wxEVT_BUTTON, ColourButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnColour)},
        {wxEVT_BUTTON, ThicknessButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnThickness)},
        {wxEVT_BUTTON, TextureButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnTexture)},
        {wxEVT_BUTTON, TextureCoordinatesButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnTextureCoordinates)},
        {wxEVT_MENU, PopupColourAndTextureId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnColourAndTexture)},
        {wxEVT_TEXT, DensitySpinId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnDensityText)},
        {wxEVT_SPINCTRL, DensitySpinId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnDensityText)},
        {wxEVT_BUTTON, DeleteSelectedId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnDeleteSelected)},
        {wxEVT_MENU, DeleteSelectionMenuId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnDeleteSelectionMenu)},
        {wxEVT_MENU, NameObjectId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnNameObject)},
        {wxEVT_CANVAS_POPUP, ViewId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnCanvasPopupRequest)},
        {wxEVT_MENU, PopupHideId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnPopupHide)},
        {wxEVT_UPDATE_UI, PopupHideId, wxID_ANY, wxUpdateUIEventHandler(Hauptfenster::OnUpdatePopupHide)},
        {wxEVT_MENU, PopupDeleteId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnPopupDelete)},
        {wxEVT_MENU, PopupNameId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnNameAndLabel)},
        {wxEVT_MENU, PopupDescriptionId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnPopupDescription)},
        {wxEVT_MENU, PopupAuxiliaryId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnPopupAuxiliary)},
        {wxEVT_UPDATE_UI, PopupAuxiliaryId, wxID_ANY, wxUpdateUIEventHandler(Hauptfenster::OnUpdatePopupAuxiliary)},
        {wxEVT_MENU, FirstVectorVariantId, LastVectorVariantId, wxCommandEventHandler(Hauptfenster::OnChooseVectorTool)},
        {wxEVT_MENU, FirstIntersectionVariantId, LastIntersectionVariantId, wxCommandEventHandler(Hauptfenster::OnChooseIntersectionTool)},
        // The object editor.
        {wxEVT_LISTBOX_DCLICK, ObjectListId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnObjectListDoubleClick)},
        {wxEVT_MENU, PopupSettingsId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnPopupSettings)},
        {wxEVT_UPDATE_UI, SaveId, wxID_ANY, wxUpdateUIEventHandler(Hauptfenster::OnUpdateSave)},
        {wxEVT_UPDATE_UI, UndoId, wxID_ANY, wxUpdateUIEventHandler(Hauptfenster::OnUpdateUndo)},
        {wxEVT_UPDATE_UI, RedoId, wxID_ANY, wxUpdateUIEventHandler(Hauptfenster::OnUpdateRedo)},
        // One-click creation, measuring and binding.
        {wxEVT_MENU, FreePointMenuId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnFreePointButton)},
        {wxEVT_BUTTON, FreePointButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnFreePointButton)},
        {wxEVT_CANVAS_ADD_POINT, ViewId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnCanvasAddPoint)},
        {wxEVT_MENU, NewLightId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnNewLight)},
        {wxEVT_MENU, NewShadowId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnNewShadow)},
        {wxEVT_MENU, NewAnimationId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnNewAnimation)},
        {wxEVT_MENU, NewSliderId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnNewSlider)},
        {wxEVT_MENU, SliderToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnNewSlider)},
        {wxEVT_MENU, GroupObjectsId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnGroupObjects)},
        {wxEVT_MENU, GroupToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnGroupTool)},
        {wxEVT_MENU, FixPointsId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnFixPoints)},
        {wxEVT_MENU, HiddenToAuxiliaryId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnHiddenToAuxiliary)},
        {wxEVT_MENU, GlobalShadowsId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnGlobalShadows)},
        {wxEVT_MENU, OptimizeId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnOptimize)},
        {wxEVT_MENU, LengthId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnLength)},
        {wxEVT_MENU, ScalarProductId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnScalarProduct)},
        {wxEVT_MENU, BindPointMenuId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnBindPoint)},
        {wxEVT_MENU, UnbindPointMenuId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnUnbindPoint)},
        {wxEVT_BUTTON, BindPointButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnBindPoint)},
        {wxEVT_BUTTON, UnbindPointButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnUnbindPoint)},
        {wxEVT_UPDATE_UI, LengthId, wxID_ANY, wxUpdateUIEventHandler(Hauptfenster::OnUpdateCreationItem)},
        {wxEVT_UPDATE_UI, ScalarProductId, wxID_ANY, wxUpdateUIEventHandler(Hauptfenster::OnUpdateCreationItem)},
        {wxEVT_UPDATE_UI, NewShadowId, wxID_ANY, wxUpdateUIEventHandler(Hauptfenster::OnUpdateCreationItem)},
        {wxEVT_UPDATE_UI, NewAnimationId, wxID_ANY, wxUpdateUIEventHandler(Hauptfenster::OnUpdateCreationItem)},
        // Building from the selection: the side panel's buttons, the construction tools, the angles.
        {wxEVT_BUTTON, PlaneButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnPlaneFromSelection)},
        {wxEVT_BUTTON, ParallelogramButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnParallelogramFromSelection)},
        {wxEVT_BUTTON, TriangleButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnTriangleFromSelection)},
        {wxEVT_BUTTON, VectorButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnVectorFromSelection)},
        {wxEVT_BUTTON, LineButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnLineFromSelection)},
        {wxEVT_BUTTON, SegmentsButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnSegmentsFromSelection)},
        {wxEVT_BUTTON, SphereButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnSphereFromSelection)},
        {wxEVT_BUTTON, CircleButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnCircleFromSelection)},
        {wxEVT_BUTTON, NormalButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnNormalFromSelection)},
        {wxEVT_BUTTON, LocusButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnLocusFromSelection)},
        {wxEVT_BUTTON, VectorSumButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnVectorSumFromSelection)},
        {wxEVT_BUTTON, VectorDifferenceButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnVectorDifferenceFromSelection)},
        {wxEVT_BUTTON, TransformButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnTransformFromSelection)},
        {wxEVT_MENU, LineToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnLineFromSelection)},
        {wxEVT_MENU, PlaneToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnPlaneFromSelection)},
        {wxEVT_MENU, TriangleToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnTriangleTool)},
        {wxEVT_MENU, ParallelogramToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnParallelogramTool)},
        {wxEVT_MENU, CircleToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnCircleFromSelection)},
        {wxEVT_MENU, SphereToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnSphereFromSelection)},
        {wxEVT_MENU, LocusCurveToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnLocusCurveTool)},
        {wxEVT_MENU, LocusSurfaceToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnLocusSurfaceTool)},
        {wxEVT_MENU, TransformToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnTransformFromSelection)},
        {wxEVT_MENU, SegmentToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnSegmentTool)},
        {wxEVT_MENU, VectorToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnVectorTool)},
        {wxEVT_MENU, NormalToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnNormalTool)},
        {wxEVT_MENU, ParallelToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnParallelTool)},
        {wxEVT_MENU, BindPointToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnBindPointTool)},
        {wxEVT_MENU, UnbindPointToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnUnbindPointTool)},
        {wxEVT_MENU, AngleTwoObjectsId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnMeasureAngleTwoObjects)},
        {wxEVT_MENU, AngleThreePointsId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnMeasureAngleThreePoints)},
        {wxEVT_BUTTON, DependentObjectsId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnDependentPointButton)},
        {wxEVT_MENU, PointToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnDependentPointButton)},
        {wxEVT_MENU, IntersectObjectsToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnIntersectObjectsTool)},
        {wxEVT_MENU, GeneralIntersectionToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnGeneralIntersectionTool)},
        // Typed input.
        {wxEVT_TEXT_ENTER, CommandLineId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnCommandLineEnter)},
        {wxEVT_MENU, TermInputId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnTermInput)},
        {wxEVT_MENU, LineParametricFormId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnLineFromParametricForm)},
        {wxEVT_MENU, PlaneParametricFormId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnPlaneFromParametricForm)},
        {wxEVT_MENU, PlaneNormalFormId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnPlaneFromNormalForm)},
        {wxEVT_MENU, PlaneCoordinateFormId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnPlaneFromCoordinateForm)},
        // Exports, pictures, models, text windows, the viewer, the polygon import and the fit.
        {wxEVT_MENU, SaveAsModelId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnSaveAsModel)},
        {wxEVT_MENU, InsertModelId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnInsertModel)},
        {wxEVT_MENU, ModelToolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnInsertModel)},
        {wxEVT_BUTTON, ModelButtonId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnLoadModel)},
        {wxEVT_MENU, SavePictureId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnSavePicture)},
        {wxEVT_MENU, CopyPictureId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnCopyPicture)},
        {wxEVT_MENU, ExportGraphId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnExportGraph)},
        {wxEVT_MENU, ExportCasId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnExportCas)},
        {wxEVT_MENU, ShowDescriptionId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnShowDescription)},
        {wxEVT_MENU, ShowProtocolId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnShowProtocol)},
        {wxEVT_MENU, FlyThroughId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnFlyThrough)},
        {wxEVT_MENU, MathematicaImportId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnMathematicaImport)},
        {wxEVT_MENU, ApproximateByPolynomialId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnApproximateByPolynomial)},
        // View commands, the axes and base planes as objects, and the settings dialog.
        {wxEVT_MENU, ParallelProjectionId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnProjectionParallel)},
        {wxEVT_MENU, CentralProjectionId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnProjectionCentral)},
        {wxEVT_MENU, TwoDDisplayId, wxID_ANY, wxCommandEventHandler(Hauptfenster::On2DDisplay)},
        {wxEVT_UPDATE_UI, TwoDDisplayId, wxID_ANY, wxUpdateUIEventHandler(Hauptfenster::OnUpdate2DDisplay)},
        {wxEVT_MENU, TwoDModeId, wxID_ANY, wxCommandEventHandler(Hauptfenster::On2DMode)},
        {wxEVT_MENU, StereoId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnStereo)},
        {wxEVT_MENU, StereoAnaglyphId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnStereoAnaglyph)},
        {wxEVT_MENU, StereoQuadBufferId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnStereoQuadBuffer)},
        {wxEVT_MENU, StereoHorizontalSplitId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnStereoHorizontalSplit)},
        {wxEVT_MENU, StereoVerticalSplitId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnStereoVerticalSplit)},
        {wxEVT_MENU, InsertAxesId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnInsertAxes)},
        {wxEVT_MENU, InsertBasePlanesId, wxID_ANY, wxCommandEventHandler(Hauptfenster::OnInsertBasePlanes)},
    });
    // clang-format on
    return routes;
}

// Connects the table to this frame. Command events climb from a control through its parents, so
// buttons on the side panel, the lists and the command line are handled here without being
// connected one by one. Close and timer events do not climb: the first must be sent to the frame
// itself, and the timers must have the frame as their owner and carry the ids in the table. One
// call is enough for a frame; a second would connect each route again, and a handler that skips
// its event would then run twice for it.
void Hauptfenster::BindEvents() {
    // Connect takes the id range first and the event type after it, unlike the order in a Route.
    // No event sink is passed, so the handlers run on this frame. The handler is stored with its
    // argument type cast away, and nothing checks at run time that it fits the event: the macro in
    // a row has to match both the method's parameter and the class of event that the type sends. A
    // base class will do, which is why the density control's wxEVT_SPINCTRL can go to a handler
    // for plain command events, the same one that gets its wxEVT_TEXT.
    for (const Route& route : Routes())
        Connect(route.id, route.lastId, route.type, route.handler);
    // The table's wxEVT_UPDATE_UI rows cover menu ids only, none of the side panel's buttons. This
    // call comes after the loop, so a handler it connects to this frame for a type and id already
    // in the table would be asked before the table's.
    BindButtonUpdates();
}
