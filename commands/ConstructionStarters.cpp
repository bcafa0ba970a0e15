// The starter rows: the menu "Neues Objekt" submenu by submenu, the angle entries of "Messen und
// Rechnen" and the tools that start modes.
#include "commands/ConstructionStarters.h"

#include <algorithm>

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
    {10152, 0, {2, 2}, {PickLine, PickFurtherLine}},
    {10153, 1, {2, 4}, {PickLine, PickCircle}},
    {10154, 4, {4, 4}, {PickCircle, "Waehle einen weiteren Kreis in der Zeichnung!"}},
    {10155, 3, {2, 5}, {PickLine, PickSphere}},
    {10156, 2, {2, 3}, {PickLine, PickPlane}},
    {10157, 5, {3, 3, 3}, {PickPlane, PickFurtherPlane, "Waehle nun die dritte Ebene!"}},
    {10158, 7, {2}, {PickLine}},
    {10159, 6, {3}, {PickPlane}},
    {10160, 9, {4}, {PickCircle}},
    {10161, 8, {5}, {PickSphere}},
    {10169, 10, {10}, {"Waehle einen Term in der Zeichnung!"}},
    {10170, 12, {1, 7}, {PickPoint, "Waehle eine Abbildung aus der Liste!"}},
    {10207, 11, {1, 1}, {PickPoint, PickFurtherPoint}},
    {10303, 55, {2, 9}, {PickLineOrSegment, "Waehle ein Parallelogramm in der Zeichnung!"}},
    {10361, 56, {2, 8}, {PickLineOrSegment, "Waehle ein Dreieck in der Zeichnung!"}},
    {10362, 57, {4, 5}, {PickCircle, PickSphere}},
    {10384, 69, {4, 3}, {PickCircle, PickPlane}},
    {10363, 58, {6}, {PickVector}},
    // "Gerade"
    {10006, 13, {1, 1}, {PickPoint, PickFurtherPoint}},
    {10005, 14, {3, 3}, {PickPlane, PickFurtherPlane}},
    {10199, 15, {1, 17}, {"Waehle einen Punkt, durch den die Gerade gehen soll!",
                          "Waehle ein Objekt, zu der die Gerade senkrecht sein soll, \noder ein Objekt, zu dem die Gerade parallel sein soll!"}},
    // "Ebene"
    {10173, 17, {1, 1, 1}, {PickPoint, PickFurtherPoint, "Waehle einen dritten Punkt in der Zeichnung!"}},
    {10174, 18, {1, 6}, {PickSupportPoint, "Waehle den Normalenvektor der Ebene!"}},
    {10175, 19, {1, 17}, {PickSupportPoint,
                          "Waehle ein Objekt, zu dem die Ebene senkrecht sein soll,\noder ein Objekt, zu dem die Ebene parallel sein soll!"}},
    {10208, 20, {1, 6, 6}, {PickPoint, "Waehle den ersten Richtungsvektor in der Zeichnung!",
                            "Waehle den zweiten Richtungsvektor in der Zeichnung!"}},
    // Segment, triangle and parallelogram
    {10003, 16, {1, 1}, {PickPoint, PickFurtherPoint}},
    {10000, 21, {1, 1, 1}, {"Waehle einen Eckpunkt des Dreiecks!", "Waehle einen weiteren Eckpunkt des Dreiecks!",
                            "Waehle den dritten Eckpunkt des Dreiecks!"}},
    {10163, 22, {1, 1, 1}, {"Waehle einen Eckpunkt des Parallelogramms!", "Waehle einen weiteren Eckpunkt des Parallelogramms!",
                            "Waehle den dritten Eckpunkt des Parallelogramms!"}},
    // "Kreis"
    {10176, 23, {1, 1, 17}, {PickCentre, PickBoundary, PickCircleNormal}},
    {10177, 24, {1, 1, 17}, {PickCentre, PickBoundary, PickCircleNormal}, {}, Disabled},
    {10178, 25, {1, 6, 17}, {PickCentre, "Waehle einen Vektor, dessen Laenge den Radius des Kreises angibt!", PickCircleNormal}},
    {10179, 26, {1, 1, 17}, {PickCentre, PickBoundary, "Waehle die Kreisebene!"}, {}, Disabled},
    {10180, 27, {5, 5}, {PickSphere, "Waehle eine weitere Kugel in der Zeichnung!"}},
    {10206, 28, {5, 3}, {PickSphere, PickPlane}},
    {10450, 78, {1, 17}, {PickCentre, PickCircleNormal}},
    // "Kugel"
    {10181, 29, {1, 1}, {PickSphereCentre, "Waehle einen Randpunkt der Kugel in der Zeichnung!"}},
    {10182, 30, {1, 6}, {PickSphereCentre, "Waehle einen Vektor, dessen Laenge den Radius der Kugel angibt!"}},
    {10446, 77, {1}, {PickSphereCentre}},
    // "Ortslinie"
    {10183, 72, {20, 1}, {PickDriver, PickTracedPoint}},
    {10184, 32, {1, 1}, {"Waehle einen Punkt auf einem Kreis!",
                         "Waehle einen konstruierten Punkt, dessen Bewegung verfolgt werden soll!"}, {14, 99}, Disabled},
    // "Ortsflaeche"
    {10185, 72, {21, 1}, {"Waehle einen Punkt auf einer Ebene oder einer Kugel, der die Bewegung antreibt!", PickTracedPoint}},
    {10186, 72, {20, 20, 1}, {PickDriver,
                              "Waehle ein weiteres Objekt, das die Bewegung antreibt (Punkt auf Linie oder Schieberegler)!",
                              PickTracedPoint}},
    {10187, 34, {1, 1}, {"Waehle einen Punkt auf einer Kugel!",
                         "Waehle einen konstruierten Punkt, dessen Bewegung verfolgt werden soll!"}, {15, 99}, Disabled},
    {10188, 72, {20, 15}, {PickDriver,
                           "Waehle ein abhaengiges Objekt (Gerade, Strecke oder Kreis), dessen Bewegung verfolgt werden soll!"}},
    // "Vektor"
    {10189, 36, {1, 1}, {"Waehle den ersten Punkt in der Zeichnung!", "Waehle den zweiten Punkt in der Zeichnung!"}},
    {10190, 37, {6, 6}, {PickVector, PickFurtherVector}},
    {10191, 38, {6, 6}, {PickVector, "Waehle einen Vektor, der vom ersten subtrahiert werden soll!"}},
    // "Abbildung"
    {10192, 40, {1}, {"Waehle den Punkt, an dem gespiegelt werden soll!"}},
    {10193, 41, {3}, {"Waehle die Ebene, an der gespiegelt werden soll!"}},
    {10194, 42, {2, 6, 6}, {PickAxis, "Waehle einen Vektor!",
                            "Waehle einen weiteren Vektor, der zusammen mit dem ersten den Drehwinkel bestimmt!"}},
    {10195, 43, {2, 6}, {PickAxis, "Waehle einen Vektor, dessen Laenge den Drehwinkel bestimmt!"}},
    {10196, 44, {2, 10}, {PickAxis, "Waehle einen Term, dessen Ergebnis den Drehwinkel festlegt!"}},
    {10197, 45, {6}, {"Waehle einen Vektor!"}},
    {10198, 46, {6, 6, 6}, {"Waehle einen Vektor (Bild des ersten Basisvektors)!",
                            "Waehle einen Vektor (Bild des zweiten Basisvektors)!",
                            "Waehle einen Vektor (Bild des dritten Basisvektors)!"}},
    {10122, 47, {3, 1}, {"Waehle eine Ebene (Projektionsebene)!", "Waehle einen Punkt (Projektionszentrum bzw. Fluchtpunkt)!"}},
    {10123, 48, {3, 6}, {"Waehle eine Ebene (Projektionsebene)!", "Waehle einen Vektor (Projektionsrichtung)!"}},
    {10451, 49, {2}, {"Waehle eine Gerade / Strecke (Spiegelachse)!"}},
    {10453, 50, {1, 10}, {"Waehle das Streckzentrum!", "Waehle den Streckfaktor (Term / Schieberegler)!"}},
    {10454, 50, {7, 7}, {"Waehle die erste Abbildung!", "Waehle die zweite Abbildung!"}},
    // "Schnitt"
    {10344, 51, {16, 3}, {PickAnyObject, "Waehle eine Ebene, mit der geschnitten wird!"}},
    {10345, 52, {16, 2}, {PickAnyObject, "Waehle eine Gerade, mit der geschnitten wird!"}},
    // Normal, parallel and intersection of "Neues Objekt"
    {10364, 64, {1, 17}, {"Waehle einen Punkt, durch den die Normale gehen soll!",
                          "Waehle ein Objekt, zu dem die Normale senkrecht sein soll!"}},
    {10365, 65, {1, 17}, {"Waehle einen Punkt, durch den die Parallele gehen soll!",
                          "Waehle ein Objekt, zu dem die Parallele parallel sein soll!"}},
    {10366, 66, {16, 16}, {"Waehle ein Objekt in der Zeichnung!",
                           "Waehle ein zweites Objekt, das mit dem ersten geschnitten werden soll!"}},
    // "Messen und Rechnen"
    {10385, 70, {17, 17}, {PickDirected, PickDirected}, {}, AfterCommand},
    {10386, 71, {1, 1, 1}, {"Waehle einen Punkt auf dem ersten Schenkel des Winkels!", "Waehle den Scheitelpunkt des Winkels!",
                            "Waehle einen Punkt auf dem zweiten Schenkel des Winkels!"}, {}, AfterCommand},
    // Tools: bind, release, cross product
    {10372, 67, {1, 18}, {"Waehle einen freien Punkt in der Zeichnung!",
                          "Waehle ein Objekt (Gerade, Strecke, Kreis, Kugel, Ebene, Punkt), an das der Punkt gebunden werden soll!"}, {}, AfterCommand},
    {10373, 68, {1}, {"Waehle einen halbfreien Punkt, der von seinem Traeger geloest werden soll!"}, {}, AfterCommand},
    {10121, 39, {6, 6}, {PickVector, PickFurtherVector}, {}, AfterCommand},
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
