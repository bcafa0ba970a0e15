// Every starter row: the code it ends in, the kinds and subtypes of its steps, and the exact text
// of each prompt (line breaks included) as the mode shows it once started.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "commands/CommandIds.h"
#include "commands/ConstructionCodes.h"
#include "commands/ConstructionKinds.h"
#include "commands/ConstructionStarters.h"
#include "document/CreationRow.h"
#include "support/ConstructionModeFixture.h"

namespace {

struct ExpectedStarter {
    int id;
    int code;
    std::vector<int> kinds;
    std::vector<int> subtypes;
    std::vector<wxString> prompts;
    bool disabled;
};

// clang-format off
const ExpectedStarter ExpectedStarters[] = {
    {IntersectTwoLinesId, 0, {2, 2}, {}, {"Waehle eine Gerade in der Zeichnung!", "Waehle eine weitere Gerade in der Zeichnung!"}, false},
    {IntersectLineCircleId, 1, {2, 4}, {}, {"Waehle eine Gerade in der Zeichnung!", "Waehle einen Kreis in der Zeichnung!"}, false},
    {IntersectTwoCirclesId, 4, {4, 4}, {}, {"Waehle einen Kreis in der Zeichnung!", "Waehle einen weiteren Kreis in der Zeichnung!"}, false},
    {IntersectLineSphereId, 3, {2, 5}, {}, {"Waehle eine Gerade in der Zeichnung!", "Waehle eine Kugel in der Zeichnung!"}, false},
    {IntersectLinePlaneId, 2, {2, 3}, {}, {"Waehle eine Gerade in der Zeichnung!", "Waehle eine Ebene in der Zeichnung!"}, false},
    {IntersectThreePlanesId, 5, {3, 3, 3}, {}, {"Waehle eine Ebene in der Zeichnung!", "Waehle eine weitere Ebene in der Zeichnung!", "Waehle nun die dritte Ebene!"}, false},
    {PointOnLineId, 7, {2}, {}, {"Waehle eine Gerade in der Zeichnung!"}, false},
    {PointOnPlaneId, 6, {3}, {}, {"Waehle eine Ebene in der Zeichnung!"}, false},
    {PointOnCircleId, 9, {4}, {}, {"Waehle einen Kreis in der Zeichnung!"}, false},
    {PointOnSphereId, 8, {5}, {}, {"Waehle eine Kugel in der Zeichnung!"}, false},
    {PointFromTermId, 10, {10}, {}, {"Waehle einen Term in der Zeichnung!"}, false},
    {MappedPointId, 12, {1, 7}, {}, {"Waehle einen Punkt in der Zeichnung!", "Waehle eine Abbildung aus der Liste!"}, false},
    {MidpointId, 11, {1, 1}, {}, {"Waehle einen Punkt in der Zeichnung!", "Waehle einen weiteren Punkt in der Zeichnung!"}, false},
    {IntersectLineParallelogramId, 55, {2, 9}, {}, {"Waehle eine Gerade oder Strecke in der Zeichnung!", "Waehle ein Parallelogramm in der Zeichnung!"}, false},
    {IntersectLineTriangleId, 56, {2, 8}, {}, {"Waehle eine Gerade oder Strecke in der Zeichnung!", "Waehle ein Dreieck in der Zeichnung!"}, false},
    {IntersectCircleSphereId, 57, {4, 5}, {}, {"Waehle einen Kreis in der Zeichnung!", "Waehle eine Kugel in der Zeichnung!"}, false},
    {IntersectCirclePlaneId, 69, {4, 3}, {}, {"Waehle einen Kreis in der Zeichnung!", "Waehle eine Ebene in der Zeichnung!"}, false},
    {VectorTipId, 58, {6}, {}, {"Waehle einen Vektor in der Zeichnung!"}, false},
    {LineThroughTwoPointsId, 13, {1, 1}, {}, {"Waehle einen Punkt in der Zeichnung!", "Waehle einen weiteren Punkt in der Zeichnung!"}, false},
    {IntersectTwoPlanesId, 14, {3, 3}, {}, {"Waehle eine Ebene in der Zeichnung!", "Waehle eine weitere Ebene in der Zeichnung!"}, false},
    {PerpendicularOrParallelLineId, 15, {1, 17}, {}, {"Waehle einen Punkt, durch den die Gerade gehen soll!", "Waehle ein Objekt, zu der die Gerade senkrecht sein soll, \noder ein Objekt, zu dem die Gerade parallel sein soll!"}, false},
    {PlaneThroughThreePointsId, 17, {1, 1, 1}, {}, {"Waehle einen Punkt in der Zeichnung!", "Waehle einen weiteren Punkt in der Zeichnung!", "Waehle einen dritten Punkt in der Zeichnung!"}, false},
    {PlaneFromPointAndNormalId, 18, {1, 6}, {}, {"Waehle den Stuetzpunkt der Ebene!", "Waehle den Normalenvektor der Ebene!"}, false},
    {PerpendicularOrParallelPlaneId, 19, {1, 17}, {}, {"Waehle den Stuetzpunkt der Ebene!", "Waehle ein Objekt, zu dem die Ebene senkrecht sein soll,\noder ein Objekt, zu dem die Ebene parallel sein soll!"}, false},
    {PlaneFromPointAndDirectionsId, 20, {1, 6, 6}, {}, {"Waehle einen Punkt in der Zeichnung!", "Waehle den ersten Richtungsvektor in der Zeichnung!", "Waehle den zweiten Richtungsvektor in der Zeichnung!"}, false},
    {SegmentId, 16, {1, 1}, {}, {"Waehle einen Punkt in der Zeichnung!", "Waehle einen weiteren Punkt in der Zeichnung!"}, false},
    {TriangleId, 21, {1, 1, 1}, {}, {"Waehle einen Eckpunkt des Dreiecks!", "Waehle einen weiteren Eckpunkt des Dreiecks!", "Waehle den dritten Eckpunkt des Dreiecks!"}, false},
    {ParallelogramId, 22, {1, 1, 1}, {}, {"Waehle einen Eckpunkt des Parallelogramms!", "Waehle einen weiteren Eckpunkt des Parallelogramms!", "Waehle den dritten Eckpunkt des Parallelogramms!"}, false},
    {CircleFromCentreBoundaryNormalId, 23, {1, 1, 17}, {}, {"Waehle den Mittelpunkt des Kreises!", "Waehle einen Randpunkt des Kreises!", "Waehle Normale oder Kreisebene!"}, false},
    {CircleFromCentreBoundaryAxisId, 24, {1, 1, 17}, {}, {"Waehle den Mittelpunkt des Kreises!", "Waehle einen Randpunkt des Kreises!", "Waehle Normale oder Kreisebene!"}, true},
    {CircleFromCentreRadiusVectorNormalId, 25, {1, 6, 17}, {}, {"Waehle den Mittelpunkt des Kreises!", "Waehle einen Vektor, dessen Laenge den Radius des Kreises angibt!", "Waehle Normale oder Kreisebene!"}, false},
    {CircleFromCentreBoundaryPlaneId, 26, {1, 1, 17}, {}, {"Waehle den Mittelpunkt des Kreises!", "Waehle einen Randpunkt des Kreises!", "Waehle die Kreisebene!"}, true},
    {IntersectTwoSpheresId, 27, {5, 5}, {}, {"Waehle eine Kugel in der Zeichnung!", "Waehle eine weitere Kugel in der Zeichnung!"}, false},
    {IntersectSpherePlaneId, 28, {5, 3}, {}, {"Waehle eine Kugel in der Zeichnung!", "Waehle eine Ebene in der Zeichnung!"}, false},
    {CircleFromCentreNormalRadiusId, 78, {1, 17}, {}, {"Waehle den Mittelpunkt des Kreises!", "Waehle Normale oder Kreisebene!"}, false},
    {SphereFromCentreBoundaryId, 29, {1, 1}, {}, {"Waehle den Mittelpunkt der Kugel in der Zeichnung!", "Waehle einen Randpunkt der Kugel in der Zeichnung!"}, false},
    {SphereFromCentreRadiusVectorId, 30, {1, 6}, {}, {"Waehle den Mittelpunkt der Kugel in der Zeichnung!", "Waehle einen Vektor, dessen Laenge den Radius der Kugel angibt!"}, false},
    {SphereFromCentreRadiusId, 77, {1}, {}, {"Waehle den Mittelpunkt der Kugel in der Zeichnung!"}, false},
    {LocusLineOfDriverId, 72, {20, 1}, {}, {"Waehle ein Objekt, das die Bewegung antreibt (Punkt auf Linie oder Schieberegler)!", "Waehle ein abhaengigen Punkt, dessen Bewegung verfolgt werden soll!"}, false},
    {LocusLineOnCircleId, 32, {1, 1}, {14, 99}, {"Waehle einen Punkt auf einem Kreis!", "Waehle einen konstruierten Punkt, dessen Bewegung verfolgt werden soll!"}, true},
    {LocusSurfaceOnPlaneOrSphereId, 72, {21, 1}, {}, {"Waehle einen Punkt auf einer Ebene oder einer Kugel, der die Bewegung antreibt!", "Waehle ein abhaengigen Punkt, dessen Bewegung verfolgt werden soll!"}, false},
    {LocusSurfaceOfTwoDriversId, 72, {20, 20, 1}, {}, {"Waehle ein Objekt, das die Bewegung antreibt (Punkt auf Linie oder Schieberegler)!", "Waehle ein weiteres Objekt, das die Bewegung antreibt (Punkt auf Linie oder Schieberegler)!", "Waehle ein abhaengigen Punkt, dessen Bewegung verfolgt werden soll!"}, false},
    {LocusSurfaceOnSphereId, 34, {1, 1}, {15, 99}, {"Waehle einen Punkt auf einer Kugel!", "Waehle einen konstruierten Punkt, dessen Bewegung verfolgt werden soll!"}, true},
    {LocusSurfaceOfTracedCurveId, 72, {20, 15}, {}, {"Waehle ein Objekt, das die Bewegung antreibt (Punkt auf Linie oder Schieberegler)!", "Waehle ein abhaengiges Objekt (Gerade, Strecke oder Kreis), dessen Bewegung verfolgt werden soll!"}, false},
    {VectorFromPointsId, 36, {1, 1}, {}, {"Waehle den ersten Punkt in der Zeichnung!", "Waehle den zweiten Punkt in der Zeichnung!"}, false},
    {VectorSumId, 37, {6, 6}, {}, {"Waehle einen Vektor in der Zeichnung!", "Waehle einen weiteren Vektor in der Zeichnung!"}, false},
    {VectorDifferenceId, 38, {6, 6}, {}, {"Waehle einen Vektor in der Zeichnung!", "Waehle einen Vektor, der vom ersten subtrahiert werden soll!"}, false},
    {PointReflectionId, 40, {1}, {}, {"Waehle den Punkt, an dem gespiegelt werden soll!"}, false},
    {PlaneReflectionId, 41, {3}, {}, {"Waehle die Ebene, an der gespiegelt werden soll!"}, false},
    {RotationByTwoVectorsId, 42, {2, 6, 6}, {}, {"Waehle eine Gerade als Drehachse!", "Waehle einen Vektor!", "Waehle einen weiteren Vektor, der zusammen mit dem ersten den Drehwinkel bestimmt!"}, false},
    {RotationByVectorLengthId, 43, {2, 6}, {}, {"Waehle eine Gerade als Drehachse!", "Waehle einen Vektor, dessen Laenge den Drehwinkel bestimmt!"}, false},
    {RotationByTermId, 44, {2, 10}, {}, {"Waehle eine Gerade als Drehachse!", "Waehle einen Term, dessen Ergebnis den Drehwinkel festlegt!"}, false},
    {TranslationId, 45, {6}, {}, {"Waehle einen Vektor!"}, false},
    {LinearMapId, 46, {6, 6, 6}, {}, {"Waehle einen Vektor (Bild des ersten Basisvektors)!", "Waehle einen Vektor (Bild des zweiten Basisvektors)!", "Waehle einen Vektor (Bild des dritten Basisvektors)!"}, false},
    {CentralProjectionMapId, 47, {3, 1}, {}, {"Waehle eine Ebene (Projektionsebene)!", "Waehle einen Punkt (Projektionszentrum bzw. Fluchtpunkt)!"}, false},
    {ParallelProjectionMapId, 48, {3, 6}, {}, {"Waehle eine Ebene (Projektionsebene)!", "Waehle einen Vektor (Projektionsrichtung)!"}, false},
    {LineReflectionId, 49, {2}, {}, {"Waehle eine Gerade / Strecke (Spiegelachse)!"}, false},
    {DilationId, 50, {1, 10}, {}, {"Waehle das Streckzentrum!", "Waehle den Streckfaktor (Term / Schieberegler)!"}, false},
    {CompositionId, 50, {7, 7}, {}, {"Waehle die erste Abbildung!", "Waehle die zweite Abbildung!"}, false},
    {IntersectWithPlaneId, 51, {16, 3}, {}, {"Waehle ein beliebiges Objekt (sinnvoll: Ortslinie, Gruppierung, Modell)", "Waehle eine Ebene, mit der geschnitten wird!"}, false},
    {IntersectWithLineId, 52, {16, 2}, {}, {"Waehle ein beliebiges Objekt (sinnvoll: Ortslinie, Gruppierung, Modell)", "Waehle eine Gerade, mit der geschnitten wird!"}, false},
    {NormalId, 64, {1, 17}, {}, {"Waehle einen Punkt, durch den die Normale gehen soll!", "Waehle ein Objekt, zu dem die Normale senkrecht sein soll!"}, false},
    {ParallelId, 65, {1, 17}, {}, {"Waehle einen Punkt, durch den die Parallele gehen soll!", "Waehle ein Objekt, zu dem die Parallele parallel sein soll!"}, false},
    {IntersectObjectsId, 66, {16, 16}, {}, {"Waehle ein Objekt in der Zeichnung!", "Waehle ein zweites Objekt, das mit dem ersten geschnitten werden soll!"}, false},
    {AngleTwoObjectsId, 70, {17, 17}, {}, {"Waehle ein ebenes oder gerichtetes Objekt!", "Waehle ein ebenes oder gerichtetes Objekt!"}, false},
    {AngleThreePointsId, 71, {1, 1, 1}, {}, {"Waehle einen Punkt auf dem ersten Schenkel des Winkels!", "Waehle den Scheitelpunkt des Winkels!", "Waehle einen Punkt auf dem zweiten Schenkel des Winkels!"}, false},
    {BindPointToolId, 67, {1, 18}, {}, {"Waehle einen freien Punkt in der Zeichnung!", "Waehle ein Objekt (Gerade, Strecke, Kreis, Kugel, Ebene, Punkt), an das der Punkt gebunden werden soll!"}, false},
    {UnbindPointToolId, 68, {1}, {}, {"Waehle einen halbfreien Punkt, der von seinem Traeger geloest werden soll!"}, false},
    {VectorToolId, 39, {6, 6}, {}, {"Waehle einen Vektor in der Zeichnung!", "Waehle einen weiteren Vektor in der Zeichnung!"}, false},
};
// clang-format on

// Rows started by commands that first look at the selection.
const std::set<int> StartedAfterACommand = {AngleTwoObjectsId, AngleThreePointsId, BindPointToolId,
                                            UnbindPointToolId, VectorToolId};

} // namespace

