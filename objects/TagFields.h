// One list of a class's stored fields that drives both its object text writer and its reader,
// so that what is written and what is read back cannot drift apart.
#pragma once

#include <cstddef>

#include <osg/Vec3d>
#include <wx/string.h>

#include "objects/TagText.h"
#include "objects/TaggedText.h"

template <typename Owner> struct TagField {
    enum Kind { Integer, Flag, Single, Real, Text, Component };
    const char* tag;
    Kind kind;
    int Owner::*integer = nullptr;
    bool Owner::*flag = nullptr;
    float Owner::*single = nullptr;
    double Owner::*real = nullptr;
    wxString Owner::*text = nullptr;
    osg::Vec3d Owner::*vector = nullptr;
    int component = 0;
};

template <typename Owner> constexpr TagField<Owner> IntegerField(const char* tag, int Owner::*m) {
    TagField<Owner> field{tag, TagField<Owner>::Integer};
    field.integer = m;
    return field;
}
// Written as 0 or 1; read as set for anything but 0.
template <typename Owner> constexpr TagField<Owner> FlagField(const char* tag, bool Owner::*m) {
    TagField<Owner> field{tag, TagField<Owner>::Flag};
    field.flag = m;
    return field;
}
// Written widened to double; read as a double and narrowed.
template <typename Owner> constexpr TagField<Owner> SingleField(const char* tag, float Owner::*m) {
    TagField<Owner> field{tag, TagField<Owner>::Single};
    field.single = m;
    return field;
}
template <typename Owner> constexpr TagField<Owner> RealField(const char* tag, double Owner::*m) {
    TagField<Owner> field{tag, TagField<Owner>::Real};
    field.real = m;
    return field;
}
template <typename Owner> constexpr TagField<Owner> TextField(const char* tag, wxString Owner::*m) {
    TagField<Owner> field{tag, TagField<Owner>::Text};
    field.text = m;
    return field;
}
// One coordinate of a vector member, stored as a double of its own.
template <typename Owner>
constexpr TagField<Owner> ComponentField(const char* tag, osg::Vec3d Owner::*m, int component) {
    TagField<Owner> field{tag, TagField<Owner>::Component};
    field.vector = m;
    field.component = component;
    return field;
}

// The fields' elements in list order, appended to the text.
template <typename Owner, size_t N>
void AppendTagFields(wxString& text, const Owner& owner, const TagField<Owner> (&fields)[N]) {
    for (const TagField<Owner>& field : fields) {
        switch (field.kind) {
        case TagField<Owner>::Integer:
            AppendTag(text, field.tag, owner.*field.integer);
            break;
        case TagField<Owner>::Flag:
            AppendTag(text, field.tag, owner.*field.flag ? 1 : 0);
            break;
        case TagField<Owner>::Single:
            AppendTag(text, field.tag, double(owner.*field.single));
            break;
        case TagField<Owner>::Real:
            AppendTag(text, field.tag, owner.*field.real);
            break;
        case TagField<Owner>::Text:
            AppendTag(text, field.tag, owner.*field.text);
            break;
        case TagField<Owner>::Component:
            AppendTag(text, field.tag, (owner.*field.vector)[field.component]);
            break;
        }
    }
}

template <typename Owner, size_t N>
wxString WriteTagFields(const Owner& owner, const TagField<Owner> (&fields)[N]) {
    wxString text;
    AppendTagFields(text, owner, fields);
    return text;
}

// Every field from its element; a missing element reads as 0.
template <typename Owner, size_t N>
void ReadTagFields(Owner& owner, const TagField<Owner> (&fields)[N], const TagText& text) {
    for (const TagField<Owner>& field : fields) {
        switch (field.kind) {
        case TagField<Owner>::Integer:
            owner.*field.integer = TagInt(field.tag, text);
            break;
        case TagField<Owner>::Flag:
            owner.*field.flag = TagInt(field.tag, text) != 0;
            break;
        case TagField<Owner>::Single:
            owner.*field.single = static_cast<float>(TagDouble(field.tag, text));
            break;
        case TagField<Owner>::Real:
            owner.*field.real = TagDouble(field.tag, text);
            break;
        case TagField<Owner>::Text:
            owner.*field.text = GetTagValue(field.tag, text);
            break;
        case TagField<Owner>::Component:
            (owner.*field.vector)[field.component] = TagDouble(field.tag, text);
            break;
        }
    }
}
