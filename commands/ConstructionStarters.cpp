// The starter rows: the menu "Neues Objekt" submenu by submenu, the angle entries of "Messen und
// Rechnen" and the tools that start modes.
#include "commands/ConstructionStarters.h"

#include <algorithm>

#include "commands/CommandIds.h"

namespace {

constexpr auto Disabled = ConstructionStarter::Entry::Disabled;
constexpr auto AfterCommand = ConstructionStarter::Entry::AfterCommand;

// Prompts several rows share.
constexpr const char* PickLine = "Waehle eine Gerade in der Zeichnung!";
constexpr const char* PickFurtherLine = "Waehle eine weitere Gerade in der Zeichnung!";
constexpr const char* PickCircle = "Waehle einen Kreis in der Zeichnung!";
constexpr const char* PickSphere = "Waehle eine Kugel in der Zeichnung!";
constexpr const char* PickPlane = "Waehle eine Ebene in der Zeichnung!";
constexpr const char* PickFurtherPlane = "Waehle eine weitere Ebene in der Zeichnung!";
constexpr const char* PickPoint = "Waehle einen Punkt in der Zeichnung!";
constexpr const char* PickFurtherPoint = "Waehle einen weiteren Punkt in der Zeichnung!";
constexpr const char* PickVector = "Waehle einen Vektor in der Zeichnung!";
constexpr const char* PickFurtherVector = "Waehle einen weiteren Vektor in der Zeichnung!";
constexpr const char* PickLineOrSegment = "Waehle eine Gerade oder Strecke in der Zeichnung!";
constexpr const char* PickSupportPoint = "Waehle den Stuetzpunkt der Ebene!";
constexpr const char* PickCentre = "Waehle den Mittelpunkt des Kreises!";
constexpr const char* PickBoundary = "Waehle einen Randpunkt des Kreises!";
constexpr const char* PickCircleNormal = "Waehle Normale oder Kreisebene!";
constexpr const char* PickSphereCentre = "Waehle den Mittelpunkt der Kugel in der Zeichnung!";
constexpr const char* PickDriver =
    "Waehle ein Objekt, das die Bewegung antreibt (Punkt auf Linie oder Schieberegler)!";
constexpr const char* PickTracedPoint =
    "Waehle ein abhaengigen Punkt, dessen Bewegung verfolgt werden soll!";
constexpr const char* PickAxis = "Waehle eine Gerade als Drehachse!";
constexpr const char* PickAnyObject =
    "Waehle ein beliebiges Objekt (sinnvoll: Ortslinie, Gruppierung, Modell)";
constexpr const char* PickDirected = "Waehle ein ebenes oder gerichtetes Objekt!";

// clang-format off
const std::vector<ConstructionStarter> Starters = {
    // "Punkt"
    {IntersectTwoLinesId, 0, {2, 2}, {PickLine, PickFurtherLine}},
    {IntersectLineCircleId, 1, {2, 4}, {PickLine, PickCircle}},
    {IntersectTwoCirclesId, 4, {4, 4}, {PickCircle, "Waehle einen weiteren Kreis in der Zeichnung!"}},
    {IntersectLineSphereId, 3, {2, 5}, {PickLine, PickSphere}},
    {IntersectLinePlaneId, 2, {2, 3}, {PickLine, PickPlane}},
    {IntersectThreePlanesId, 5, {3, 3, 3}, {PickPlane, PickFurtherPlane, "Waehle nun die dritte Ebene!"}},
    {PointOnLineId, 7, {2}, {PickLine}},
    {PointOnPlaneId, 6, {3}, {PickPlane}},
    {PointOnCircleId, 9, {4}, {PickCircle}},
    {PointOnSphereId, 8, {5}, {PickSphere}},
    {PointFromTermId, 10, {10}, {"Waehle einen Term in der Zeichnung!"}},
    {MappedPointId, 12, {1, 7}, {PickPoint, "Waehle eine Abbildung aus der Liste!"}},
    {MidpointId, 11, {1, 1}, {PickPoint, PickFurtherPoint}},
    {IntersectLineParallelogramId, 55, {2, 9}, {PickLineOrSegment, "Waehle ein Parallelogramm in der Zeichnung!"}},
    {IntersectLineTriangleId, 56, {2, 8}, {PickLineOrSegment, "Waehle ein Dreieck in der Zeichnung!"}},
    {IntersectCircleSphereId, 57, {4, 5}, {PickCircle, PickSphere}},
    {IntersectCirclePlaneId, 69, {4, 3}, {PickCircle, PickPlane}},
    {VectorTipId, 58, {6}, {PickVector}},
    // "Gerade"
    {LineThroughTwoPointsId, 13, {1, 1}, {PickPoint, PickFurtherPoint}},
    {IntersectTwoPlanesId, 14, {3, 3}, {PickPlane, PickFurtherPlane}},
    {PerpendicularOrParallelLineId, 15, {1, 17}, {"Waehle einen Punkt, durch den die Gerade gehen soll!",
                          "Waehle ein Objekt, zu der die Gerade senkrecht sein soll, \noder ein Objekt, zu dem die Gerade parallel sein soll!"}},
    // "Ebene"
    {PlaneThroughThreePointsId, 17, {1, 1, 1}, {PickPoint, PickFurtherPoint, "Waehle einen dritten Punkt in der Zeichnung!"}},
    {PlaneFromPointAndNormalId, 18, {1, 6}, {PickSupportPoint, "Waehle den Normalenvektor der Ebene!"}},
    {PerpendicularOrParallelPlaneId, 19, {1, 17}, {PickSupportPoint,
                          "Waehle ein Objekt, zu dem die Ebene senkrecht sein soll,\noder ein Objekt, zu dem die Ebene parallel sein soll!"}},
    {PlaneFromPointAndDirectionsId, 20, {1, 6, 6}, {PickPoint, "Waehle den ersten Richtungsvektor in der Zeichnung!",
                            "Waehle den zweiten Richtungsvektor in der Zeichnung!"}},
    // Segment, triangle and parallelogram
    {SegmentId, 16, {1, 1}, {PickPoint, PickFurtherPoint}},
    {TriangleId, 21, {1, 1, 1}, {"Waehle einen Eckpunkt des Dreiecks!", "Waehle einen weiteren Eckpunkt des Dreiecks!",
                            "Waehle den dritten Eckpunkt des Dreiecks!"}},
    {ParallelogramId, 22, {1, 1, 1}, {"Waehle einen Eckpunkt des Parallelogramms!", "Waehle einen weiteren Eckpunkt des Parallelogramms!",
                            "Waehle den dritten Eckpunkt des Parallelogramms!"}},
    // "Kreis"
    {CircleFromCentreBoundaryNormalId, 23, {1, 1, 17}, {PickCentre, PickBoundary, PickCircleNormal}},
    {CircleFromCentreBoundaryAxisId, 24, {1, 1, 17}, {PickCentre, PickBoundary, PickCircleNormal}, {}, Disabled},
    {CircleFromCentreRadiusVectorNormalId, 25, {1, 6, 17}, {PickCentre, "Waehle einen Vektor, dessen Laenge den Radius des Kreises angibt!", PickCircleNormal}},
    {CircleFromCentreBoundaryPlaneId, 26, {1, 1, 17}, {PickCentre, PickBoundary, "Waehle die Kreisebene!"}, {}, Disabled},
    {IntersectTwoSpheresId, 27, {5, 5}, {PickSphere, "Waehle eine weitere Kugel in der Zeichnung!"}},
    {IntersectSpherePlaneId, 28, {5, 3}, {PickSphere, PickPlane}},
    {CircleFromCentreNormalRadiusId, 78, {1, 17}, {PickCentre, PickCircleNormal}},
    // "Kugel"
    {SphereFromCentreBoundaryId, 29, {1, 1}, {PickSphereCentre, "Waehle einen Randpunkt der Kugel in der Zeichnung!"}},
    {SphereFromCentreRadiusVectorId, 30, {1, 6}, {PickSphereCentre, "Waehle einen Vektor, dessen Laenge den Radius der Kugel angibt!"}},
    {SphereFromCentreRadiusId, 77, {1}, {PickSphereCentre}},
    // "Ortslinie"
    {LocusLineOfDriverId, 72, {20, 1}, {PickDriver, PickTracedPoint}},
    {LocusLineOnCircleId, 32, {1, 1}, {"Waehle einen Punkt auf einem Kreis!",
                         "Waehle einen konstruierten Punkt, dessen Bewegung verfolgt werden soll!"}, {14, 99}, Disabled},
    // "Ortsflaeche"
    {LocusSurfaceOnPlaneOrSphereId, 72, {21, 1}, {"Waehle einen Punkt auf einer Ebene oder einer Kugel, der die Bewegung antreibt!", PickTracedPoint}},
    {LocusSurfaceOfTwoDriversId, 72, {20, 20, 1}, {PickDriver,
                              "Waehle ein weiteres Objekt, das die Bewegung antreibt (Punkt auf Linie oder Schieberegler)!",
                              PickTracedPoint}},
    {LocusSurfaceOnSphereId, 34, {1, 1}, {"Waehle einen Punkt auf einer Kugel!",
                         "Waehle einen konstruierten Punkt, dessen Bewegung verfolgt werden soll!"}, {15, 99}, Disabled},
    {LocusSurfaceOfTracedCurveId, 72, {20, 15}, {PickDriver,
                           "Waehle ein abhaengiges Objekt (Gerade, Strecke oder Kreis), dessen Bewegung verfolgt werden soll!"}},
    // "Vektor"
    {VectorFromPointsId, 36, {1, 1}, {"Waehle den ersten Punkt in der Zeichnung!", "Waehle den zweiten Punkt in der Zeichnung!"}},
    {VectorSumId, 37, {6, 6}, {PickVector, PickFurtherVector}},
    {VectorDifferenceId, 38, {6, 6}, {PickVector, "Waehle einen Vektor, der vom ersten subtrahiert werden soll!"}},
    // "Abbildung"
    {PointReflectionId, 40, {1}, {"Waehle den Punkt, an dem gespiegelt werden soll!"}},
    {PlaneReflectionId, 41, {3}, {"Waehle die Ebene, an der gespiegelt werden soll!"}},
    {RotationByTwoVectorsId, 42, {2, 6, 6}, {PickAxis, "Waehle einen Vektor!",
                            "Waehle einen weiteren Vektor, der zusammen mit dem ersten den Drehwinkel bestimmt!"}},
    {RotationByVectorLengthId, 43, {2, 6}, {PickAxis, "Waehle einen Vektor, dessen Laenge den Drehwinkel bestimmt!"}},
    {RotationByTermId, 44, {2, 10}, {PickAxis, "Waehle einen Term, dessen Ergebnis den Drehwinkel festlegt!"}},
    {TranslationId, 45, {6}, {"Waehle einen Vektor!"}},
    {LinearMapId, 46, {6, 6, 6}, {"Waehle einen Vektor (Bild des ersten Basisvektors)!",
                            "Waehle einen Vektor (Bild des zweiten Basisvektors)!",
                            "Waehle einen Vektor (Bild des dritten Basisvektors)!"}},
    {CentralProjectionMapId, 47, {3, 1}, {"Waehle eine Ebene (Projektionsebene)!", "Waehle einen Punkt (Projektionszentrum bzw. Fluchtpunkt)!"}},
    {ParallelProjectionMapId, 48, {3, 6}, {"Waehle eine Ebene (Projektionsebene)!", "Waehle einen Vektor (Projektionsrichtung)!"}},
    {LineReflectionId, 49, {2}, {"Waehle eine Gerade / Strecke (Spiegelachse)!"}},
    {DilationId, 50, {1, 10}, {"Waehle das Streckzentrum!", "Waehle den Streckfaktor (Term / Schieberegler)!"}},
    {CompositionId, 50, {7, 7}, {"Waehle die erste Abbildung!", "Waehle die zweite Abbildung!"}},
    // "Schnitt"
    {IntersectWithPlaneId, 51, {16, 3}, {PickAnyObject, "Waehle eine Ebene, mit der geschnitten wird!"}},
    {IntersectWithLineId, 52, {16, 2}, {PickAnyObject, "Waehle eine Gerade, mit der geschnitten wird!"}},
    // Normal, parallel and intersection of "Neues Objekt"
    {NormalId, 64, {1, 17}, {"Waehle einen Punkt, durch den die Normale gehen soll!",
                          "Waehle ein Objekt, zu dem die Normale senkrecht sein soll!"}},
    {ParallelId, 65, {1, 17}, {"Waehle einen Punkt, durch den die Parallele gehen soll!",
                          "Waehle ein Objekt, zu dem die Parallele parallel sein soll!"}},
    {IntersectObjectsId, 66, {16, 16}, {"Waehle ein Objekt in der Zeichnung!",
                           "Waehle ein zweites Objekt, das mit dem ersten geschnitten werden soll!"}},
    // "Messen und Rechnen"
    {AngleTwoObjectsId, 70, {17, 17}, {PickDirected, PickDirected}, {}, AfterCommand},
    {AngleThreePointsId, 71, {1, 1, 1}, {"Waehle einen Punkt auf dem ersten Schenkel des Winkels!", "Waehle den Scheitelpunkt des Winkels!",
                            "Waehle einen Punkt auf dem zweiten Schenkel des Winkels!"}, {}, AfterCommand},
    // Tools: bind, release, cross product
    {BindPointToolId, 67, {1, 18}, {"Waehle einen freien Punkt in der Zeichnung!",
                          "Waehle ein Objekt (Gerade, Strecke, Kreis, Kugel, Ebene, Punkt), an das der Punkt gebunden werden soll!"}, {}, AfterCommand},
    {UnbindPointToolId, 68, {1}, {"Waehle einen halbfreien Punkt, der von seinem Traeger geloest werden soll!"}, {}, AfterCommand},
    {VectorToolId, 39, {6, 6}, {PickVector, PickFurtherVector}, {}, AfterCommand},
};
// clang-format on

} // namespace

const std::vector<ConstructionStarter>& ConstructionStarters() { return Starters; }

const ConstructionStarter* FindConstructionStarter(int id) {
    const auto row =
        std::find_if(Starters.begin(), Starters.end(),
                     [id](const ConstructionStarter& starter) { return starter.id == id; });
    return row == Starters.end() ? nullptr : &*row;
}
