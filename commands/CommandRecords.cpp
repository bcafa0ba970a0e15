// The command records, one row per command: the menu bar's items menu by menu (submenus after the
// item that opens them), the popup menus', the tool bars' tools and the side panel's buttons.
#include "commands/CommandRecords.h"

#include <algorithm>

#include "commands/CommandIds.h"

namespace {

// The five short names let a table row read as one line: a row gives an id, a label and then just
// the settings that differ from the defaults of CommandRecord. Check marks items that keep an
// on/off state of their own, such as StereoId or PopupAuxiliaryId. No Check row also carries
// Checked, so the table asks for no toggle to be on at the start.
constexpr auto Check = CommandItemKind::Check;
// Radio rows exclude one another, so they stand side by side in the table: four under
// "Stereo-Modus", two under "Projektion". In the second submenu the two Check rows for 2D follow
// directly after the run, and they switch independently of it. A new choice belongs next to its
// siblings, because a row of another kind in between would split the run.
constexpr auto Radio = CommandItemKind::Radio;
// A Submenu row is just the item that opens a further menu, so it has an id and a label but no
// picture, prompts or starter. The rows inside that submenu come later, under their own heading,
// after the rows of the menu that holds the item. PointSubmenuId, for example, sits in "Neues
// Objekt", while its nineteen entries begin at FreePointMenuId.
constexpr auto Submenu = CommandItemKind::Submenu;
// Disabled sets the state a command begins in and does not remove it. Four of the six rows that
// carry it, two for circles and two for loci, still have a complete Starts with step kinds and
// prompts, so their ids and data can still be looked up. OptimizeId and HelpKeywordId carry
// nothing besides their label and this state.
constexpr auto Disabled = CommandStartState::Disabled;
// Checked goes with Radio, and each run of radio rows has exactly one: StereoAnaglyphId among the
// four stereo modes and CentralProjectionId among the two projections. When the default choice
// moves to another row, the mark has to move with it, since a second one in the same run would
// contradict the first.
constexpr auto Checked = CommandStartState::Checked;
// AfterCommand is the last value of a Starts, behind the optional second list of numbers. A row
// that needs it but has no such list therefore writes an empty {} as a placeholder, as in
// Starts{68, {1}, {prompt}, {}, AfterCommand}. Five rows use it: the two angle measurements, the
// vector tool, and the tools that bind and unbind a point. The other starters leave the value out
// and keep the default.
constexpr auto AfterCommand = ConstructionStarter::Entry::AfterCommand;

// The step kinds of a starter that takes, step by step, the type each parent place of its
// creation takes.
const std::vector<int> AsItsCreation = {};

// Prompts several starters share.
constexpr const char* PickLine = "Waehle eine Gerade in der Zeichnung!";
// Prompts are matched to steps by position, so a "further" text belongs in a later place than its
// plain partner. IntersectTwoLinesId lists PickLine and then PickFurtherLine: the user is asked
// for one line and then for another. Its step list is AsItsCreation, which is empty, so the number
// of picks cannot be read from that list, and the prompts have to follow the parent places of the
// creation.
constexpr const char* PickFurtherLine = "Waehle eine weitere Gerade in der Zeichnung!";
// Used as the first or the second prompt, depending on the row: IntersectLineCircleId asks for the
// line first and the circle second, while IntersectCirclePlaneId begins with the circle. The place
// in the prompt list has to follow the order of the steps. The one request for a second circle, in
// IntersectTwoCirclesId, is written out in its row because no other row needs it.
constexpr const char* PickCircle = "Waehle einen Kreis in der Zeichnung!";
// In rows with an explicit step list the text has to sit at the same index as its step kind.
// IntersectCircleSphereId has {4, 5} with {PickCircle, PickSphere}, and IntersectSpherePlaneId has
// {5, 3} with {PickSphere, PickPlane}. Swapping entries in one list alone would ask for one type
// of object while the step accepts another.
constexpr const char* PickSphere = "Waehle eine Kugel in der Zeichnung!";
// Six rows share this text, so a change of wording here shows up in point, line and circle
// constructions alike. Where the plane has a special part to play, the row has its own sentence
// instead: PlaneReflectionId asks for the mirror plane, and the two projection maps ask for the
// projection plane.
constexpr const char* PickPlane = "Waehle eine Ebene in der Zeichnung!";
// Second prompt of the two rows that intersect planes with each other. IntersectThreePlanesId
// continues with a sentence of its own for the third plane, so its list of three reads as first,
// further, third, and the user can tell how far the selection has come.
constexpr const char* PickFurtherPlane = "Waehle eine weitere Ebene in der Zeichnung!";
// The neutral request for a point, used where the first point has no special part, as for a
// segment, a midpoint or a line through two points. Each of the six rows that use it has it in
// first place. Rows in which the points differ in meaning, such as AngleThreePointsId with its two
// legs and vertex, spell out each prompt, because there the order of picking decides the result.
constexpr const char* PickPoint = "Waehle einen Punkt in der Zeichnung!";
// Follows PickPoint in second place for the segment, the midpoint, the line through two points and
// the plane through three points. The plane row then adds its own text for the third point, giving
// three prompts for three picks.
constexpr const char* PickFurtherPoint = "Waehle einen weiteren Punkt in der Zeichnung!";
// Opens the vector sum, the vector difference and the vector tool's starter, and is the single
// prompt of VectorTipId, whose step list {6} has one entry. Vectors that serve as a radius, an
// angle or a direction have more exact sentences in their rows, since the user has to know what
// the length or direction will be used for.
constexpr const char* PickVector = "Waehle einen Vektor in der Zeichnung!";
// Suits rows that simply need another vector: VectorSumId and the vector tool. VectorDifferenceId
// deliberately differs in its second prompt and says that this vector is subtracted from the
// first. Exchanging the two picks reverses the result of a difference, whereas a sum stays the
// same.
constexpr const char* PickFurtherVector = "Waehle einen weiteren Vektor in der Zeichnung!";
// Tells the user that a segment is accepted as well as a line. It is the first prompt of the
// intersections with a parallelogram and with a triangle, whose step lists are {2, 9} and {2, 8}.
// Both state their kinds explicitly instead of using AsItsCreation, and the wording has to stay in
// line with what the first kind accepts.
constexpr const char* PickLineOrSegment = "Waehle eine Gerade oder Strecke in der Zeichnung!";
// First prompt of the plane given by a normal vector and of the perpendicular or parallel plane.
// Both have 1 as their first step kind, and the second step (6 in one row, 17 in the other) then
// fixes the direction. The plane from a point and two direction vectors begins with the general
// PickPoint instead.
constexpr const char* PickSupportPoint = "Waehle den Stuetzpunkt der Ebene!";
// First prompt of the five circle rows that begin with a centre, whatever defines the radius
// afterwards. The two circles that arise as intersections, of two spheres or of a sphere and a
// plane, have no centre to pick and use the sphere and plane prompts.
constexpr const char* PickCentre = "Waehle den Mittelpunkt des Kreises!";
// Second prompt in the three circle rows with the step list {1, 1, 17}, directly after PickCentre.
// Both picks have the same step kind, so the kinds cannot tell centre and boundary apart. Only the
// order of the prompts does, and exchanging the two texts would lead the user to build a different
// circle.
constexpr const char* PickBoundary = "Waehle einen Randpunkt des Kreises!";
// Last prompt of four circle rows, matched with step kind 17, and worded to offer either a normal
// or the plane of the circle. CircleFromCentreNormalRadiusId shows that the text goes with the
// step and not with a fixed index: there it is second, after {1, 17}, while in the rows with three
// steps it is third. CircleFromCentreBoundaryPlaneId has the same kind with a narrower sentence
// that names just the plane.
constexpr const char* PickCircleNormal = "Waehle Normale oder Kreisebene!";
// Shared by the three sphere rows, which differ in what follows: a boundary point, a vector whose
// length is the radius, or no further pick. In the last case, SphereFromCentreRadiusId, the step
// list is {1} and this is the whole prompt list, so the radius is not chosen as an object in the
// drawing.
constexpr const char* PickSphereCentre = "Waehle den Mittelpunkt der Kugel in der Zeichnung!";
// Goes with step kind 20 in the locus rows, and names both kinds of driver the user may choose: a
// point on a line or a slider. LocusSurfaceOfTwoDriversId has {20, 20, 1}, so it shows this text,
// then its own request for a further driver, then PickTracedPoint. The row for a point on a plane
// or sphere has kind 21 and a different sentence.
constexpr const char* PickDriver =
    "Waehle ein Objekt, das die Bewegung antreibt (Punkt auf Linie oder Schieberegler)!";
// Last prompt in three of the four rows whose Starts begins with 72. That number is shared, so it
// does not identify a row; the step kinds tell the variants apart: {20, 1}, {21, 1}, {20, 20, 1}
// and {20, 15}. The last of these follows a line, segment or circle instead of a point, and so
// brings its own text.
constexpr const char* PickTracedPoint =
    "Waehle ein abhaengigen Punkt, dessen Bewegung verfolgt werden soll!";
// First prompt of the three rotations. They share the axis and differ in how the angle is given:
// two vectors, the length of one vector, or a term. The axis has to come first in each list.
// LineReflectionId also takes a line but describes it as a mirror axis in its own row.
constexpr const char* PickAxis = "Waehle eine Gerade als Drehachse!";
// First prompt of the two rows under the submenu "Schnitt", with the step lists {16, 3} and {16,
// 2}; the second pick is the plane or the line to cut with. The examples in brackets tell the user
// where this general command is useful. IntersectObjectsId has the kinds {16, 16} but its own pair
// of sentences, since there both partners are open.
constexpr const char* PickAnyObject =
    "Waehle ein beliebiges Objekt (sinnvoll: Ortslinie, Gruppierung, Modell)";
// Appears twice in AngleTwoObjectsId, once for each entry of {17, 17}. The two objects play the
// same part in the measurement, so the second request needs no different wording. Both entries are
// still required, because the prompt list has one text per step.
constexpr const char* PickDirected = "Waehle ein ebenes oder gerichtetes Objekt!";

} // namespace

