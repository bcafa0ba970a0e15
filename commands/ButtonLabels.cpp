// The side panel's label tables and enabling rules.
#include "commands/ButtonLabels.h"

#include <algorithm>

#include "commands/CommandIds.h"
#include "commands/SelectionBook.h"

namespace {

// Chooses the text a construction button or tool shows for the current selection, and decides
// whether the buttons that need a particular selection are enabled. ButtonLabel looks for the
// table holding the id, then for a row holding the selection's signature, and falls back to the
// table's default. The release button takes its own path through ReleaseButtonLabel, since its
// text depends on the kind of the bound point. Enabling does not consult the tables: it tests the
// picked objects one by one in pick order.
struct LabelRow {
    // Several signatures may lead to one label: "Drehung" takes line and vector, line and term, or
    // line and two vectors. Where both pick orders are to match, both are listed.
    std::vector<std::int64_t> signatures;
    const char* label;
};

// An id belongs in one table only, because ButtonLabel answers from the first table that holds it
// and never looks further.
struct LabelTable {
    // A side-panel button, and the main tool bar's tool of the same construction where it shares
    // the table.
    std::vector<int> ids;
    // Shown when no row holds the signature, which includes selections the button cannot use.
    const char* defaultLabel;
    std::vector<LabelRow> rows;
};

const char* const SecondIsLinearLabel = "Schnitt Objekt / Linie";

// clang-format off
const std::vector<LabelTable>& LabelTables() {
    // The plane button and the plane tool have separate tables because their last labels differ in
    // the "&" that marks the access key. A new plane construction therefore needs a row in both.
    static const std::vector<LabelTable> tables = {
        {{PlaneButtonId}, "(Ebene)", {
            {{PicksOf({KYN_VECTOR, KYN_POINT}), PicksOf({KYN_POINT, KYN_VECTOR})}, "&Ebene aus Punkt und\nNormalenvektor"},
            {{PicksOf({KYN_POINT, KYN_LINE})}, "&Ebene aus Punkt und Normale"},
            {{PicksOf({KYN_POINT, KYN_POINT, KYN_POINT})}, "&Ebene durch drei Punkte"},
            {{PicksOf({KYN_POINT, KYN_VECTOR, KYN_VECTOR})}, "Ebene aus Stuetzpunkt und zwei Richtungsvektoren"}}},
        {{PlaneToolId}, "(Ebene)", {
            {{PicksOf({KYN_VECTOR, KYN_POINT}), PicksOf({KYN_POINT, KYN_VECTOR})}, "&Ebene aus Punkt und\nNormalenvektor"},
            {{PicksOf({KYN_POINT, KYN_LINE})}, "&Ebene aus Punkt und Normale"},
            {{PicksOf({KYN_POINT, KYN_POINT, KYN_POINT})}, "&Ebene durch drei Punkte"},
            {{PicksOf({KYN_POINT, KYN_VECTOR, KYN_VECTOR})}, "&Ebene aus Stuetzpunkt und zwei Richtungsvektoren"}}},
        {{ParallelogramButtonId}, "(Parallelogramm)", {
            {{PicksOf({KYN_POINT, KYN_POINT, KYN_POINT})}, "Para&llelogramm aus drei Pkt."}}},
        {{LineButtonId, LineToolId}, "(Gerade)", {
            {{PicksOf({KYN_POINT, KYN_POINT})}, "Gerade durch zwei Punkte"},
            {{PicksOf({KYN_PLANE, KYN_PLANE})}, "Schnittgerade zweier Ebenen"}}},
        {{DependentObjectsId}, "(Abhaengiger Punkt)", {
            {{PicksOf({KYN_LINE})}, "&Punkt auf Gerade"},
            {{PicksOf({KYN_PLANE})}, "&Punkt auf Ebene"},
            {{PicksOf({KYN_CIRCLE})}, "&Punkt auf Kreis"},
            {{PicksOf({KYN_SPHERE})}, "&Punkt auf Kugel"},
            {{PicksOf({KYN_VECTOR})}, "Punkt an Vektorspitze"},
            {{PicksOf({KYN_TERM})}, "&Punkt aus Term"},
            {{PicksOf({KYN_POINT, KYN_POINT})}, "Mittel&punkt"},
            {{PicksOf({KYN_LINE, KYN_LINE})}, "Schnitt&pkt. zweier Geraden"},
            {{PicksOf({KYN_PLANE, KYN_LINE})}, "Schnitt&pkt. Ebene/Gerade"},
            {{PicksOf({KYN_CIRCLE, KYN_LINE}), PicksOf({KYN_LINE, KYN_CIRCLE})}, "Schnitt&pkte. Gerade/Kreis"},
            {{PicksOf({KYN_SPHERE, KYN_LINE}), PicksOf({KYN_LINE, KYN_SPHERE})}, "Schnitt&pkte. Gerade/Kugel"},
            {{PicksOf({KYN_LINE, KYN_PLANE})}, "Schnitt&pkt. Gerade/Ebene"},
            {{PicksOf({KYN_CIRCLE, KYN_CIRCLE})}, "Schnitt&pkte. zweier Kreise"},
            {{PicksOf({KYN_POINT, KYN_TRANSFORM})}, "Abbgebildeter &Punkt"},
            {{PicksOf({KYN_PLANE, KYN_PLANE, KYN_PLANE})}, "Schnitt&pkt. dreier Ebenen"}}},
        {{SphereButtonId, SphereToolId}, "(Kugel)", {
            {{PicksOf({KYN_POINT, KYN_POINT})}, "&Kugel aus Mittelpkt. und Randpkt."},
            {{PicksOf({KYN_VECTOR, KYN_POINT}), PicksOf({KYN_POINT, KYN_VECTOR})}, "&Kugel aus Mittelpkt. und Radiusvek."}}},
        {{CircleButtonId, CircleToolId}, "(Kreis)", {
            {{PicksOf({KYN_SPHERE, KYN_PLANE}), PicksOf({KYN_PLANE, KYN_SPHERE})}, "Kreis als Schnitt von Kugel und Ebene"},
            {{PicksOf({KYN_SPHERE, KYN_SPHERE})}, "Kre&is als Schnitt zweier Kugeln"},
            {{PicksOf({KYN_POINT, KYN_POINT, KYN_PLANE})}, "Kre&is aus Mittelp., \nRandp. in Ebene"},
            {{PicksOf({KYN_POINT, KYN_POINT, KYN_VECTOR})}, "Kre&is aus Mitte, Rand und Normalenvektor"},
            {{PicksOf({KYN_POINT, KYN_VECTOR, KYN_VECTOR})}, "Kre&is aus Mittelp., \nRadiusvek. und Normalenvek."}}},
        {{TransformButtonId}, "(Abbildung)", {
            {{PicksOf({KYN_POINT})}, "Punktspiegelung"},
            {{PicksOf({KYN_LINE})}, "Achsenspiegelung"},
            {{PicksOf({KYN_PLANE})}, "Ebenenspiegelung"},
            {{PicksOf({KYN_VECTOR})}, "Verschiebung"},
            {{PicksOf({KYN_PLANE, KYN_POINT})}, "Zentralprojektion"},
            {{PicksOf({KYN_LINE, KYN_VECTOR}), PicksOf({KYN_LINE, KYN_TERM}), PicksOf({KYN_LINE, KYN_VECTOR, KYN_VECTOR})}, "Drehung"},
            {{PicksOf({KYN_PLANE, KYN_VECTOR})}, "Parallelprojektion"},
            {{PicksOf({KYN_VECTOR, KYN_VECTOR, KYN_VECTOR})}, "Lineare Abbildung"}}},
        {{BindPointButtonId}, "(Anbinden)", {
            {{PicksOf({KYN_POINT, KYN_POINT})}, "Punkt an Punkt binden"},
            {{PicksOf({KYN_POINT, KYN_LINE})}, "&Punkt an Gerade binden"},
            {{PicksOf({KYN_POINT, KYN_PLANE})}, "&Punkt an Ebene binden"},
            {{PicksOf({KYN_POINT, KYN_CIRCLE})}, "&Punkt an Kreis binden"},
            {{PicksOf({KYN_POINT, KYN_SPHERE})}, "&Punkt an Kugel binden"}}},
    };
    return tables;
}

struct KindLabel {
    int kind;
    const char* label;
};

// The numbers are values of PickedObject::pointKind, and OnCarrier and OnCurve below rely on the
// same numbering.
const KindLabel ReleaseLabels[] = {
    {1, "Punkt von Ebene abloesen"},
    {5, "Punkt von Gerade abloesen"},
    {14, "Punkt von Kreis abloesen"},
    {15, "Punkt von Kugel abloesen"},
    {18, "Punkt von Punkt abloesen"},
};
// clang-format on

const char* const ReleaseDefault = "(Abloesen)";

// Plane, sphere, line and circle, by the numbering of ReleaseLabels. Kind 18, a point bound to
// another point, does not count.
bool OnCarrier(int kind) { return kind == 1 || kind == 15 || kind == 5 || kind == 14; }
bool OnCurve(int kind) { return kind == 5 || kind == 14; }

// Pick order matters: the driving points come first and the object they drive comes last.
bool LocusSurfaceEnabled(const std::vector<PickedObject>& s) {
    if (s.size() == 2) {
        bool driven = s[0].point && s[1].point && OnCarrier(s[0].pointKind);
        // With a linear second object the first point must run on a line or circle. A point on a
        // plane (kind 1) followed by a point enables the button, but followed by a line it does
        // not.
        if (s[0].point && s[1].linear)
            driven = OnCurve(s[0].pointKind);
        // A plane picked second is enough, whatever was picked first.
        return driven || s[1].plane;
    }
    // Two points on curves together drive the third point, whose own kind is not tested.
    if (s.size() == 3)
        return s[0].point && s[1].point && s[2].point && OnCurve(s[0].pointKind) &&
               OnCurve(s[1].pointKind);
    return false;
}

} // namespace

