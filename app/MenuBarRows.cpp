// The main frame's menu bar: eight menus and their submenus, top to bottom, as the ids of their
// items; the items' labels carry no mnemonics or accelerators: the shortcuts belong to the
// application's key table.
#include "app/FrameIds.h"
#include "app/MenuTable.h"

namespace {

// Copied into the lists below while they are initialised, so it has to stay above them: objects of
// one source file are initialised in the order of their definitions.
const MenuRow Separator{wxID_SEPARATOR};

// clang-format off
const std::vector<MenuRow> FileRows = {
    {NewId}, {OpenId}, {SaveId}, {SaveAsId}, Separator, {LoadSettingsFromFileId}, Separator,
    {SaveAsModelId}, {SavePictureId}, Separator, {QuitId},
};

// Separators are rows too and count in a menu position: CopyPictureId is the eighth command here
// but stands at index 8, after seven commands and one separator.
const std::vector<MenuRow> EditRows = {
    {UndoId}, {RedoId}, {DeleteSelectionMenuId}, {HideSelectionMenuId}, {SelectAllId},
    {NameObjectId}, {ShowHiddenId}, Separator, {CopyPictureId}, Separator, {BindPointMenuId},
    {UnbindPointMenuId}, Separator, {SortTreeByTypeId},
};

// A list used as a submenu must be declared above the list that takes its address. The lists are
// constant and live as long as the program, so the stored pointers stay valid.
const std::vector<MenuRow> PointRows = {
    {FreePointMenuId}, {IntersectTwoLinesId}, {IntersectLineCircleId}, {IntersectTwoCirclesId},
    {IntersectLineSphereId}, {IntersectLinePlaneId}, {IntersectThreePlanesId}, {PointOnLineId},
    {PointOnPlaneId}, {PointOnCircleId}, {PointOnSphereId}, {PointFromTermId}, {MappedPointId},
    {MidpointId}, {IntersectLineParallelogramId}, {IntersectLineTriangleId},
    {IntersectCircleSphereId}, {IntersectCirclePlaneId}, {VectorTipId},
};

const std::vector<MenuRow> LineRows = {
    {LineThroughTwoPointsId}, {IntersectTwoPlanesId}, {PerpendicularOrParallelLineId},
};

const std::vector<MenuRow> PlaneRows = {
    {PlaneThroughThreePointsId}, {PlaneFromPointAndNormalId}, {PerpendicularOrParallelPlaneId},
    {PlaneFromPointAndDirectionsId},
};

const std::vector<MenuRow> CircleRows = {
    {CircleFromCentreBoundaryNormalId}, {CircleFromCentreBoundaryAxisId},
    {CircleFromCentreRadiusVectorNormalId}, {CircleFromCentreBoundaryPlaneId},
    {IntersectTwoSpheresId}, {IntersectSpherePlaneId}, {CircleFromCentreNormalRadiusId},
};

const std::vector<MenuRow> SphereRows = {
    {SphereFromCentreBoundaryId}, {SphereFromCentreRadiusVectorId}, {SphereFromCentreRadiusId},
};

const std::vector<MenuRow> LocusLineRows = {
    {LocusLineOfDriverId}, {LocusLineOnCircleId},
};

const std::vector<MenuRow> LocusSurfaceRows = {
    {LocusSurfaceOnPlaneOrSphereId}, {LocusSurfaceOfTwoDriversId}, {LocusSurfaceOnSphereId},
    {LocusSurfaceOfTracedCurveId},
};

// This list can be named just inside this source file. The vector tool's popup menu is read
// through VectorPopupRows(), so look there as well when a row changes here.
const std::vector<MenuRow> VectorRows = {
    {VectorFromPointsId}, {VectorSumId}, {VectorDifferenceId},
};

// CentralProjectionMapId and ParallelProjectionMapId are not the ids of the projection menu:
// CentralProjectionId and ParallelProjectionId switch the view.
const std::vector<MenuRow> TransformRows = {
    {PointReflectionId}, {PlaneReflectionId}, {RotationByTwoVectorsId}, {RotationByVectorLengthId},
    {RotationByTermId}, {TranslationId}, {LinearMapId}, {CentralProjectionMapId},
    {ParallelProjectionMapId}, {LineReflectionId}, {DilationId}, {CompositionId},
};

const std::vector<MenuRow> GeneralIntersectionRows = {
    {IntersectWithPlaneId}, {IntersectWithLineId},
};

// A row with one value keeps the null submenu pointer and is a plain command; a row with two opens
// the list it points to. Of these 18 rows, 8 are commands and 10 are submenus.
const std::vector<MenuRow> NewObjectRows = {
    {RepeatConstructionId}, {NormalId}, {ParallelId}, {IntersectObjectsId},
    {PointSubmenuId, &PointRows}, {LineSubmenuId, &LineRows}, {PlaneSubmenuId, &PlaneRows},
    {SegmentId}, {TriangleId}, {ParallelogramId}, {CircleSubmenuId, &CircleRows},
    {SphereSubmenuId, &SphereRows}, {LocusLineSubmenuId, &LocusLineRows},
    {LocusSurfaceSubmenuId, &LocusSurfaceRows}, {VectorSubmenuId, &VectorRows},
    {TransformSubmenuId, &TransformRows}, {InsertModelId},
    {GeneralIntersectionSubmenuId, &GeneralIntersectionRows},
};

const std::vector<MenuRow> MacroRows = {
    {MarkAsGivenId}, {AddRecursionId}, {MarkAsFinalId}, {EditMacroDescriptionId}, Separator,
    {PlayMacroId}, {ChooseMacroDirId}, {RefreshMacroMenuId},
};

const std::vector<MenuRow> MeasureRows = {
    {LengthId}, {ScalarProductId}, {AngleTwoObjectsId}, {AngleThreePointsId}, {TermInputId},
};

const std::vector<MenuRow> PlaneFormRows = {
    {PlaneParametricFormId}, {PlaneNormalFormId}, {PlaneCoordinateFormId},
};

// Submenus may nest: PlaneNormalFormId is reached through "Typische Aufgaben" and then
// PlaneFormSubmenuId, because a row of a list may itself point to a list.
const std::vector<MenuRow> TaskRows = {
    {LineParametricFormId}, {PlaneFormSubmenuId, &PlaneFormRows}, {SphereEquationId},
    {ParametricCurveId}, {HeightFunctionId}, {ParametricSurfaceId}, {InsertAxesId},
    {InsertBasePlanesId},
};

const std::vector<MenuRow> StereoModeRows = {
    {StereoAnaglyphId}, {StereoQuadBufferId}, {StereoHorizontalSplitId}, {StereoVerticalSplitId},
};

// The frame sets the marks of these items by id through wxMenuBar::Check, which also searches
// submenus. They may move to another menu, but the ids used there must remain somewhere in the
// bar.
const std::vector<MenuRow> ProjectionRows = {
    {ParallelProjectionId}, {CentralProjectionId}, {TwoDDisplayId}, {TwoDModeId},
};

const std::vector<MenuRow> ImportExportRows = {
    {ExportGraphId}, {ExportCasId}, {ShowDescriptionId}, {ShowProtocolId}, {MathematicaImportId},
    {ApproximateByPolynomialId},
};

// StereoId switches stereo on and off, while the submenu after it chooses the mode. Three
// separators make groups of 3, 2, 7 and 7 items, 22 rows in all.
const std::vector<MenuRow> ExtrasRows = {
    {StereoId}, {StereoModeSubmenuId, &StereoModeRows}, {ProjectionSubmenuId, &ProjectionRows},
    Separator, {ImportExportSubmenuId, &ImportExportRows}, {OptimizeId}, Separator, {NewSliderId},
    {NewLightId}, {NewShadowId}, {GlobalShadowsId}, {NewAnimationId}, {ToggleAnimationsId},
    {EditCustomToolbarId}, Separator, {FlyThroughId}, {HiddenToAuxiliaryId}, {GroupObjectsId},
    {ToggleBlinkId}, {FixPointsId}, {SwitchLanguageId}, {SettingsId},
};

const std::vector<MenuRow> TutorialRows = {
    {NavigationTutorialId}, {SelectionTutorialId}, {BasicConstructionsTutorialId},
    {TetrahedronTutorialId},
};

const std::vector<MenuRow> HelpRows = {
    {HelpContentsId}, {HelpKeywordId}, {TutorialsSubmenuId, &TutorialRows}, Separator, {AboutId},
};

// The titles are untranslated German message ids. This table is filled before the application
// locale exists, so a translation made here would find no catalog and would not follow a later
// change of language.
const std::vector<MenuBarRow> MenuBarTable = {
    {"Datei", &FileRows},
    {"Bearbeiten", &EditRows},
    {"Neues Objekt", &NewObjectRows},
    {"Makro", &MacroRows},
    {"Messen und Rechnen", &MeasureRows},
    {"Typische Aufgaben", &TaskRows},
    {"Extras", &ExtrasRows},
    {"Hilfe", &HelpRows},
};
// clang-format on

} // namespace

// Hands out the table itself, not a copy. Call it once the program is running: during the
// initialisation of globals in another source file the table may not be filled yet.
const std::vector<MenuBarRow>& MenuBarRows() { return MenuBarTable; }
