// Coordinates as the object tree shows them, "(x|y|z)" with each number right-aligned in a field.
#pragma once

#include <osg/Vec3f>
#include <wx/string.h>

// Appends the coordinates as printf's "(%*.*f|%*.*f|%*.*f)" writes them with the given width
// and decimals (clamped to 0 ... 15). Every dependent object of a dragged point writes its tree
// text in every drag step, so this builds the text in place, without wide formatting.
void AppendCoordinates(wxString& text, const osg::Vec3f& coordinates, int width, int decimals);