const char* ButtonLabel(int id, std::int64_t signature, bool twoWithLinearSecond) {
    // This id has no table. Its label needs the point's kind, which is no parameter here, so
    // callers must ask ReleaseButtonLabel.
    if (id == UnbindPointButtonId)
        return nullptr;
    for (const LabelTable& table : LabelTables()) {
        if (std::find(table.ids.begin(), table.ids.end(), id) == table.ids.end())
            continue;
        for (const LabelRow& row : table.rows)
            if (std::find(row.signatures.begin(), row.signatures.end(), signature) !=
                row.signatures.end())
                return row.label;
        // Tested after the rows, so that pairs with a label of their own, such as plane and line,
        // keep the more exact text.
        if (id == DependentObjectsId && twoWithLinearSecond)
            return SecondIsLinearLabel;
        return table.defaultLabel;
    }
    return nullptr;
}

// Signature 1 with kind 14 gives "Punkt von Kreis abloesen"; signature 1 with kind 0, which has no
// row, gives the default.
const char* ReleaseButtonLabel(std::int64_t signature, int pointKind) {
    if (signature != 1)
        return ReleaseDefault;
    for (const KindLabel& row : ReleaseLabels)
        if (row.kind == pointKind)
            return row.label;
    return ReleaseDefault;
}

