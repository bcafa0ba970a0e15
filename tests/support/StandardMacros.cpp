// The standard macros: a triangle's centroid, the perpendicular bisector plane of two points and,
// in the folder "Dreieck", a triangle's circumcentre.
#include "support/StandardMacros.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "document/Konstruktion.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "support/DocumentSteps.h"
#include "support/ScratchFiles.h"

namespace {

using C = CreationCommand;

// Builds small constructions step by step in a document and marks in each the inputs and the
// result that make it a macro. The two tables near the end pair file names with these builders,
// and the standard ones add sample points and a check of the result against them.
// ExpectShippedMacro runs a builder on a cleared document, saves it and compares the bytes with
// the shipped file, so whatever a builder changes in the saved form has to be matched there.
bool Near(const osg::Vec3f& a, const osg::Vec3f& b) { return (a - b).length() < 1e-3f; }

// Marks the macro's inputs and result and gives it its texts.
void Record(Konstruktion& document, DocumentSteps& steps, std::initializer_list<KynObject*> inputs,
            KynObject* result, const wxString& description, std::vector<wxString> helpTexts) {
    // Callers list the inputs in the order of the help texts, one text for each input.
    document.MarkAsGiven(steps.Positions(inputs));
    document.MarkAsFinal(steps.Positions({result}));
    document.SetMacroDescription(description);
    document.SetMacroHelpTexts(std::move(helpTexts));
}

const std::vector<wxString> CornerHelp = {"Waehle die erste Ecke des Dreiecks!",
                                          "Waehle die zweite Ecke des Dreiecks!",
                                          "Waehle die dritte Ecke des Dreiecks!"};

// The plane through the midpoint of the two points, normal to their connection.
KynPlane* BisectorPlane(DocumentSteps& steps, KynPoint* a, KynPoint* b) {
    auto* middle = steps.Make<KynPoint>(C::CreateMidpoint, {a, b});
    KynObject* normal = steps.Make(C::CreateVectorFromTwoPoints, {a, b});
    auto* plane = steps.Make<KynPlane>(C::CreatePlaneFromPointAndNormal, {middle, normal});
    // Only the helpers are hidden here. The plane stays visible because it may be the macro's
    // result; a builder that uses it as a step hides it itself.
    steps.Hide({middle, normal});
    return plane;
}

void BuildCentroid(Konstruktion& document) {
    DocumentSteps steps(document);
    KynPoint* a = steps.Point(0, 0, 0);
    KynPoint* b = steps.Point(4, 0, 0);
    KynPoint* c = steps.Point(1, 3, 1);
    KynObject* midA = steps.Make(C::CreateMidpoint, {b, c});
    KynObject* midB = steps.Make(C::CreateMidpoint, {a, c});
    KynObject* medianA = steps.Make(C::CreateLineThroughTwoPoints, {a, midA});
    KynObject* medianB = steps.Make(C::CreateLineThroughTwoPoints, {b, midB});
    // Two medians settle the point. Here they run through (2.5, 1.5, 0.5) and (0.5, 1.5, 0.5) and
    // meet at (5/3, 1, 1/3).
    KynObject* centroid = steps.Make(C::CreateIntersectionPointLineLine, {medianA, medianB});
    steps.Hide({midA, midB, medianA, medianB});
    Record(document, steps, {a, b, c}, centroid,
           "Schwerpunkt eines Dreiecks: der Schnittpunkt seiner Seitenhalbierenden.", CornerHelp);
}

void BuildBisectorPlane(Konstruktion& document) {
    DocumentSteps steps(document);
    KynPoint* a = steps.Point(0, 0, 0);
    KynPoint* b = steps.Point(2, 1, 1);
    KynPlane* plane = BisectorPlane(steps, a, b);
    Record(document, steps, {a, b}, plane,
           "Mittelebene zweier Punkte: alle Punkte, die von beiden gleich weit entfernt sind.",
           {"Waehle den ersten Punkt!", "Waehle den zweiten Punkt!"});
}

void BuildCircumcentre(Konstruktion& document) {
    DocumentSteps steps(document);
    KynPoint* a = steps.Point(0, 0, 0);
    KynPoint* b = steps.Point(4, 0, 0);
    KynPoint* c = steps.Point(1, 3, 1);
    KynObject* triangle = steps.Make(C::CreatePlaneThroughThreePoints, {a, b, c});
    KynPlane* ab = BisectorPlane(steps, a, b);
    KynPlane* bc = BisectorPlane(steps, b, c);
    // The two bisector planes share a line of points equally far from all corners, and the
    // triangle's plane cuts it in one point. Here x = 2, -3x + 3y + z = -2.5 and y = 3z give (2,
    // 1.05, 0.35).
    KynObject* centre = steps.Make(C::CreateIntersectionPointThreePlanes, {triangle, ab, bc});
    steps.Hide({triangle, ab, bc});
    Record(document, steps, {a, b, c}, centre,
           "Umkreismittelpunkt eines Dreiecks: der Punkt seiner Ebene, der von allen Ecken gleich "
           "weit entfernt ist.",
           CornerHelp);
}

// The plane of the 2D mode and its two vectors, the first three inputs of every "2D" macro.
struct PlaneFrame {
    KynObject* plane;
    KynObject* first;
    KynObject* second;
};

PlaneFrame XyPlane(DocumentSteps& steps) {
    // The origin and the two unit points only carry the frame; the builders mark the plane and its
    // vectors as inputs, not these points.
    KynPoint* origin = steps.Point(0, 0, 0);
    KynObject* first = steps.Make(C::CreateVectorFromTwoPoints, {origin, steps.Point(1, 0, 0)});
    KynObject* second = steps.Make(C::CreateVectorFromTwoPoints, {origin, steps.Point(0, 1, 0)});
    KynObject* plane = steps.Make(C::CreatePlaneFromPointAndTwoVectors, {origin, first, second});
    return {plane, first, second};
}

std::vector<wxString> PlaneHelp(const wxString& fourth, const wxString& fifth) {
    // The first three texts belong to the frame's inputs, so a builder supplies only those for its
    // own two.
    return {"Waehle die Ebene!", "Waehle den ersten Vektor der Ebene!",
            "Waehle den zweiten Vektor der Ebene!", fourth, fifth};
}

void BuildCircleInPlane(Konstruktion& document) {
    DocumentSteps steps(document);
    const PlaneFrame frame = XyPlane(steps);
    KynPoint* centre = steps.Point(1, 1, 0);
    KynPoint* boundary = steps.Point(3, 1, 0);
    // Taking the normal from the frame's vectors keeps the circle in whichever plane is given.
    // Here it is (0, 0, 1), and the circle has radius 2.
    KynObject* normal = steps.Make(C::CreateCrossProduct, {frame.first, frame.second});
    KynObject* circle =
        steps.Make(C::CreateCircleFromCentreBoundaryPointAndNormal, {centre, boundary, normal});
    steps.Hide({normal});
    Record(document, steps, {frame.plane, frame.first, frame.second, centre, boundary}, circle,
           "Kreis in der Ebene: um den Mittelpunkt durch den Randpunkt.",
           PlaneHelp("Waehle den Mittelpunkt!", "Waehle einen Punkt auf dem Rand!"));
}

void BuildPerpendicularInPlane(Konstruktion& document) {
    DocumentSteps steps(document);
    const PlaneFrame frame = XyPlane(steps);
    KynPoint* point = steps.Point(1, 2, 0);
    KynObject* line =
        steps.Make(C::CreateLineThroughTwoPoints, {steps.Point(0, 0, 0), steps.Point(3, 1, 0)});
    // Every line through the point at right angles to the given one lies in this plane, so its cut
    // with the frame's plane is the perpendicular. Here 3x + y = 5 is cut with z = 0.
    KynObject* normalPlane = steps.Make(C::CreatePerpendicularOrParallelPlane, {point, line});
    KynObject* perpendicular =
        steps.Make(C::CreateIntersectionLinePlanePlane, {frame.plane, normalPlane});
    steps.Hide({normalPlane});
    // The vectors are marked although only the plane enters the steps, which keeps the first three
    // inputs the same across the 2D macros.
    Record(document, steps, {frame.plane, frame.first, frame.second, point, line}, perpendicular,
           "Lot in der Ebene: die Gerade der Ebene durch den Punkt, senkrecht zur Geraden.",
           PlaneHelp("Waehle den Punkt!", "Waehle die Gerade!"));
}

void BuildBisectorInPlane(Konstruktion& document) {
    DocumentSteps steps(document);
    const PlaneFrame frame = XyPlane(steps);
    KynPoint* a = steps.Point(0, 0, 0);
    KynPoint* b = steps.Point(2, 1, 0);
    KynPlane* bisector = BisectorPlane(steps, a, b);
    // The bisector plane holds all equally distant points in space; the cut keeps those in the
    // frame's plane, here 2x + y = 2.5 with z = 0.
    KynObject* line = steps.Make(C::CreateIntersectionLinePlanePlane, {frame.plane, bisector});
    steps.Hide({bisector});
    Record(document, steps, {frame.plane, frame.first, frame.second, a, b}, line,
           "Mittelsenkrechte in der Ebene: die Punkte der Ebene, die von beiden Punkten gleich "
           "weit entfernt sind.",
           PlaneHelp("Waehle den ersten Punkt!", "Waehle den zweiten Punkt!"));
}

// Casting to a reference throws std::bad_cast if the result is not a point, rather than giving
// null.
osg::Vec3f PointOf(KynObject& object) { return dynamic_cast<KynPoint&>(object).GetPosition(); }

bool FitsCentroid(KynObject& result, const std::vector<osg::Vec3f>& p) {
    return Near(PointOf(result), (p[0] + p[1] + p[2]) / 3);
}

bool FitsBisectorPlane(KynObject& result, const std::vector<osg::Vec3f>& p) {
    auto& plane = dynamic_cast<KynPlane&>(result);
    const osg::Vec3f middle = (p[0] + p[1]) / 2;
    // For two distinct points, both projections meet in the middle only if the plane passes
    // through it at right angles to their connection. For (-1, 2, 0) and (3, 0, 2) the middle is
    // (1, 1, 1).
    return Near(plane.ProjectPoint(p[0]), middle) && Near(plane.ProjectPoint(p[1]), middle);
}

bool FitsCircumcentre(KynObject& result, const std::vector<osg::Vec3f>& p) {
    const osg::Vec3f centre = PointOf(result);
    const float radius = (centre - p[0]).length();
    const osg::Vec3f normal = (p[1] - p[0]) ^ (p[2] - p[0]);
    // Equal distances alone would accept any point on the axis through the centre, so the last
    // term also asks for the triangle's plane. The normal is not scaled to length one: the larger
    // the triangle, the stricter that term.
    return std::abs((centre - p[1]).length() - radius) < 1e-3f &&
           std::abs((centre - p[2]).length() - radius) < 1e-3f &&
           std::abs((centre - p[0]) * normal) < 1e-3f;
}

} // namespace