// The table is a function-local static: it is built at the first call, and later calls return the
// same vector, so references and pointers to its rows stay valid while the program runs. Being
// const, it cannot grow or be reordered afterwards. Keep each new row under the heading of its
// menu or bar, and renumber by hand labels such as "7. Schnittpunkt von drei Ebenen" when
// inserting before them. One action may have several rows: hiding has a menu item, a popup item
// and a button, each with its own id and text.
const std::vector<CommandRecord>& CommandRecords() {
    // clang-format off
    static const std::vector<CommandRecord> records = {
        // Menu "Datei"
        {NewId, "Neu", HelpPage{"ar01s05.html"}},
        {OpenId, "Laden", StatusHelp{"Laedt eine Datei, die mit dem Programm erstellt wurde."}},
        {SaveId, "Speichern"},
        {SaveAsId, "Speichern unter", StatusHelp{"Speichert die Konstruktion ab."}},
        {LoadSettingsFromFileId, "Load settings from file"},
        {SaveAsModelId, "Als Modell Speichern", StatusHelp{"Speichert die Datei im Format .osg oder .ive, so dass sie mit anderen 3d-Programmen angeschaut werden kann."}},
        {SavePictureId, "Als Bitmap speichern"},
        {QuitId, "Ende"},
        // Menu "Bearbeiten"
        {UndoId, "Rueckgaengig"},
        {RedoId, "Wiederherstellen"},
        {DeleteSelectionMenuId, "Auswahl loeschen"},
        {HideSelectionMenuId, "Auswahl verstecken/anzeigen"},
        {SelectAllId, "Alles auswaehlen"},
        {NameObjectId, "Objekt benennen"},
        {ShowHiddenId, "Versteckte zeigen"},
        {CopyPictureId, "Kopieren"},
        {BindPointMenuId, "Anbinden"},
        {UnbindPointMenuId, "Abloesen"},
        {SortTreeByTypeId, "Objektbaum nach Objekttyp sortieren"},
        // Menu "Neues Objekt"
        {RepeatConstructionId, "Mehrmals konstruieren", Check},
        {NormalId, "Normale", Starts{64, {1, 17}, {"Waehle einen Punkt, durch den die Normale gehen soll!",
                              "Waehle ein Objekt, zu dem die Normale senkrecht sein soll!"}}},
        {ParallelId, "Parallele", Starts{65, {1, 17}, {"Waehle einen Punkt, durch den die Parallele gehen soll!",
                              "Waehle ein Objekt, zu dem die Parallele parallel sein soll!"}}},
        {IntersectObjectsId, "Schnitt", Starts{66, {16, 16}, {"Waehle ein Objekt in der Zeichnung!",
                               "Waehle ein zweites Objekt, das mit dem ersten geschnitten werden soll!"}}},
        {PointSubmenuId, "Punkt", Submenu},
        {LineSubmenuId, "Gerade", Submenu},
        {PlaneSubmenuId, "Ebene", Submenu},
        {SegmentId, "Strecke", Picture{"strecke2.png"}, Starts{16, AsItsCreation, {PickPoint, PickFurtherPoint}}},
        {TriangleId, "Dreieck", Picture{"dreieck2.png"}, Starts{21, AsItsCreation, {"Waehle einen Eckpunkt des Dreiecks!", "Waehle einen weiteren Eckpunkt des Dreiecks!",
                                "Waehle den dritten Eckpunkt des Dreiecks!"}}},
        {ParallelogramId, "Parallelogramm", Picture{"parallelogramm2.png"}, Starts{22, AsItsCreation, {"Waehle einen Eckpunkt des Parallelogramms!", "Waehle einen weiteren Eckpunkt des Parallelogramms!",
                                "Waehle den dritten Eckpunkt des Parallelogramms!"}}},
        {CircleSubmenuId, "Kreis", Submenu},
        {SphereSubmenuId, "Kugel", Submenu},
        {LocusLineSubmenuId, "Ortslinie", Submenu},
        {LocusSurfaceSubmenuId, "Ortsflaeche", Submenu},
        {VectorSubmenuId, "Vektor", Submenu},
        {TransformSubmenuId, "Abbildung", Submenu},
        {InsertModelId, "Modell"},
        {GeneralIntersectionSubmenuId, "Schnitt", Submenu},
        // Submenu "Punkt"
        {FreePointMenuId, "1. Freier Punkt"},
        {IntersectTwoLinesId, "2. Schnittpunkt zweier Geraden", Picture{"SchnittpunktGeradeGerade.png"}, Starts{0, AsItsCreation, {PickLine, PickFurtherLine}}},
        {IntersectLineCircleId, "3. Schnittpunkte von Gerade und Kreis", Picture{"SchnittpunkteGeradeKreis.png"}, Starts{1, AsItsCreation, {PickLine, PickCircle}}},
        {IntersectTwoCirclesId, "4. Schnittpunkte zweier Kreise", Picture{"SchnittpunkteKreisKreis.png"}, Starts{4, AsItsCreation, {PickCircle, "Waehle einen weiteren Kreis in der Zeichnung!"}}},
        {IntersectLineSphereId, "5. Schnittpunkte von Gerade und Kugel", Picture{"SchnittpunkteGeradeKugel.png"}, Starts{3, AsItsCreation, {PickLine, PickSphere}}},
        {IntersectLinePlaneId, "6. Schnittpunkt von Gerade und Ebene", Picture{"SchnittGeradeEbene.png"}, Starts{2, AsItsCreation, {PickLine, PickPlane}}},
        {IntersectThreePlanesId, "7. Schnittpunkt von drei Ebenen", Picture{"SchnittDreiEbenen.png"}, Starts{5, AsItsCreation, {PickPlane, PickFurtherPlane, "Waehle nun die dritte Ebene!"}}},
        {PointOnLineId, "8. Punkt auf einer Geraden", Picture{"PunktAufGerade.png"}, Starts{7, AsItsCreation, {PickLine}}},
        {PointOnPlaneId, "9. Punkt auf einer Ebene", Picture{"PunktAufEbene.png"}, Starts{6, AsItsCreation, {PickPlane}}},
        {PointOnCircleId, "10. Punkt auf einem Kreis", Picture{"PunktAufKreis.png"}, Starts{9, AsItsCreation, {PickCircle}}},
        {PointOnSphereId, "11. Punkt auf einer Kugel", Picture{"PunktAufKugel.png"}, Starts{8, AsItsCreation, {PickSphere}}},
        {PointFromTermId, "12. Punkt aus Term", Picture{"PunktAusTerm.png"}, Starts{10, AsItsCreation, {"Waehle einen Term in der Zeichnung!"}}},
        {MappedPointId, "13. Abgebildeter Punkt", Starts{12, AsItsCreation, {PickPoint, "Waehle eine Abbildung aus der Liste!"}}},
        {MidpointId, "14. Mittelpunkt zweier Punkte", Picture{"Mittelpunkt.png"}, Starts{11, AsItsCreation, {PickPoint, PickFurtherPoint}}},
        {IntersectLineParallelogramId, "15. Schnittpunkt von Gerade und Parallelogramm", Starts{55, {2, 9}, {PickLineOrSegment, "Waehle ein Parallelogramm in der Zeichnung!"}}},
        {IntersectLineTriangleId, "16. Schnittpunkt von Gerade und Dreieck", Starts{56, {2, 8}, {PickLineOrSegment, "Waehle ein Dreieck in der Zeichnung!"}}},
        {IntersectCircleSphereId, "17. Schnittpunkte von Kreis und Kugel", Starts{57, {4, 5}, {PickCircle, PickSphere}}},
        {IntersectCirclePlaneId, "18. Schnittpunkte von Kreis und Ebene", Starts{69, {4, 3}, {PickCircle, PickPlane}}},
        {VectorTipId, "19. Vektorspitze", Starts{58, {6}, {PickVector}}},
        // Submenu "Gerade"
        {LineThroughTwoPointsId, "1. Gerade durch zwei Punkte", Picture{"GeradeDurchZweiPunkte.png"}, Starts{13, AsItsCreation, {PickPoint, PickFurtherPoint}}},
        {IntersectTwoPlanesId, "2. Schnittgerade zweier Ebenen", Picture{"Schnittgerade.png"}, Starts{14, AsItsCreation, {PickPlane, PickFurtherPlane}}},
        {PerpendicularOrParallelLineId, "3. Lotgerade oder Parallele", Picture{"normale2.png"}, Starts{15, {1, 17}, {"Waehle einen Punkt, durch den die Gerade gehen soll!",
                              "Waehle ein Objekt, zu der die Gerade senkrecht sein soll, \noder ein Objekt, zu dem die Gerade parallel sein soll!"}}},
        // Submenu "Ebene"
        {PlaneThroughThreePointsId, "1. Ebene durch drei Punkte", Picture{"EbeneDurchDreiPunkte.png"}, Starts{17, AsItsCreation, {PickPoint, PickFurtherPoint, "Waehle einen dritten Punkt in der Zeichnung!"}}},
        {PlaneFromPointAndNormalId, "2. Ebene aus Stuetzpunkt und Normalenvektor", Picture{"EbenePunktNormale.png"}, Starts{18, {1, 6}, {PickSupportPoint, "Waehle den Normalenvektor der Ebene!"}}},
        {PerpendicularOrParallelPlaneId, "3. Lotebene oder parallele Ebene", Picture{"EbenePunktNormaleg.png"}, Starts{19, {1, 17}, {PickSupportPoint,
                              "Waehle ein Objekt, zu dem die Ebene senkrecht sein soll,\noder ein Objekt, zu dem die Ebene parallel sein soll!"}}},
        {PlaneFromPointAndDirectionsId, "4. Ebene aus Stuetzpunkt und zwei Richtungsvektoren", Picture{"EbenePunktRichtungsvektoren.png"}, Starts{20, AsItsCreation, {PickPoint, "Waehle den ersten Richtungsvektor in der Zeichnung!",
                                "Waehle den zweiten Richtungsvektor in der Zeichnung!"}}},
        // Submenu "Kreis"
        {CircleFromCentreBoundaryNormalId, "1. Kreis aus Mittelpunkt, Randpunkt und Kreisnormale / Kreisebene", Picture{"KreisMitteRandNormalenvektor.png"}, Starts{23, {1, 1, 17}, {PickCentre, PickBoundary, PickCircleNormal}}},
        {CircleFromCentreBoundaryAxisId, "2. Kreis aus Mittelpunkt, Randpunkt und Lotgerade", Disabled, Starts{24, {1, 1, 17}, {PickCentre, PickBoundary, PickCircleNormal}}},
        {CircleFromCentreRadiusVectorNormalId, "3. Kreis aus Mittelpunkt, Radiusvektor und Kreisnormale / Kreisebene", Picture{"KreisMitteRadiusvNormalenv.png"}, Starts{25, {1, 6, 17}, {PickCentre, "Waehle einen Vektor, dessen Laenge den Radius des Kreises angibt!", PickCircleNormal}}},
        {CircleFromCentreBoundaryPlaneId, "4. Kreis aus Mittelpunkt, Randpunkt und Kreisebene", Picture{"KreisMitteRandKreisebene.png"}, Disabled, Starts{26, {1, 1, 17}, {PickCentre, PickBoundary, "Waehle die Kreisebene!"}}},
        {IntersectTwoSpheresId, "5. Schnittkreis zweier Kugeln", Picture{"SchnittkreisKugelKugel.png"}, Starts{27, {5, 5}, {PickSphere, "Waehle eine weitere Kugel in der Zeichnung!"}}},
        {IntersectSpherePlaneId, "6. Schnittkreis von Kugel und Ebene", Picture{"SchnittkreisKugelEbene.png"}, Starts{28, {5, 3}, {PickSphere, PickPlane}}},
        {CircleFromCentreNormalRadiusId, "7. Kreis aus Mittelpunkt, Kreisnormale / Kreisebene und Radius", Starts{78, {1, 17}, {PickCentre, PickCircleNormal}}},
        // Submenu "Kugel"
        {SphereFromCentreBoundaryId, "1. Kugel aus Mittelpunkt und Randpunkt", Picture{"KugelMittelpunktRandpunkt.png"}, Starts{29, AsItsCreation, {PickSphereCentre, "Waehle einen Randpunkt der Kugel in der Zeichnung!"}}},
        {SphereFromCentreRadiusVectorId, "2. Kugel aus Mittelpunkt und Radiusvektor", Picture{"KugelMittelpunktRadiusvektor.png"}, Starts{30, AsItsCreation, {PickSphereCentre, "Waehle einen Vektor, dessen Laenge den Radius der Kugel angibt!"}}},
        {SphereFromCentreRadiusId, "3. Kugel aus Mittelpunkt und Radius", Starts{77, {1}, {PickSphereCentre}}},
        // Submenu "Ortslinie"
        {LocusLineOfDriverId, "1. Punkt auf Linie oder Schieberegler bewegt sich,abhaengiger Punkt wird verfolgt", Picture{"OrtslinieGerade.png"}, Starts{72, {20, 1}, {PickDriver, PickTracedPoint}}},
        {LocusLineOnCircleId, "2. Punkt auf Kreis bewegt sich,abhaengiger Punkt wird verfolgt", Picture{"OrtslinieKreis.png"}, Disabled, Starts{32, {1, 1}, {"Waehle einen Punkt auf einem Kreis!",
                             "Waehle einen konstruierten Punkt, dessen Bewegung verfolgt werden soll!"}, {14, 99}}},
        // Submenu "Ortsflaeche"
        {LocusSurfaceOnPlaneOrSphereId, "1. Punkt auf Ebene oder Kugel bewegt sich,abhaengiger Punkt wird verfolgt", Picture{"OrtsflaecheEbene.png"}, Starts{72, {21, 1}, {"Waehle einen Punkt auf einer Ebene oder einer Kugel, der die Bewegung antreibt!", PickTracedPoint}}},
        {LocusSurfaceOfTwoDriversId, "2. Zwei Punkte auf zwei Linien oder Schieberegler bewegen sich,ein abhaengiger Punkt wird verfolgt", Picture{"OrtsflaecheGeradeGerade.png"}, Starts{72, {20, 20, 1}, {PickDriver,
                                  "Waehle ein weiteres Objekt, das die Bewegung antreibt (Punkt auf Linie oder Schieberegler)!",
                                  PickTracedPoint}}},
        {LocusSurfaceOnSphereId, "3. Punkt auf Kugel bewegt sich, abhaengiger Punkt wird verfolgt", Picture{"OrtsflaecheKugel.png"}, Disabled, Starts{34, {1, 1}, {"Waehle einen Punkt auf einer Kugel!",
                             "Waehle einen konstruierten Punkt, dessen Bewegung verfolgt werden soll!"}, {15, 99}}},
        {LocusSurfaceOfTracedCurveId, "4. Ein Punkt auf einer Linie oder ein Schieberegler bewegt sich, ein abhaengiger Kreis, eine Gerade oder Strecke wird verfolgt.", Picture{"OrtsflaecheKreis.png"}, Starts{72, {20, 15}, {PickDriver,
                               "Waehle ein abhaengiges Objekt (Gerade, Strecke oder Kreis), dessen Bewegung verfolgt werden soll!"}}},
        // Submenu "Vektor"
        {VectorFromPointsId, "1. Vektor aus Anfangs- und Endpunkt", Starts{36, AsItsCreation, {"Waehle den ersten Punkt in der Zeichnung!", "Waehle den zweiten Punkt in der Zeichnung!"}}},
        {VectorSumId, "2. Vektor als Summe zweier Vektoren", Starts{37, AsItsCreation, {PickVector, PickFurtherVector}}},
        {VectorDifferenceId, "3. Vektor als Differenz zweier Vektoren", Starts{38, AsItsCreation, {PickVector, "Waehle einen Vektor, der vom ersten subtrahiert werden soll!"}}},
        // Submenu "Abbildung"
        {PointReflectionId, "1. Punktspiegelung", Starts{40, AsItsCreation, {"Waehle den Punkt, an dem gespiegelt werden soll!"}}},
        {PlaneReflectionId, "2. Ebenenspiegelung", Starts{41, AsItsCreation, {"Waehle die Ebene, an der gespiegelt werden soll!"}}},
        {RotationByTwoVectorsId, "3. Drehung um eine Gerade, Drehwinkel gegeben durch zwei Vektoren", Starts{42, AsItsCreation, {PickAxis, "Waehle einen Vektor!",
                                "Waehle einen weiteren Vektor, der zusammen mit dem ersten den Drehwinkel bestimmt!"}}},
        {RotationByVectorLengthId, "4. Drehung um eine Gerade, Drehwinkel gegeben durch die Laenge eines Vektors", Starts{43, AsItsCreation, {PickAxis, "Waehle einen Vektor, dessen Laenge den Drehwinkel bestimmt!"}}},
        {RotationByTermId, "5. Drehung um eine Gerade, Drehwinkel gegeben durch einen Term", Starts{44, AsItsCreation, {PickAxis, "Waehle einen Term, dessen Ergebnis den Drehwinkel festlegt!"}}},
        {TranslationId, "6. Verschiebung gegeben durch einen Vektor", Starts{45, AsItsCreation, {"Waehle einen Vektor!"}}},
        {LinearMapId, "7. Lineare Abbildung, gegeben durch drei Vektoren (Spalten der Matrix)", Starts{46, AsItsCreation, {"Waehle einen Vektor (Bild des ersten Basisvektors)!",
                                "Waehle einen Vektor (Bild des zweiten Basisvektors)!",
                                "Waehle einen Vektor (Bild des dritten Basisvektors)!"}}},
        {CentralProjectionMapId, "8. Zentralprojektion aus Projektionsebene und Projektionszentrum", Starts{47, {3, 1}, {"Waehle eine Ebene (Projektionsebene)!", "Waehle einen Punkt (Projektionszentrum bzw. Fluchtpunkt)!"}}},
        {ParallelProjectionMapId, "9. Parallelprojektion aus Projektionsebene und Projektionsrichtung (Vektor)", Starts{48, {3, 6}, {"Waehle eine Ebene (Projektionsebene)!", "Waehle einen Vektor (Projektionsrichtung)!"}}},
        {LineReflectionId, "10. Achsenspiegelung", Starts{49, {2}, {"Waehle eine Gerade / Strecke (Spiegelachse)!"}}},
        {DilationId, "11. Zentrische Streckung", Starts{50, {1, 10}, {"Waehle das Streckzentrum!", "Waehle den Streckfaktor (Term / Schieberegler)!"}}},
        {CompositionId, "12. Verknuepfung", Starts{50, {7, 7}, {"Waehle die erste Abbildung!", "Waehle die zweite Abbildung!"}}},
        // Submenu "Schnitt"
        {IntersectWithPlaneId, "Beliebiges Objekt mit Ebene", Starts{51, {16, 3}, {PickAnyObject, "Waehle eine Ebene, mit der geschnitten wird!"}}},
        {IntersectWithLineId, "Beliebiges Objekt mit Gerade", Starts{52, {16, 2}, {PickAnyObject, "Waehle eine Gerade, mit der geschnitten wird!"}}},
        // Menu "Makro"
        {MarkAsGivenId, "Als gegeben markieren", StatusHelp{"Definiert die markierten Objekte als Ausgangsobjekte des Makros. Wenn man das Makro spaeter abspielen will, muessen Objekte dieses Typs in der richtigen Reihenfolge markiert sein."}},
        {AddRecursionId, "Rekursion auf"},
        {MarkAsFinalId, "Als abschlieszend markieren"},
        {EditMacroDescriptionId, "Beschreibung und Hilfetexte eingeben"},
        {PlayMacroId, "Abspielen", StatusHelp{"Spielt ein vorher gespeichertes Makro ab. Die Objekte, die bei der Konstruktion des Makros als gegeben markiert wurden, muessen in der aktuellen Konstruktion markiert sein."}},
        {ChooseMacroDirId, "Makroverzeichnis waehlen", StatusHelp{"Erlaubt, ein ganzes Verzeichnis mit Makros auszuwaehlen. Diese erscheinen dann im Makro-Menue."}},
        {RefreshMacroMenuId, "Makroverzeichnis auffrischen"},
        // Menu "Messen und Rechnen"
        {LengthId, "Laenge"},
        {ScalarProductId, "Skalarprodukt"},
        {AngleTwoObjectsId, "Winkel zwischen zwei Objekten", Starts{70, {17, 17}, {PickDirected, PickDirected}, {}, AfterCommand}},
        {AngleThreePointsId, "Winkel zwischen drei Punkten", Starts{71, {1, 1, 1}, {"Waehle einen Punkt auf dem ersten Schenkel des Winkels!", "Waehle den Scheitelpunkt des Winkels!",
                                "Waehle einen Punkt auf dem zweiten Schenkel des Winkels!"}, {}, AfterCommand}},
        {TermInputId, "Termeingabe"},
        // Menu "Typische Aufgaben"
        {LineParametricFormId, "Gerade in Parameterform"},
        {PlaneFormSubmenuId, "Ebene", Submenu},
        {SphereEquationId, "Kugel"},
        {ParametricCurveId, "Parametrische Kurve"},
        {HeightFunctionId, "Hoehenfunktion"},
        {ParametricSurfaceId, "Parametrische Flaeche"},
        {InsertAxesId, "Koordinatenachsen"},
        {InsertBasePlanesId, "Koordinatenebenen"},
        // Submenu "Ebene"
        {PlaneParametricFormId, "Parameterform"},
        {PlaneNormalFormId, "Normalenform"},
        {PlaneCoordinateFormId, "Koordinatenform"},
        // Menu "Extras"
        {StereoId, "Stereo", Check},
        {StereoModeSubmenuId, "Stereo-Modus", Submenu},
        {ProjectionSubmenuId, "Projektion", Submenu},
        {ImportExportSubmenuId, "Import / Export", Submenu},
        {OptimizeId, "Optimiere", Disabled},
        {NewSliderId, "Schieberegler"},
        {NewLightId, "Licht"},
        {NewShadowId, "Schatten"},
        {GlobalShadowsId, "Globale Schatten aktivieren"},
        {NewAnimationId, "Neue Animation"},
        {ToggleAnimationsId, "Animation(en) Starten / Stoppen"},
        {EditCustomToolbarId, "Edit custom toolbar"},
        {FlyThroughId, "Herumfliegen"},
        {HiddenToAuxiliaryId, "Versteckte Objekte zu Hilfsobjekten umwandeln"},
        {GroupObjectsId, "Objekte gruppieren"},
        {ToggleBlinkId, "Ausgewaehlte Objekte blinken"},
        {FixPointsId, "Ausgewaehlte Punkte fixieren"},
        {SwitchLanguageId, "Sprache umschalten"},
        {SettingsId, "Einstellungen"},
        // Submenu "Stereo-Modus"
        {StereoAnaglyphId, "Anaglyphen", Radio, Checked},
        {StereoQuadBufferId, "Quad-Buffer (Shutter oder Doppelprojektor)", Radio},
        {StereoHorizontalSplitId, "Horizontal getrennt", Radio},
        {StereoVerticalSplitId, "Vertikal getrennt", Radio},
        // Submenu "Projektion"
        {ParallelProjectionId, "Parallel", Radio},
        {CentralProjectionId, "Zentral", Radio, Checked},
        {TwoDDisplayId, "2D Darstellung", Check},
        {TwoDModeId, "2D Modus", Check},
        // Submenu "Import / Export"
        {ExportGraphId, "Schreibe Konstruktion als Graph"},
        {ExportCasId, "Cas Export"},
        {ShowDescriptionId, "Konstruktionsbeschreibung"},
        {ShowProtocolId, "Konstruktionsprotokoll"},
        {MathematicaImportId, "Mathematica Polygone importieren"},
        {ApproximateByPolynomialId, "Ortsflaeche durch Polynom naehern"},
        // Menu "Hilfe"
        {HelpContentsId, "Anleitung"},
        {HelpKeywordId, "Stichwort", Disabled},
        {TutorialsSubmenuId, "Tutorien", Submenu},
        {AboutId, "Ueber"},
        // Submenu "Tutorien"
        {NavigationTutorialId, "Navigation und Zugmodus"},
        {SelectionTutorialId, "Auswaehlen und Verstecken"},
        {BasicConstructionsTutorialId, "Grundkonstruktionen"},
        {TetrahedronTutorialId, "Konstruktion eines regelmaeszigen Tetraeders"},
        // The object popup menu
        {PopupHideId, "Verstecken", Check},
        {PopupDeleteId, "Delete"},
        {PopupNameId, "Name und Beschriftung"},
        {PopupDescriptionId, "Beschreibung"},
        {PopupAuxiliaryId, "Hilfsobjekt", Check},
        {PopupSettingsId, "Einstellungen"},
        {PopupColourAndTextureId, "Farbe, Groesse und Textur"},
        // The vector tool's popup menu
        {VectorFromPointsVariantId, "Verbindungsvektor zweier Punkte", Picture{"vektor.png"}},
        {VectorSumVariantId, "Vektorsumme", Picture{"vektorsumme.png"}},
        {VectorDifferenceVariantId, "Vektordifferenz", Picture{"vektordifferenz.png"}},
        {CrossProductVariantId, "Kreuzprodukt", Picture{"Kreuzprodukt.png"}},
        // The general-intersection tool's popup menu
        {IntersectWithPlaneVariantId, "Schnitt eines beliebigen Objektes mit einer Ebene", Picture{"SchnittAllgemeinKlein.PNG"}},
        {IntersectWithLineVariantId, "Schnitt eines beliebigen Objektes mit einer Geraden", Picture{"SchnittAllgemeinGeradeKlein.PNG"}},
        // The main tool bar
        {PointToolId, "", Picture{"punkt.png"}, Tooltip{"Erzeugt einen Punkt:\na) Frei (im Ursprung)\nb) Schnittpunkt Gerade / Gerade\nc) Schnittpunkte Gerade / Kreis\nd) Schnittpunkte zweier Kreise\ne) Schnittpunkte von Gerade und Kugel\nf) Schnittpunkt Gerade / Ebene\ng) Schnittpunkt dreier Ebenen\nh) auf einer Geraden\ni) auf einer Ebene\nj) auf einem Kreis\nk) auf einer Kugel\nl) definiert durch einen Term\nm) Abgebildeter Punkt\nn) Mittelpunkt zweier Punkte"}},
        {LineToolId, "", Picture{"gerade.png"}, Tooltip{"Konstruiert eine Gerade\na) aus zwei Punkten\nb) als Schnitt zweier Ebenen\nc)Lotgerade oder Parallele"}},
        {SegmentToolId, "", Picture{"strecke.png"}, Tooltip{"Konstruiert eine Strecke aus zwei Punkten"}, HelpPage{"ar01s06s03.html"}},
        {PlaneToolId, "", Picture{"ebene.png"}, Tooltip{"Konstruiert eine Ebene aus\na) Drei Punkten\nb) Punkt und Normalenvektor\nc) Punkt und Normale (Gerade)\nd) Stuetzpunkt und zwei Richtungsvektoren"}},
        {TriangleToolId, "", Picture{"dreieck.png"}, Tooltip{"Konstruiert ein Dreieck aus den drei Eckpunkten\n"}},
        {ParallelogramToolId, "", Picture{"parallelogramm.png"}, Tooltip{"Konstruiert ein Parallelogramm\naus drei Punkten, Reihenfolge\nEcke - Scheitel - Ecke\n"}},
        {CircleToolId, "", Picture{"kreis.png"}, Tooltip{"Konstruiert einen Kreis aus\na) Mittelpunkt, Randpunkt und Normalenvektor\nb) Mittelpunkt, Radiusvektor und Normalenvektor\nc) Mittelpunkt, Randpunkt und Kreisebene\nd) Als Schnitt zweier Kugeln\ne) Als Schnitt von Kugel und Ebene"}},
        {SphereToolId, "", Picture{"kugel.png"}, Tooltip{"Konstruiert eine Kugel aus\na) Mittelpunkt und Radiusvektor\nb) Mittelpunkt und Randpunkt\n"}},
        {LocusSurfaceToolId, "", Picture{"ortsflaeche.png"}, Tooltip{"Konstruiert eine Ortslinie oder -flaeche.\n\nOrtslinien:\n\n- Punkt auf Gerade und Punkt\n- Punkt auf Kreis und Punkt\n\nOrtsflaechen:\n\n- Punkt auf Ebene und Punkt\n- Punkt auf Kugel und Punkt\n- zwei Punkte auf zwei Geraden und Punkt\n\n- Punkt auf Gerade und Kreis"}},
        {LocusCurveToolId, "", Picture{"ortslinie.png"}, Tooltip{"Konstruiert eine Ortslinie\na) Aus einem Punkt auf einer Geraden und einem abhaengigen Punkt\nb) Aus einem Punkt auf einem Kreis und einem abhaengigen Punkt\n"}},
        {VectorToolId, "", Picture{"vektor.png"}, Tooltip{"Konstruiert einen Vektor aus Anfangs- und Endpunkt\n"}, Starts{39, {6, 6}, {PickVector, PickFurtherVector}, {}, AfterCommand}},
        {GeneralIntersectionToolId, "", Picture{"SchnittAllgemein.png"}},
        {TransformToolId, "", Picture{"abbildung.png"}, Tooltip{"Erzeugt ein Abbildungsobjekt. \n\nBei Auswahl von\n1. Einem Punkt: Punktspiegelung\n2. Einer Ebene: Ebenenspiegelung\n3. Einer Geraden und zwei Vektoren: Drehung um die Gerade    mit dem Winkel zwischen den Vektoren als Drehwinkel\n4. Einer Geraden und einem Vekor: Drehung um die Gerade    mit der Laenge des Vektors als Drehwinkel\n5. Einer Geraden und einem Term: Drehung um die Gerade mit    dem Ergebnis des Terms als Drehwinkel.\n6. Einem Vektor: Verschiebung um den Vektor \n7. Drei Vektoren: Lineare Abbildung mit den drei Vektoren als Bilder  der Basisvektoren (also als Spalten der Abbildungsmatrix)\n8. Einer Ebene und einem Punkt: Zentralprojektion auf die Ebene mit dem Punkt als Zentrum.\n9. Einer Ebene und einem Vektor: Parallelprojektion auf die Ebene entlang des Vektors\n10. Einer Geraden: Spiegelung an der Geraden\n11. Einem Punkt und einem Term: Zentrische Streckung mit dem Punkt als Zentrum und dem Wert des Terms als Streckfaktor\n12. Zwei Abbildungen: Verkn\xC3\xBC" "pfung der beiden Abbildungen"}},
        {ModelToolId, "", Picture{"modell.png"}, Tooltip{"Laedt ein 3D-Modell aus einer Datei. Dies kann ein\nselbst erstelltes Modell sein (Format .osg), oder ein\nModell in einem gaengigen Format wie .3ds oder .x.\n\nDas Modell kann innerhalb der Zeichnung frei positioniert,\ngedreht und skaliert werden.\n"}},
        // The side tool bar
        {NormalToolId, "", Picture{"NormaleKlein.png"}, Tooltip{"Normale zu beliebigem Objekt"}},
        {ParallelToolId, "", Picture{"ParalleleKlein.png"}, Tooltip{"Parallele zu beliebigem Objekt"}},
        {IntersectObjectsToolId, "Schnitt beliebiger Objekte", Picture{"SchnittKlein.png"}, Tooltip{"Schnitt beliebiger Objekte"}},
        {SliderToolId, "Schieberegler", Picture{"SchiebKlein.png"}, Tooltip{"Schieberegler"}},
        {BindPointToolId, "", Picture{"AnbindenKlein.png"}, Tooltip{"Punkt an Linie / Ebene binden"}, Starts{67, {1, 18}, {"Waehle einen freien Punkt in der Zeichnung!",
                              "Waehle ein Objekt (Gerade, Strecke, Kreis, Kugel, Ebene, Punkt), an das der Punkt gebunden werden soll!"}, {}, AfterCommand}},
        {UnbindPointToolId, "", Picture{"AbloesenKlein.png"}, Tooltip{"Punkt abloesen"}, Starts{68, {1}, {"Waehle einen halbfreien Punkt, der von seinem Traeger geloest werden soll!"}, {}, AfterCommand}},
        {GroupToolId, "", Picture{"GruppeKlein.png"}, Tooltip{"Objekte gruppieren"}},
        // The side panel's buttons
        {PlaneButtonId, "(Ebene)\n", Tooltip{"Konstruiert eine Ebene aus\na) Drei Punkten\nb) Punkt und Normalenvektor\nc) Punkt und Normale (Gerade)\nd) Stuetzpunkt und zwei Richtungsvektoren"}},
        {ParallelogramButtonId, "Parallelogramm", Tooltip{"Konstruiert ein Parallelogramm\naus drei Punkten, Reihenfolge\nEcke - Scheitel - Ecke"}},
        {TriangleButtonId, "&Dreieck", Tooltip{"Konstruiert ein Dreieck aus den drei Eckpunkten"}},
        {VectorButtonId, "&Vektor", Tooltip{"Konstruiert einen Vektor aus Anfangs- und Endpunkt"}},
        {LineButtonId, "Gerade", Tooltip{"Konstruiert eine Gerade\na) aus zwei Punkten\nb) als Schnitt zweier Ebenen"}},
        {SegmentsButtonId, "Strecke"},
        {DependentObjectsId, "(Abhaengiger Punkt)", Tooltip{"Erzeugt einen abhaengigen Punkt:\na) frei auf einer Geraden\nb) frei auf einer Ebene\nc) Schnitt Gerade/Ebene\nd) Schnitt Gerade / Gerade\ne) Schnitt Kreis / Kreis\nf) Schnitt Gerade / Kugel\ng) Schnitt Gerade / Kreis\nh) Schnitt von drei Ebenen"}},
        {FreePointButtonId, "&Freier Punkt", Tooltip{"Freier Punkt im Ursprung. \n\nBei Doppelrechtsklick im Bild: \nFreier Punkt \"hinter\" dem Mauszeiger"}},
        {SphereButtonId, "&Kugel\n", Tooltip{"Konstruiert eine Kugel aus\na) Mittelpunkt und Radiusvektor\nb) Mittelpunkt und Randpunkt"}},
        {CircleButtonId, "K&reis\n ", Tooltip{"Konstruiert einen Kreis aus\na) Mittelpunkt, Randpunkt und Normalenvektor\nb) Mittelpunkt, Radiusvektor und Normalenvektor\nc) Als Schnitt zweier Kugeln"}},
        {ModelButtonId, "Modell", Tooltip{"Laedt ein 3D-Modell aus einer Datei. Dies kann ein\nselbst erstelltes Modell sein (Format .osg), oder ein\nModell in einem gaengigen Format wie .3ds oder .x.\n\nDas Modell kann innerhalb der Zeichnung frei positioniert,\ngedreht und skaliert werden."}},
        {NormalButtonId, "&Normale"},
        {LocusButtonId, "&Ortsflaeche"},
        {VectorSumButtonId, "V1 &+  V2"},
        {VectorDifferenceButtonId, "V1 &- V2"},
        {TransformButtonId, "Abbildung", Tooltip{"Erzeugt ein Abbildungsobjekt. Bei Auswahl von\n\na) einem Punkt: Punktspiegelung\nb) einer Geraden: Achsenspiegelung\nc) einer Ebene: Ebenenspiegelung\nd) einer Gerade und zwei Vektoren: Drehung um die Gerade\n    mit dem Winkel zwischen den Vektoren als Drehwinkel\ne) einer Gerade und einem Vekor: Drehung um die Gerade\n    mit der Laenge des Vektors als Drehwinkel\nf) einer Gerade und einem Term: Drehung um die Gerade mit \n   dem Ergebnis des Terms als Drehwinkel.\ng) drei Vektoren: Lineare Abbildung mit den drei Vektoren \n   als Bilder  der Basisvektoren (also als Spalten der Abbildungsmatrix)\n\n"}},
        {ColourButtonId, "Farbe"},
        {ThicknessButtonId, "Dicke"},
        {TextureButtonId, "Textur"},
        {TextureCoordinatesButtonId, "Texturkoordinaten"},
        {BindPointButtonId, "(Anbinden)"},
        {UnbindPointButtonId, "(Abloesen)"},
        {HideSelectedButtonId, "Ve&rstecken"},
        {DeleteSelectedId, "Ausgewaehlte\nObjekte Loeschen"},
    };
    // clang-format on
    return records;
}

// Looks a row up by its id, the one field suited as a key. Labels repeat, as "Ebene" and "Schnitt"
// do for different commands, and many tool bar rows have an empty one. The result is null for an
// id without a row, so callers have to test it before reading. The row belongs to the table and
// must not be deleted.
const CommandRecord* FindCommandRecord(int id) {
    // Binding by reference matters here: a copy of the vector would end with this call, and the
    // pointer returned below would then refer to a destroyed row.
    const std::vector<CommandRecord>& records = CommandRecords();
    // The search runs in table order and stops at the first match. SaveId, for instance, is found
    // at the third row, after NewId and OpenId. If two rows had the same id, the later one could
    // never be reached through this function, so every new row needs an id of its own. An unknown
    // id costs one pass over the whole table.
    const auto row = std::find_if(records.begin(), records.end(),
                                  [id](const CommandRecord& record) { return record.id == id; });
    // The end iterator refers to no row and must not be dereferenced, so it is turned into null
    // first. Otherwise &*row converts the iterator into a plain pointer to the element inside the
    // static vector, without copying the record.
    return row == records.end() ? nullptr : &*row;
}