TEST_F(ConstructionModeTest, EveryStarterSetsUpItsModeAndShowsItsFirstPrompt) {
    ASSERT_EQ(ConstructionStarters().size(), std::size(ExpectedStarters));
    for (const ExpectedStarter& expected : ExpectedStarters) {
        SCOPED_TRACE(expected.id);
        const ConstructionStarter* row = FindConstructionStarter(expected.id);
        ASSERT_NE(row, nullptr);
        using Entry = ConstructionStarter::Entry;
        EXPECT_EQ(row->entry, expected.disabled                         ? Entry::Disabled
                              : StartedAfterACommand.count(expected.id) ? Entry::AfterCommand
                                                                        : Entry::Menu);
        Pick("A"); // a selection the start drops
        modes.Start(*row);
        EXPECT_TRUE(mode.IsConstructing);
        EXPECT_EQ(mode.CurrentStep, 0);
        EXPECT_EQ(mode.Code, expected.code);
        EXPECT_EQ(mode.ExpectedTypes, expected.kinds);
        EXPECT_EQ(mode.CheckSubtypes, !expected.subtypes.empty());
        if (mode.CheckSubtypes) {
            EXPECT_EQ(mode.Subtypes, expected.subtypes);
        }
        EXPECT_EQ(mode.StepPrompts, expected.prompts);
        EXPECT_EQ(host.status, expected.prompts.front());
        EXPECT_EQ(host.view, expected.prompts.front() + " (Abbruch mit ESC)");
        EXPECT_TRUE(host.selection.empty());
        EXPECT_TRUE(host.blinking);
        modes.Cancel();
    }
    EXPECT_EQ(FindConstructionStarter(PointSubmenuId), nullptr);
}

