// What the side panel's construction buttons say they will build, by the selection's signature,
// and when the buttons that need a particular selection are enabled. Plain tables, one per
// button; the frame's update handlers only look them up (HauptfensterButtonLabels.cpp).
#pragma once

#include <cstdint>
#include <vector>

// The untranslated label of the button or tool with this id for the signature: its table's row,
// else its default. twoWithLinearSecond: exactly two objects are selected and the second is a
// line, segment or cylinder (the dependent-point button's fallback). Null for an id without a
// label table.
const char* ButtonLabel(int id, std::int64_t signature, bool twoWithLinearSecond);
// The release button's label: the bound point's kind decides, only when one point is selected.
const char* ReleaseButtonLabel(std::int64_t signature, int pointKind);
// The ids that have a label table, the release button's included.
const std::vector<int>& LabelledButtonIds();

// One selected object as the enabling rules see it.
struct PickedObject {
    bool point = false; // a point in the wide sense: also models, lights, terms and sliders
    bool plane = false;
    bool linear = false; // a line, segment or cylinder
    int pointKind = 0;   // the point's construction kind
};

// Whether the button with this id is enabled for the selection in pick order; true for an id
// without an enabling rule.
bool ButtonEnabled(int id, const std::vector<PickedObject>& selection);
// The ids that have an enabling rule.
const std::vector<int>& EnabledButtonIds();
