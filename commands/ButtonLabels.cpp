// The side panel's label tables and enabling rules.
#include "commands/ButtonLabels.h"

#include <algorithm>

namespace {

struct LabelRow {
    std::vector<std::int64_t> signatures;
    const char* label;
};

struct LabelTable {
    // A side-panel button, and the main tool bar's tool of the same construction where it shares
    // the table.
    std::vector<int> ids;
    const char* defaultLabel;
    std::vector<LabelRow> rows;
};

constexpr int DependentPointId = 10138;
constexpr int ReleaseId = 10098;
const char* const SecondIsLinearLabel = "Schnitt Objekt / Linie";

// clang-format off
const std::vector<LabelTable>& LabelTables() {
    static const std::vector<LabelTable> tables = {
        {{10133}, "(Ebene)", {
            {{26, 121}, "&Ebene aus Punkt und\nNormalenvektor"},
            {{41}, "&Ebene aus Punkt und Normale"},
            {{421}, "&Ebene durch drei Punkte"},
            {{2521}, "Ebene aus Stuetzpunkt und zwei Richtungsvektoren"}}},
        {{10114}, "(Ebene)", {
            {{26, 121}, "&Ebene aus Punkt und\nNormalenvektor"},
            {{41}, "&Ebene aus Punkt und Normale"},
            {{421}, "&Ebene durch drei Punkte"},
            {{2521}, "&Ebene aus Stuetzpunkt und zwei Richtungsvektoren"}}},
        {{10134}, "(Parallelogramm)", {
            {{421}, "Para&llelogramm aus drei Pkt."}}},
        {{10137, 10113}, "(Gerade)", {
            {{21}, "Gerade durch zwei Punkte"},
            {{63}, "Schnittgerade zweier Ebenen"}}},
        {{DependentPointId}, "(Abhaengiger Punkt)", {
            {{2}, "&Punkt auf Gerade"},
            {{3}, "&Punkt auf Ebene"},
            {{4}, "&Punkt auf Kreis"},
            {{5}, "&Punkt auf Kugel"},
            {{6}, "Punkt an Vektorspitze"},
            {{10}, "&Punkt aus Term"},
            {{21}, "Mittel&punkt"},
            {{42}, "Schnitt&pkt. zweier Geraden"},
            {{43}, "Schnitt&pkt. Ebene/Gerade"},
            {{44, 82}, "Schnitt&pkte. Gerade/Kreis"},
            {{45, 102}, "Schnitt&pkte. Gerade/Kugel"},
            {{62}, "Schnitt&pkt. Gerade/Ebene"},
            {{84}, "Schnitt&pkte. zweier Kreise"},
            {{141}, "Abbgebildeter &Punkt"},
            {{1263}, "Schnitt&pkt. dreier Ebenen"}}},
        {{10140, 10118}, "(Kugel)", {
            {{21}, "&Kugel aus Mittelpkt. und Randpkt."},
            {{26, 121}, "&Kugel aus Mittelpkt. und Radiusvek."}}},
        {{10141, 10117}, "(Kreis)", {
            {{65, 103}, "Kreis als Schnitt von Kugel und Ebene"},
            {{105}, "Kre&is als Schnitt zweier Kugeln"},
            {{1221}, "Kre&is aus Mittelp., \nRandp. in Ebene"},
            {{2421}, "Kre&is aus Mitte, Rand und Normalenvektor"},
            {{2521}, "Kre&is aus Mittelp., \nRadiusvek. und Normalenvek."}}},
        {{10148}, "(Abbildung)", {
            {{1}, "Punktspiegelung"},
            {{2}, "Achsenspiegelung"},
            {{3}, "Ebenenspiegelung"},
            {{6}, "Verschiebung"},
            {{23}, "Zentralprojektion"},
            {{122, 202, 2522}, "Drehung"},
            {{123}, "Parallelprojektion"},
            {{2526}, "Lineare Abbildung"}}},
        {{10097}, "(Anbinden)", {
            {{21}, "Punkt an Punkt binden"},
            {{41}, "&Punkt an Gerade binden"},
            {{61}, "&Punkt an Ebene binden"},
            {{81}, "&Punkt an Kreis binden"},
            {{101}, "&Punkt an Kugel binden"}}},
    };
    return tables;
}

struct KindLabel {
    int kind;
    const char* label;
};

const KindLabel ReleaseLabels[] = {
    {1, "Punkt von Ebene abloesen"},
    {5, "Punkt von Gerade abloesen"},
    {14, "Punkt von Kreis abloesen"},
    {15, "Punkt von Kugel abloesen"},
    {18, "Punkt von Punkt abloesen"},
};
// clang-format on

const char* const ReleaseDefault = "(Abloesen)";

constexpr int TriangleId = 10135;
constexpr int NormalId = 10143;
constexpr int LocusSurfaceId = 10144;

bool OnCarrier(int kind) { return kind == 1 || kind == 15 || kind == 5 || kind == 14; }
bool OnCurve(int kind) { return kind == 5 || kind == 14; }

bool LocusSurfaceEnabled(const std::vector<PickedObject>& s) {
    if (s.size() == 2) {
        bool driven = s[0].point && s[1].point && OnCarrier(s[0].pointKind);
        if (s[0].point && s[1].linear)
            driven = OnCurve(s[0].pointKind);
        return driven || s[1].plane;
    }
    if (s.size() == 3)
        return s[0].point && s[1].point && s[2].point && OnCurve(s[0].pointKind) &&
               OnCurve(s[1].pointKind);
    return false;
}

} // namespace

const char* ButtonLabel(int id, std::int64_t signature, bool twoWithLinearSecond) {
    if (id == ReleaseId)
        return nullptr;
    for (const LabelTable& table : LabelTables()) {
        if (std::find(table.ids.begin(), table.ids.end(), id) == table.ids.end())
            continue;
        for (const LabelRow& row : table.rows)
            if (std::find(row.signatures.begin(), row.signatures.end(), signature) !=
                row.signatures.end())
                return row.label;
        if (id == DependentPointId && twoWithLinearSecond)
            return SecondIsLinearLabel;
        return table.defaultLabel;
    }
    return nullptr;
}

const char* ReleaseButtonLabel(std::int64_t signature, int pointKind) {
    if (signature != 1)
        return ReleaseDefault;
    for (const KindLabel& row : ReleaseLabels)
        if (row.kind == pointKind)
            return row.label;
    return ReleaseDefault;
}

const std::vector<int>& LabelledButtonIds() {
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (const LabelTable& table : LabelTables())
            all.insert(all.end(), table.ids.begin(), table.ids.end());
        all.push_back(ReleaseId);
        return all;
    }();
    return ids;
}

bool ButtonEnabled(int id, const std::vector<PickedObject>& s) {
    switch (id) {
    case TriangleId:
        return s.size() == 3 && std::all_of(s.begin(), s.end(), [](const PickedObject& object) {
                   return object.point;
               });
    case NormalId:
        return s.size() == 2 && ((s[0].point && s[1].plane) || (s[0].plane && s[1].point));
    case LocusSurfaceId:
        return LocusSurfaceEnabled(s);
    default:
        return true;
    }
}

const std::vector<int>& EnabledButtonIds() {
    static const std::vector<int> ids = {TriangleId, NormalId, LocusSurfaceId};
    return ids;
}
