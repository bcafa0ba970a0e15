// The side panel's labels by selection signature, with each table's default, and the three
// buttons enabled only for the selections they can build from.
#include <string>

#include <gtest/gtest.h>

#include "commands/ButtonLabels.h"
#include "commands/CommandIds.h"

TEST(ButtonLabelsTest, EachButtonNamesWhatItBuildsForTheSignatureElseItsDefault) {
    const struct {
        int id;
        // Has to stay 64 bits wide. The last row is 21 + 2^32, which cut to 32 bits would become
        // 21 and wrongly give the label for two points.
        std::int64_t signature;
        // Tells that the second of two picks is linear. It helps only where the table has no row
        // of its own: 46 falls back to the general intersection label, while 42 keeps its label
        // for two lines although the flag is set.
        bool twoWithLinearSecond;
        const char* label;
    } cases[] = {
        // Nothing selected: every default.
        {PlaneButtonId, 0, false, "(Ebene)"},
        {ParallelogramButtonId, 0, false, "(Parallelogramm)"},
        {LineButtonId, 0, false, "(Gerade)"},
        {DependentObjectsId, 0, false, "(Abhaengiger Punkt)"},
        {SphereButtonId, 0, false, "(Kugel)"},
        {CircleButtonId, 0, false, "(Kreis)"},
        {TransformButtonId, 0, false, "(Abbildung)"},
        {BindPointButtonId, 0, false, "(Anbinden)"},
        // Two points.
        {LineButtonId, 21, false, "Gerade durch zwei Punkte"},
        {SphereButtonId, 21, false, "&Kugel aus Mittelpkt. und Randpkt."},
        {DependentObjectsId, 21, false, "Mittel&punkt"},
        {BindPointButtonId, 21, false, "Punkt an Punkt binden"},
        // The pick order counts: a line before a point is no plane, a point before a line is.
        {PlaneButtonId, 22, false, "(Ebene)"},
        {PlaneButtonId, 41, false, "&Ebene aus Punkt und Normale"},
        {PlaneButtonId, 26, false, "&Ebene aus Punkt und\nNormalenvektor"},
        {PlaneButtonId, 121, false, "&Ebene aus Punkt und\nNormalenvektor"},
        {SphereButtonId, 26, false, "&Kugel aus Mittelpkt. und Radiusvek."},
        {SphereButtonId, 121, false, "&Kugel aus Mittelpkt. und Radiusvek."},
        // A vector before a line is not in the table; the line before the vector is.
        {DependentObjectsId, 46, true, "Schnitt Objekt / Linie"},
        {DependentObjectsId, 122, false, "(Abhaengiger Punkt)"},
        {TransformButtonId, 122, false, "Drehung"},
        {DependentObjectsId, 42, true, "Schnitt&pkt. zweier Geraden"},
        {DependentObjectsId, 1263, false, "Schnitt&pkt. dreier Ebenen"},
        {CircleButtonId, 1221, false, "Kre&is aus Mittelp., \nRandp. in Ebene"},
        {ParallelogramButtonId, 421, false, "Para&llelogramm aus drei Pkt."},
        // The main tool bar's tools share the buttons' tables; the plane tool words one row
        // its own way.
        {LineToolId, 63, false, "Schnittgerade zweier Ebenen"},
        {CircleToolId, 105, false, "Kre&is als Schnitt zweier Kugeln"},
        {SphereToolId, 21, false, "&Kugel aus Mittelpkt. und Randpkt."},
        {PlaneButtonId, 2521, false, "Ebene aus Stuetzpunkt und zwei Richtungsvektoren"},
        {PlaneToolId, 2521, false, "&Ebene aus Stuetzpunkt und zwei Richtungsvektoren"},
        // Signatures beyond 32 bits are compared whole.
        {LineButtonId, 21 + (std::int64_t(1) << 32), false, "(Gerade)"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(ButtonLabel(c.id, c.signature, c.twoWithLinearSecond), c.label)
            << c.id << " " << c.signature;
    // A button without a label table gives null, not an empty text, so a caller has to test the
    // result before making a string of it.
    EXPECT_EQ(ButtonLabel(FreePointButtonId, 21, false), nullptr);
}

TEST(ButtonLabelsTest, TheReleaseButtonFollowsTheKindOfTheOneSelectedPoint) {
    // The kind counts only when the signature is 1, a single point. With 21 or 0 the kind 15 is
    // ignored and the default comes back, and a single point of kind 0 gets the default too.
    const struct {
        std::int64_t signature;
        int kind;
        const char* label;
    } cases[] = {
        {1, 0, "(Abloesen)"},
        {1, 1, "Punkt von Ebene abloesen"},
        {1, 5, "Punkt von Gerade abloesen"},
        {1, 14, "Punkt von Kreis abloesen"},
        {1, 15, "Punkt von Kugel abloesen"},
        {1, 18, "Punkt von Punkt abloesen"},
        {21, 15, "(Abloesen)"},
        {0, 15, "(Abloesen)"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(ReleaseButtonLabel(c.signature, c.kind), c.label) << c.signature << c.kind;
}

TEST(ButtonLabelsTest, TriangleNormalAndLocusSurfaceNeedTheirSelections) {
    // The three flags mark point, plane and line. The last number is what a point is bound to,
    // with the same values as for the release button: 1 plane, 5 line, 14 circle, and 0 for a free
    // point.
    const PickedObject point{true, false, false, 0}, onLine{true, false, false, 5},
        onPlane{true, false, false, 1}, onCircle{true, false, false, 14},
        plane{false, true, false, 0}, line{false, false, true, 0};
    const int triangle = TriangleButtonId, normal = NormalButtonId, surface = LocusButtonId;
    // Triangle takes exactly three points, and normal takes a point and a plane in either order.
    // Apart from the row with a plane, the surface rows fit a count of free parameters: a point on
    // a plane brings two, a point on a curve one, a line as the moved object one more, and the sum
    // has to be two. So a point on a plane with a line (three) is refused, and two points on
    // curves with a further point (two) are accepted.
    const struct {
        const char* what;
        int id;
        std::vector<PickedObject> selection;
        bool enabled;
    } cases[] = {
        {"nothing", triangle, {}, false},
        {"three points", triangle, {point, point, point}, true},
        {"four points", triangle, {point, point, point, point}, false},
        {"two points and a plane", triangle, {point, point, plane}, false},
        {"nothing", normal, {}, false},
        {"point, plane", normal, {point, plane}, true},
        {"plane, point", normal, {plane, point}, true},
        {"point, line", normal, {point, line}, false},
        {"nothing", surface, {}, false},
        {"point on a plane and a point", surface, {onPlane, point}, true},
        {"free point and a point", surface, {point, point}, false},
        {"point on a line and a line", surface, {onLine, line}, true},
        {"point on a plane and a line", surface, {onPlane, line}, false},
        {"anything and a plane", surface, {line, plane}, true},
        {"two points on curves and a point", surface, {onLine, onCircle, point}, true},
        {"a point on a plane among three", surface, {onPlane, onCircle, point}, false},
        {"four", surface, {onLine, onLine, point, point}, false},
    };
    // The id is printed as well because "nothing" occurs once for each button.
    for (const auto& c : cases)
        EXPECT_EQ(ButtonEnabled(c.id, c.selection), c.enabled) << c.id << " " << c.what;
}
