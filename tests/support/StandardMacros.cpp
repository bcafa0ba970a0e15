// The standard macros: a triangle's centroid, the perpendicular bisector plane of two points and,
// in the folder "Dreieck", a triangle's circumcentre.
#include "support/StandardMacros.h"

#include "document/Konstruktion.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "support/DocumentSteps.h"

namespace {

using C = CreationCommand;

bool Near(const osg::Vec3f& a, const osg::Vec3f& b) { return (a - b).length() < 1e-3f; }

// Marks the macro's inputs and result and gives it its texts.
void Record(Konstruktion& document, DocumentSteps& steps, std::initializer_list<KynObject*> inputs,
            KynObject* result, const wxString& description, std::vector<wxString> helpTexts) {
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
    KynObject* centre = steps.Make(C::CreateIntersectionPointThreePlanes, {triangle, ab, bc});
    steps.Hide({triangle, ab, bc});
    Record(document, steps, {a, b, c}, centre,
           "Umkreismittelpunkt eines Dreiecks: der Punkt seiner Ebene, der von allen Ecken gleich "
           "weit entfernt ist.",
           CornerHelp);
}

osg::Vec3f PointOf(KynObject& object) { return dynamic_cast<KynPoint&>(object).GetPosition(); }

bool FitsCentroid(KynObject& result, const std::vector<osg::Vec3f>& p) {
    return Near(PointOf(result), (p[0] + p[1] + p[2]) / 3);
}

bool FitsBisectorPlane(KynObject& result, const std::vector<osg::Vec3f>& p) {
    auto& plane = dynamic_cast<KynPlane&>(result);
    const osg::Vec3f middle = (p[0] + p[1]) / 2;
    return Near(plane.ProjectPoint(p[0]), middle) && Near(plane.ProjectPoint(p[1]), middle);
}

bool FitsCircumcentre(KynObject& result, const std::vector<osg::Vec3f>& p) {
    const osg::Vec3f centre = PointOf(result);
    const float radius = (centre - p[0]).length();
    const osg::Vec3f normal = (p[1] - p[0]) ^ (p[2] - p[0]);
    return std::abs((centre - p[1]).length() - radius) < 1e-3f &&
           std::abs((centre - p[2]).length() - radius) < 1e-3f &&
           std::abs((centre - p[0]) * normal) < 1e-3f;
}

} // namespace

const std::vector<StandardMacro>& StandardMacros() {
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

void BuildStandardMacro(const StandardMacro& macro, Konstruktion& document) {
    document.Clear();
    document.SetClock([] { return wxString("12:00:00"); });
    macro.build(document);
}
