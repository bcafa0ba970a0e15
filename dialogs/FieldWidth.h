// Entry fields wide enough for what they typically hold at their own font.
#pragma once

#include <wx/string.h>

class wxTextCtrl;

// What a number field and a parameter's name field typically hold.
inline const char* const TypicalNumber = "-12.345";
inline const char* const TypicalParameter = "phi";
// What a formula field typically holds: a component of a curve, say.
inline const char* const TypicalFormula = "3*cos(phi)";

// The field's width for showing the text whole, its frame and inner margins included.
int WidthToShow(wxTextCtrl& field, const wxString& text);
// Widens the field (and its minimum size) to show the text whole; a wider field stays.
void WidenToShow(wxTextCtrl& field, const wxString& text);
