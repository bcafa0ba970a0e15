// The empty tile standing in for a tool picture that could not be loaded.
#include "app/ToolTile.h"

#include <algorithm>

#include <wx/image.h>

wxBitmap BitmapOrEmptyTile(const wxBitmap& picture, int size) {
    if (picture.IsOk())
        return picture;
    wxImage tile(size, size);
    tile.SetAlpha();
    std::fill_n(tile.GetAlpha(), size * size, 0);
    return wxBitmap(tile);
}
