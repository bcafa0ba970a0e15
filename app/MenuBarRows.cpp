// The rows of the main frame's menu bar: eight menus and their submenus, top to bottom. The
// labels carry no mnemonics or accelerators: the shortcuts belong to the application's key table.
#include "app/FrameIds.h"
#include "app/MenuTable.h"

namespace {

constexpr wxItemKind Normal = wxITEM_NORMAL;
constexpr wxItemKind Check = wxITEM_CHECK;
constexpr wxItemKind Radio = wxITEM_RADIO;
constexpr MenuItemState Plain = MenuItemState::Plain;
constexpr MenuItemState Disabled = MenuItemState::Disabled;
constexpr MenuItemState Checked = MenuItemState::Checked;
const MenuRow Separator{wxID_SEPARATOR, "", wxITEM_SEPARATOR};

// clang-format off
const std::vector<MenuRow> FileRows = {
    {NewId, "Neu", Normal},
    {OpenId, "Laden", Normal, "Laedt eine Datei, die mit dem Programm erstellt wurde."},
    {SaveId, "Speichern", Normal},
    {SaveAsId, "Speichern unter", Normal, "Speichert die Konstruktion ab."},
    Separator,
    {LoadSettingsFromFileId, "Load settings from file", Normal},
    Separator,
    {SaveAsModelId, "Als Modell Speichern", Normal, "Speichert die Datei im Format .osg oder .ive, so dass sie mit anderen 3d-Programmen angeschaut werden kann."},
    {SavePictureId, "Als Bitmap speichern", Normal},
    Separator,
    {QuitId, "Ende", Normal},
};

const std::vector<MenuRow> EditRows = {
    {UndoId, "Rueckgaengig", Normal},
    {RedoId, "Wiederherstellen", Normal},
    {DeleteSelectionMenuId, "Auswahl loeschen", Normal},
    {HideSelectionMenuId, "Auswahl verstecken/anzeigen", Normal},
    {SelectAllId, "Alles auswaehlen", Normal},
    {NameObjectId, "Objekt benennen", Normal},
    {ShowHiddenId, "Versteckte zeigen", Normal},
    Separator,
    {CopyPictureId, "Kopieren", Normal},
    Separator,
    {BindPointMenuId, "Anbinden", Normal},
    {UnbindPointMenuId, "Abloesen", Normal},
    Separator,
    {SortTreeByTypeId, "Objektbaum nach Objekttyp sortieren", Normal},
};

const std::vector<MenuRow> PointRows = {
    {FreePointMenuId, "1. Freier Punkt", Normal},
    {IntersectTwoLinesId, "2. Schnittpunkt zweier Geraden", Normal, "", "SchnittpunktGeradeGerade.png"},
    {IntersectLineCircleId, "3. Schnittpunkte von Gerade und Kreis", Normal, "", "SchnittpunkteGeradeKreis.png"},
    {IntersectTwoCirclesId, "4. Schnittpunkte zweier Kreise", Normal, "", "SchnittpunkteKreisKreis.png"},
    {IntersectLineSphereId, "5. Schnittpunkte von Gerade und Kugel", Normal, "", "SchnittpunkteGeradeKugel.png"},
    {IntersectLinePlaneId, "6. Schnittpunkt von Gerade und Ebene", Normal, "", "SchnittGeradeEbene.png"},
    {IntersectThreePlanesId, "7. Schnittpunkt von drei Ebenen", Normal, "", "SchnittDreiEbenen.png"},
    {PointOnLineId, "8. Punkt auf einer Geraden", Normal, "", "PunktAufGerade.png"},
    {PointOnPlaneId, "9. Punkt auf einer Ebene", Normal, "", "PunktAufEbene.png"},
    {PointOnCircleId, "10. Punkt auf einem Kreis", Normal, "", "PunktAufKreis.png"},
    {PointOnSphereId, "11. Punkt auf einer Kugel", Normal, "", "PunktAufKugel.png"},
    {PointFromTermId, "12. Punkt aus Term", Normal, "", "PunktAusTerm.png"},
    {MappedPointId, "13. Abgebildeter Punkt", Normal},
    {MidpointId, "14. Mittelpunkt zweier Punkte", Normal, "", "Mittelpunkt.png"},
    {IntersectLineParallelogramId, "15. Schnittpunkt von Gerade und Parallelogramm", Normal},
    {IntersectLineTriangleId, "16. Schnittpunkt von Gerade und Dreieck", Normal},
    {IntersectCircleSphereId, "17. Schnittpunkte von Kreis und Kugel", Normal},
    {IntersectCirclePlaneId, "18. Schnittpunkte von Kreis und Ebene", Normal},
    {VectorTipId, "19. Vektorspitze", Normal},
};

const std::vector<MenuRow> LineRows = {
    {LineThroughTwoPointsId, "1. Gerade durch zwei Punkte", Normal, "", "GeradeDurchZweiPunkte.png"},
    {IntersectTwoPlanesId, "2. Schnittgerade zweier Ebenen", Normal, "", "Schnittgerade.png"},
    {PerpendicularOrParallelLineId, "3. Lotgerade oder Parallele", Normal, "", "normale2.png"},
};

const std::vector<MenuRow> PlaneRows = {
    {PlaneThroughThreePointsId, "1. Ebene durch drei Punkte", Normal, "", "EbeneDurchDreiPunkte.png"},
    {PlaneFromPointAndNormalId, "2. Ebene aus Stuetzpunkt und Normalenvektor", Normal, "", "EbenePunktNormale.png"},
    {PerpendicularOrParallelPlaneId, "3. Lotebene oder parallele Ebene", Normal, "", "EbenePunktNormaleg.png"},
    {PlaneFromPointAndDirectionsId, "4. Ebene aus Stuetzpunkt und zwei Richtungsvektoren", Normal, "", "EbenePunktRichtungsvektoren.png"},
};

const std::vector<MenuRow> CircleRows = {
    {CircleFromCentreBoundaryNormalId, "1. Kreis aus Mittelpunkt, Randpunkt und Kreisnormale / Kreisebene", Normal, "", "KreisMitteRandNormalenvektor.png"},
    {CircleFromCentreBoundaryAxisId, "2. Kreis aus Mittelpunkt, Randpunkt und Lotgerade", Normal, "", "", Disabled},
    {CircleFromCentreRadiusVectorNormalId, "3. Kreis aus Mittelpunkt, Radiusvektor und Kreisnormale / Kreisebene", Normal, "", "KreisMitteRadiusvNormalenv.png"},
    {CircleFromCentreBoundaryPlaneId, "4. Kreis aus Mittelpunkt, Randpunkt und Kreisebene", Normal, "", "KreisMitteRandKreisebene.png", Disabled},
    {IntersectTwoSpheresId, "5. Schnittkreis zweier Kugeln", Normal, "", "SchnittkreisKugelKugel.png"},
    {IntersectSpherePlaneId, "6. Schnittkreis von Kugel und Ebene", Normal, "", "SchnittkreisKugelEbene.png"},
    {CircleFromCentreNormalRadiusId, "7. Kreis aus Mittelpunkt, Kreisnormale / Kreisebene und Radius", Normal},
};

const std::vector<MenuRow> SphereRows = {
    {SphereFromCentreBoundaryId, "1. Kugel aus Mittelpunkt und Randpunkt", Normal, "", "KugelMittelpunktRandpunkt.png"},
    {SphereFromCentreRadiusVectorId, "2. Kugel aus Mittelpunkt und Radiusvektor", Normal, "", "KugelMittelpunktRadiusvektor.png"},
    {SphereFromCentreRadiusId, "3. Kugel aus Mittelpunkt und Radius", Normal},
};

const std::vector<MenuRow> LocusLineRows = {
    {LocusLineOfDriverId, "1. Punkt auf Linie oder Schieberegler bewegt sich,abhaengiger Punkt wird verfolgt", Normal, "", "OrtslinieGerade.png"},
    {LocusLineOnCircleId, "2. Punkt auf Kreis bewegt sich,abhaengiger Punkt wird verfolgt", Normal, "", "OrtslinieKreis.png", Disabled},
};

const std::vector<MenuRow> LocusSurfaceRows = {
    {LocusSurfaceOnPlaneOrSphereId, "1. Punkt auf Ebene oder Kugel bewegt sich,abhaengiger Punkt wird verfolgt", Normal, "", "OrtsflaecheEbene.png"},
    {LocusSurfaceOfTwoDriversId, "2. Zwei Punkte auf zwei Linien oder Schieberegler bewegen sich,ein abhaengiger Punkt wird verfolgt", Normal, "", "OrtsflaecheGeradeGerade.png"},
    {LocusSurfaceOnSphereId, "3. Punkt auf Kugel bewegt sich, abhaengiger Punkt wird verfolgt", Normal, "", "OrtsflaecheKugel.png", Disabled},
    {LocusSurfaceOfTracedCurveId, "4. Ein Punkt auf einer Linie oder ein Schieberegler bewegt sich, ein abhaengiger Kreis, eine Gerade oder Strecke wird verfolgt.", Normal, "", "OrtsflaecheKreis.png"},
};

const std::vector<MenuRow> VectorRows = {
    {VectorFromPointsId, "1. Vektor aus Anfangs- und Endpunkt", Normal},
    {VectorSumId, "2. Vektor als Summe zweier Vektoren", Normal},
    {VectorDifferenceId, "3. Vektor als Differenz zweier Vektoren", Normal},
};

const std::vector<MenuRow> TransformRows = {
    {PointReflectionId, "1. Punktspiegelung", Normal},
    {PlaneReflectionId, "2. Ebenenspiegelung", Normal},
    {RotationByTwoVectorsId, "3. Drehung um eine Gerade, Drehwinkel gegeben durch zwei Vektoren", Normal},
    {RotationByVectorLengthId, "4. Drehung um eine Gerade, Drehwinkel gegeben durch die Laenge eines Vektors", Normal},
    {RotationByTermId, "5. Drehung um eine Gerade, Drehwinkel gegeben durch einen Term", Normal},
    {TranslationId, "6. Verschiebung gegeben durch einen Vektor", Normal},
    {LinearMapId, "7. Lineare Abbildung, gegeben durch drei Vektoren (Spalten der Matrix)", Normal},
    {CentralProjectionMapId, "8. Zentralprojektion aus Projektionsebene und Projektionszentrum", Normal},
    {ParallelProjectionMapId, "9. Parallelprojektion aus Projektionsebene und Projektionsrichtung (Vektor)", Normal},
    {LineReflectionId, "10. Achsenspiegelung", Normal},
    {DilationId, "11. Zentrische Streckung", Normal},
    {CompositionId, "12. Verknuepfung", Normal},
};

const std::vector<MenuRow> GeneralIntersectionRows = {
    {IntersectWithPlaneId, "Beliebiges Objekt mit Ebene", Normal},
    {IntersectWithLineId, "Beliebiges Objekt mit Gerade", Normal},
};

const std::vector<MenuRow> NewObjectRows = {
    {RepeatConstructionId, "Mehrmals konstruieren", Check},
    {NormalId, "Normale", Normal},
    {ParallelId, "Parallele", Normal},
    {IntersectObjectsId, "Schnitt", Normal},
    {PointSubmenuId, "Punkt", Normal, "", "", Plain, &PointRows},
    {LineSubmenuId, "Gerade", Normal, "", "", Plain, &LineRows},
    {PlaneSubmenuId, "Ebene", Normal, "", "", Plain, &PlaneRows},
    {SegmentId, "Strecke", Normal, "", "strecke2.png"},
    {TriangleId, "Dreieck", Normal, "", "dreieck2.png"},
    {ParallelogramId, "Parallelogramm", Normal, "", "parallelogramm2.png"},
    {CircleSubmenuId, "Kreis", Normal, "", "", Plain, &CircleRows},
    {SphereSubmenuId, "Kugel", Normal, "", "", Plain, &SphereRows},
    {LocusLineSubmenuId, "Ortslinie", Normal, "", "", Plain, &LocusLineRows},
    {LocusSurfaceSubmenuId, "Ortsflaeche", Normal, "", "", Plain, &LocusSurfaceRows},
    {VectorSubmenuId, "Vektor", Normal, "", "", Plain, &VectorRows},
    {TransformSubmenuId, "Abbildung", Normal, "", "", Plain, &TransformRows},
    {InsertModelId, "Modell", Normal},
    {GeneralIntersectionSubmenuId, "Schnitt", Normal, "", "", Plain, &GeneralIntersectionRows},
};

const std::vector<MenuRow> MacroRows = {
    {MarkAsGivenId, "Als gegeben markieren", Normal, "Definiert die markierten Objekte als Ausgangsobjekte des Makros. Wenn man das Makro spaeter abspielen will, muessen Objekte dieses Typs in der richtigen Reihenfolge markiert sein."},
    {AddRecursionId, "Rekursion auf", Normal},
    {MarkAsFinalId, "Als abschlieszend markieren", Normal},
    {EditMacroDescriptionId, "Beschreibung und Hilfetexte eingeben", Normal},
    Separator,
    {PlayMacroId, "Abspielen", Normal, "Spielt ein vorher gespeichertes Makro ab. Die Objekte, die bei der Konstruktion des Makros als gegeben markiert wurden, muessen in der aktuellen Konstruktion markiert sein."},
    {ChooseMacroDirId, "Makroverzeichnis waehlen", Normal, "Erlaubt, ein ganzes Verzeichnis mit Makros auszuwaehlen. Diese erscheinen dann im Makro-Menue."},
    {RefreshMacroMenuId, "Makroverzeichnis auffrischen", Normal},
};

const std::vector<MenuRow> MeasureRows = {
    {LengthId, "Laenge", Normal},
    {ScalarProductId, "Skalarprodukt", Normal},
    {AngleTwoObjectsId, "Winkel zwischen zwei Objekten", Normal},
    {AngleThreePointsId, "Winkel zwischen drei Punkten", Normal},
    {TermInputId, "Termeingabe", Normal},
};

const std::vector<MenuRow> PlaneFormRows = {
    {PlaneParametricFormId, "Parameterform", Normal},
    {PlaneNormalFormId, "Normalenform", Normal},
    {PlaneCoordinateFormId, "Koordinatenform", Normal},
};

const std::vector<MenuRow> TaskRows = {
    {LineParametricFormId, "Gerade in Parameterform", Normal},
    {PlaneFormSubmenuId, "Ebene", Normal, "", "", Plain, &PlaneFormRows},
    {SphereEquationId, "Kugel", Normal},
    {ParametricCurveId, "Parametrische Kurve", Normal},
    {HeightFunctionId, "Hoehenfunktion", Normal},
    {ParametricSurfaceId, "Parametrische Flaeche", Normal},
    {InsertAxesId, "Koordinatenachsen", Normal},
    {InsertBasePlanesId, "Koordinatenebenen", Normal},
};

const std::vector<MenuRow> StereoModeRows = {
    {StereoAnaglyphId, "Anaglyphen", Radio, "", "", Checked},
    {StereoQuadBufferId, "Quad-Buffer (Shutter oder Doppelprojektor)", Radio},
    {StereoHorizontalSplitId, "Horizontal getrennt", Radio},
    {StereoVerticalSplitId, "Vertikal getrennt", Radio},
};

const std::vector<MenuRow> ProjectionRows = {
    {ParallelProjectionId, "Parallel", Radio},
    {CentralProjectionId, "Zentral", Radio, "", "", Checked},
    {TwoDDisplayId, "2D Darstellung", Check},
    {TwoDModeId, "2D Modus", Check},
};

const std::vector<MenuRow> ImportExportRows = {
    {ExportGraphId, "Schreibe Konstruktion als Graph", Normal},
    {ExportCasId, "Cas Export", Normal},
    {ShowDescriptionId, "Konstruktionsbeschreibung", Normal},
    {ShowProtocolId, "Konstruktionsprotokoll", Normal},
    {MathematicaImportId, "Mathematica Polygone importieren", Normal},
    {ApproximateByPolynomialId, "Ortsflaeche durch Polynom naehern", Normal},
};

const std::vector<MenuRow> ExtrasRows = {
    {StereoId, "Stereo", Check},
    {StereoModeSubmenuId, "Stereo-Modus", Normal, "", "", Plain, &StereoModeRows},
    {ProjectionSubmenuId, "Projektion", Normal, "", "", Plain, &ProjectionRows},
    Separator,
    {ImportExportSubmenuId, "Import / Export", Normal, "", "", Plain, &ImportExportRows},
    {OptimizeId, "Optimiere", Normal, "", "", Disabled},
    Separator,
    {NewSliderId, "Schieberegler", Normal},
    {NewLightId, "Licht", Normal},
    {NewShadowId, "Schatten", Normal},
    {GlobalShadowsId, "Globale Schatten aktivieren", Normal},
    {NewAnimationId, "Neue Animation", Normal},
    {ToggleAnimationsId, "Animation(en) Starten / Stoppen", Normal},
    {EditCustomToolbarId, "Edit custom toolbar", Normal},
    Separator,
    {FlyThroughId, "Herumfliegen", Normal},
    {HiddenToAuxiliaryId, "Versteckte Objekte zu Hilfsobjekten umwandeln", Normal},
    {GroupObjectsId, "Objekte gruppieren", Normal},
    {ToggleBlinkId, "Ausgewaehlte Objekte blinken", Normal},
    {FixPointsId, "Ausgewaehlte Punkte fixieren", Normal},
    {SwitchLanguageId, "Sprache umschalten", Normal},
    {SettingsId, "Einstellungen", Normal},
};

const std::vector<MenuRow> TutorialRows = {
    {NavigationTutorialId, "Navigation und Zugmodus", Normal},
    {SelectionTutorialId, "Auswaehlen und Verstecken", Normal},
    {BasicConstructionsTutorialId, "Grundkonstruktionen", Normal},
    {TetrahedronTutorialId, "Konstruktion eines regelmaeszigen Tetraeders", Normal},
};

const std::vector<MenuRow> HelpRows = {
    {HelpContentsId, "Anleitung", Normal},
    {HelpKeywordId, "Stichwort", Normal, "", "", Disabled},
    {TutorialsSubmenuId, "Tutorien", Normal, "", "", Plain, &TutorialRows},
    Separator,
    {AboutId, "Ueber", Normal},
};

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

const std::vector<MenuBarRow>& MenuBarRows() { return MenuBarTable; }
