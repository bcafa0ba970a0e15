// Coordinates as the object tree shows them, "(x|y|z)" with each number right-aligned in a field,
// and rows of texts padded to line up one below the other.
#pragma once

#include <osg/Vec3f>
#include <vector>
#include <wx/string.h>

// Appends the coordinates as printf's "(%*.*f|%*.*f|%*.*f)" writes them with the given width
// and decimals (clamped to 0 ... 15). Every dependent object of a dragged point writes its tree
// text in every drag step, so this builds the text in place, without wide formatting.
void AppendCoordinates(wxString& text, const osg::Vec3f& coordinates, int width, int decimals);

// Appends blanks to rows up to 19 characters shorter than the longest, so the rows line up
// when shown one below the other; much shorter rows stay as they are.
void PadToLongest(std::vector<wxString>& rows);
