// Tool pictures that are never missing: a picture that could not be loaded becomes an empty,
// transparent tile of the tool bar's size, so its tool is still there.
#pragma once

#include <wx/bitmap.h>

wxBitmap BitmapOrEmptyTile(const wxBitmap& picture, int size);