const std::vector<int>& LabelledButtonIds() {
    // Collected from the tables once, on the first call, so a new table's ids appear here without
    // a further edit.
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (const LabelTable& table : LabelTables())
            all.insert(all.end(), table.ids.begin(), table.ids.end());
        // Added by hand because the release button is in none of the tables.
        all.push_back(UnbindPointButtonId);
        return all;
    }();
    return ids;
}

// The size is tested before any element is read, so an empty selection just disables the buttons
// that have a rule.
bool ButtonEnabled(int id, const std::vector<PickedObject>& s) {
    switch (id) {
    case TriangleButtonId:
        return s.size() == 3 && std::all_of(s.begin(), s.end(), [](const PickedObject& object) {
                   return object.point;
               });
    case NormalButtonId:
        // Point and plane may be picked in either order, unlike the order-bound locus rules.
        return s.size() == 2 && ((s[0].point && s[1].plane) || (s[0].plane && s[1].point));
    case LocusButtonId:
        return LocusSurfaceEnabled(s);
    default:
        return true;
    }
}

// Must name the same ids as the cases in ButtonEnabled; a case added there has to be added here by
// hand.
const std::vector<int>& EnabledButtonIds() {
    static const std::vector<int> ids = {TriangleButtonId, NormalButtonId, LocusButtonId};
    return ids;
}
