// Type numbers of the construction objects and their names.
#pragma once

#include <wx/string.h>

enum KynObjectType {
    NICHT_BELEGT = 0,
    KYN_POINT = 1,
    KYN_LINE = 2,
    KYN_PLANE = 3,
    KYN_CIRCLE = 4,
    KYN_SPHERE = 5,
    KYN_VECTOR = 6,
    KYN_TRANSFORM = 7,
    KYN_TRIANGLE = 8,
    KYN_PARALLEL = 9,
    KYN_TERM = 10,
    KYN_LOCUS = 11,
    KYN_MODEL = 12,
    KYN_ANIMATION = 13,
    // Numbers outside the name table.
    KYN_GROUP = 14,
    KYN_OTHER = 19
};

// The name of a type number; numbers outside the table get a name of their own, never a read past
// it.
wxString TypeNameOf(int type);

// The entry of a kind-name table for a kind read from anywhere; outside the table the fallback.
template <size_t N>
wxString KindNameFromTable(const char* const (&table)[N], int kind, const wxString& fallback) {
    return kind >= 0 && static_cast<size_t>(kind) < N ? wxString(table[kind]) : fallback;
}
