// The example constructions: a cube with its space diagonals, a sphere cut by a plane, a locus
// and a slider-driven animation.
#include "support/ExampleConstructions.h"

#include "document/CreationCommand.h"
#include "document/Konstruktion.h"
#include "objects/KynCircle.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "objects/KynVector.h"
#include "terms/KynAnimation.h"
#include "terms/KynSchieberegler.h"

#include "support/DocumentSteps.h"

namespace {

// Builds the example constructions by running creation commands on a document through
// DocumentSteps, and lists each builder with its file name and the colour of its prominent
// objects. BuildExample prepares the document and then runs the builder from the table. Builders
// make parents before the objects that depend on them, because the commands take the positions of
// objects already in the document. The colour constants serve both builders and table, so a colour
// changed here changes in both.
const osg::Vec4f Red(0.9f, 0.1f, 0.1f, 1);
const osg::Vec4f Blue(0.1f, 0.2f, 0.9f, 1);
const osg::Vec4f Green(0.1f, 0.7f, 0.1f, 1);

// Visiting a pair of corners only from the one whose bit is clear makes each edge once: 8 corners
// times 3 bits, halved, gives 12 segments.
void BuildCube(Konstruktion& document) {
    DocumentSteps steps(document);
    const float s = 2;
    KynPoint* corners[8];
    // Bits 0, 1 and 2 of i choose the signs of x, y and z: corner 5, binary 101, stands at (2, -2,
    // 2).
    for (int i = 0; i < 8; ++i)
        corners[i] = steps.Point(i & 1 ? s : -s, i & 2 ? s : -s, i & 4 ? s : -s);
    // Corners differ in one coordinate along an edge: in one bit of their number.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit))
                steps.Colour(steps.Make(CreationCommand::CreateSegmentFromTwoPoints,
                                        {corners[i], corners[i | bit]}),
                             Blue);
    KynObject* diagonals[4];
    // 7 - i flips all three bits and so names the opposite corner: the pairs are 0-7, 1-6, 2-5 and
    // 3-4. Going on past 3 would repeat them.
    for (int i = 0; i < 4; ++i) {
        diagonals[i] =
            steps.Make(CreationCommand::CreateSegmentFromTwoPoints, {corners[i], corners[7 - i]});
        steps.Colour(diagonals[i], Red);
    }
    // All four diagonals meet in the origin, so two of them are enough to fix the centre.
    KynObject* centre =
        steps.Make(CreationCommand::CreateIntersectionPointLineLine, {diagonals[0], diagonals[1]});
    steps.Colour(centre, Green);
}

void BuildSphereAndPlane(Konstruktion& document) {
    DocumentSteps steps(document);
    KynPoint* centre = steps.Point(0, 0, 0);
    KynPoint* boundary = steps.Point(0, 0, 3);
    auto* ball = steps.Make<KynSphere>(CreationCommand::CreateSphereFromCentreAndBoundaryPoint,
                                       {centre, boundary});
    steps.Colour(ball, Blue);
    // The three points span z = 1 + (y + 3) / 12, which passes about 1.25 from the centre. That is
    // less than the radius 3, so the plane cuts the sphere in a circle. The braces evaluate the
    // points from left to right, which keeps their order in the document fixed.
    auto* plane = steps.Make<KynPlane>(
        CreationCommand::CreatePlaneThroughThreePoints,
        {steps.Point(-3, -3, 1), steps.Point(3, -3, 1), steps.Point(0, 3, 1.5f)});
    steps.Colour(plane, Green);
    steps.Colour(steps.Make(CreationCommand::CreateIntersectionCircleSpherePlane, {ball, plane}),
                 Red);
}

// A circle about the z axis through the centre and the boundary point.
KynCircle* CircleAbout(DocumentSteps& steps, KynPoint* centre, KynPoint* boundary) {
    // The vector ends at (0, 0, 1), so it runs along z only for a centre on the z axis, such as
    // the origin that BuildLocus passes.
    auto* axis = steps.Make<KynVector>(CreationCommand::CreateVectorFromTwoPoints,
                                       {centre, steps.Point(0, 0, 1)});
    return steps.Make<KynCircle>(CreationCommand::CreateCircleFromCentreBoundaryPointAndNormal,
                                 {centre, boundary, axis});
}

void BuildLocus(Konstruktion& document) {
    DocumentSteps steps(document);
    KynPoint* centre = steps.Point(0, 0, 0);
    KynCircle* circle = CircleAbout(steps, centre, steps.Point(3, 0, 0));
    steps.Colour(circle, Blue);
    auto* driver = steps.Make<KynPoint>(CreationCommand::CreatePointOnCircle, {circle});
    // Taking midpoints with (3, 0, 3) halves the driver's circle of radius 3 about the origin, so
    // the traced point runs on a circle of radius 1.5 about (1.5, 0, 1.5).
    auto* traced =
        steps.Make<KynPoint>(CreationCommand::CreateMidpoint, {driver, steps.Point(3, 0, 3)});
    steps.Colour(steps.Make(CreationCommand::CreateLocus, {driver, traced}), Red);
}

void BuildAnimation(Konstruktion& document) {
    DocumentSteps steps(document);
    KynSchieberegler* radius = document.CreateSlider();
    radius->SetMin(1);
    radius->SetMax(4);
    radius->SetValue(2.5);
    // The slider is updated before the circle below takes it as its radius.
    radius->Update();
    KynPoint* centre = steps.Point(0, 0, 0);
    auto* axis = steps.Make<KynVector>(CreationCommand::CreateVectorFromTwoPoints,
                                       {centre, steps.Point(0, 0, 1)});
    auto* path =
        steps.Make<KynCircle>(CreationCommand::CreateCircleWithRadiusTerm, {centre, axis, radius});
    steps.Colour(path, Blue);
    auto* runner = steps.Make<KynPoint>(CreationCommand::CreatePointOnCircle, {path});
    steps.Colour(runner, Green);
    steps.Colour(steps.Make(CreationCommand::CreateSegmentFromTwoPoints, {centre, runner}), Red);
    auto* animation = steps.Make<KynAnimation>(CreationCommand::CreateAnimation, {runner, path});
    animation->SetStart(0);
    animation->SetEnd(6.28);
    animation->SetStep(0.05);
}

} // namespace

// The table is made on the first call and copies the colours then, so that call must not come from
// another file's static initializer, which may run before the constants above are set.
const std::vector<ExampleConstruction>& ExampleConstructions() {
    static const std::vector<ExampleConstruction> examples = {
        {"Wuerfel.kynsave", BuildCube, Red},
        {"KugelEbene.kynsave", BuildSphereAndPlane, Blue},
        {"Ortslinie.kynsave", BuildLocus, Red},
        {"Animation.kynsave", BuildAnimation, Blue},
    };
    return examples;
}

// The clock is fixed before the builder runs, so a time read during the build is the same in each
// run. It stays fixed afterwards, as nothing here sets it back.
void BuildExample(const ExampleConstruction& example, Konstruktion& document) {
    document.Clear();
    document.SetClock([] { return wxString("12:00:00"); });
    example.build(document);
}