const std::vector<StandardMacro>& StandardMacros() {
    // The sample points differ from those in the builders, so a result left where it was built
    // fails its check: the centroid is built at (5/3, 1, 1/3), but these points call for (8/3, 3,
    // 0).
    static const std::vector<StandardMacro> macros = {
        {"Schwerpunkt.kynsave", BuildCentroid, {{1, 1, 0}, {5, 2, 1}, {2, 6, -1}}, FitsCentroid},
        {"Mittelebene.kynsave", BuildBisectorPlane, {{-1, 2, 0}, {3, 0, 2}}, FitsBisectorPlane},
        {"Dreieck/Umkreismittelpunkt.kynsave",
         BuildCircumcentre,
         {{1, 1, 0}, {5, 2, 1}, {2, 6, -1}},
         FitsCircumcentre},
    };
    return macros;
}

const std::vector<ToolbarMacro>& ToolbarMacros() {
    // Three builders serve both tables, so changing one affects the files named in each.
    static const std::vector<ToolbarMacro> macros = {
        {"2D/Kreis.kynsave", BuildCircleInPlane},
        {"2D/Lot.kynsave", BuildPerpendicularInPlane},
        {"2D/Mittelsenkrechte.kynsave", BuildBisectorInPlane},
        {"Dreieck/Schwerpunkt.kynsave", BuildCentroid},
        {"Dreieck/Umkreismittelpunkt.kynsave", BuildCircumcentre},
        {"Dreieck/Mittelebene.kynsave", BuildBisectorPlane},
    };
    return macros;
}

void BuildStandardMacro(void (*build)(Konstruktion&), Konstruktion& document) {
    document.Clear();
    // Fixed before building, so that a time the document takes from its clock is the same in each
    // run.
    document.SetClock([] { return wxString("12:00:00"); });
    build(document);
}

void ExpectShippedMacro(void (*build)(Konstruktion&), const wxString& shipped,
                        Konstruktion& document) {
    // Replaces the global settings and the start directory without restoring them; a caller that
    // needs the old ones back holds a SettingsGuard.
    SettingsGuard::UseDefaults();
    BuildStandardMacro(build, document);
    ScratchFolder scratch;
    const wxString saved = scratch.File("macro.kynsave");
    ASSERT_TRUE(document.Save(saved));
    // Any value of the variable, even an empty one, rewrites the shipped file first, so the
    // comparison below then reads the new bytes.
    if (std::getenv("ZENTRIK_WRITE_EXAMPLES")) {
        ASSERT_TRUE(document.Save(shipped));
    }
    EXPECT_EQ(ReadBytes(shipped), ReadBytes(saved));
}