TEST(ConstructionStarters, EachStepTakesWhatTheCreationItEndsInTakesAtThatPlace) {
    // A starter whose code builds by a creation command asks for as many objects as that
    // command's kind takes, each step of a plain type one its parent class at that place takes
    // (either order where the row allows it). Filter kinds are met by several classes and are
    // left to the creation's own check.
    int checked = 0;
    for (const ConstructionStarter& starter : ConstructionStarters()) {
        const ConstructionCode* code = FindConstructionCode(starter.code);
        if (!code || code->action != ConstructionCode::Action::Create)
            continue;
        for (CreationCommand command : {code->command, code->second}) {
            if (command == CreationCommand::Count)
                continue;
            const CreationRow& row = CreationRowOf(command);
            if (row.parents.count == KindParents::AnyCount)
                continue;
            SCOPED_TRACE(::testing::Message()
                         << "starter " << starter.id << ", command " << static_cast<int>(command));
            if (row.count == CreationRow::Count::Exact)
                EXPECT_EQ(starter.kinds.size(), static_cast<size_t>(row.parents.count));
            else
                EXPECT_GE(starter.kinds.size(), static_cast<size_t>(row.parents.count));
            const size_t places =
                std::min(starter.kinds.size(), static_cast<size_t>(row.parents.count));
            auto fits = [&](size_t step, size_t place) {
                const int kind = starter.kinds[step];
                return IsFilterKind(kind) || row.parents.Accepts(place, kind);
            };
            bool inOrder = true, swapped = places == 2 && row.eitherOrder;
            for (size_t step = 0; step < places; ++step) {
                inOrder = inOrder && fits(step, step);
                swapped = swapped && fits(step, 1 - step);
            }
            EXPECT_TRUE(inOrder || swapped);
            ++checked;
        }
    }
    EXPECT_GE(checked, 40); // the walk reaches the rows, not a few of them
}
