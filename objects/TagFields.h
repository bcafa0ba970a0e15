// One list of a class's stored fields that drives both its object text writer and its reader,
// so that what is written and what is read back cannot drift apart.
#pragma once

#include <cstddef>

#include <wx/string.h>

#include "objects/TaggedText.h"

template <typename Owner> struct TagField {
    enum Kind { Integer, Flag, Single, Real };
    const char* tag;
    Kind kind;
    int Owner::*integer;
    bool Owner::*flag;
    float Owner::*single;
    double Owner::*real;
};

template <typename Owner> constexpr TagField<Owner> IntegerField(const char* tag, int Owner::*m) {
    return {tag, TagField<Owner>::Integer, m, nullptr, nullptr, nullptr};
}
// Written as 0 or 1; read as set for anything but 0.
template <typename Owner> constexpr TagField<Owner> FlagField(const char* tag, bool Owner::*m) {
    return {tag, TagField<Owner>::Flag, nullptr, m, nullptr, nullptr};
}
// Written widened to double; read as a double and narrowed.
template <typename Owner> constexpr TagField<Owner> SingleField(const char* tag, float Owner::*m) {
    return {tag, TagField<Owner>::Single, nullptr, nullptr, m, nullptr};
}
template <typename Owner> constexpr TagField<Owner> RealField(const char* tag, double Owner::*m) {
    return {tag, TagField<Owner>::Real, nullptr, nullptr, nullptr, m};
}

// The fields' elements in list order.
template <typename Owner, size_t N>
wxString WriteTagFields(const Owner& owner, const TagField<Owner> (&fields)[N]) {
    wxString text;
    for (const TagField<Owner>& field : fields) {
        switch (field.kind) {
        case TagField<Owner>::Integer:
            text += WriteTag(field.tag, IntToText(owner.*field.integer));
            break;
        case TagField<Owner>::Flag:
            text += WriteTag(field.tag, IntToText(owner.*field.flag ? 1 : 0));
            break;
        case TagField<Owner>::Single:
            text += WriteTag(field.tag, DoubleToText(owner.*field.single));
            break;
        case TagField<Owner>::Real:
            text += WriteTag(field.tag, DoubleToText(owner.*field.real));
            break;
        }
    }
    return text;
}

// Every field from its element; a missing element reads as 0.
template <typename Owner, size_t N>
void ReadTagFields(Owner& owner, const TagField<Owner> (&fields)[N], const wxString& text) {
    for (const TagField<Owner>& field : fields) {
        const wxString value = GetTagValue(field.tag, text);
        switch (field.kind) {
        case TagField<Owner>::Integer:
            owner.*field.integer = TextToInt(value);
            break;
        case TagField<Owner>::Flag:
            owner.*field.flag = TextToInt(value) != 0;
            break;
        case TagField<Owner>::Single:
            owner.*field.single = static_cast<float>(TextToDouble(value));
            break;
        case TagField<Owner>::Real:
            owner.*field.real = TextToDouble(value);
            break;
        }
    }
}
