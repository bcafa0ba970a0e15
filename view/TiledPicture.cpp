// TiledPicture: tile places, tile openings, joining and writing.
#include "view/TiledPicture.h"

#include <algorithm>
#include <cstring>

#include <osgDB/WriteFile>
#include <wx/intl.h>

#include "objects/GuiServices.h"

// Splits a large picture into tiles, gives each tile its share of the projection, and copies the
// drawn tiles into one image that can be written to a file. PlanTiles fixes the places;
// TileOpening takes the opening made by PictureOpening and cuts out the part for one place;
// JoinTiles pairs tiles and pictures by index, so both lists must keep the same order. A 1000 ×
// 700 picture in 400 × 300 tiles gives nine, the top right one 200 × 100 at (800, 600).
std::vector<PictureTile> PlanTiles(int width, int height, int tileWidth, int tileHeight) {
    std::vector<PictureTile> tiles;
    if (width < 1 || height < 1 || tileWidth < 1 || tileHeight < 1)
        return tiles;
    // Counted in whole pixels, so rounding never adds an empty column or row.
    for (int y = 0; y < height; y += tileHeight)
        for (int x = 0; x < width; x += tileWidth)
            tiles.push_back(
                {x, y, std::min(tileWidth, width - x), std::min(tileHeight, height - y)});
    return tiles;
}

ViewOpening ViewOpening::FromProjection(const osg::Matrixd& projection) {
    ViewOpening opening;
    // A parallel projection keeps w at 1 for every depth.
    opening.parallel = projection(3, 3) == 1.0;
    if (opening.parallel)
        projection.getOrtho(opening.left, opening.right, opening.bottom, opening.top, opening.zNear,
                            opening.zFar);
    else
        projection.getFrustum(opening.left, opening.right, opening.bottom, opening.top,
                              opening.zNear, opening.zFar);
    return opening;
}

osg::Matrixd ViewOpening::Projection() const {
    return parallel ? osg::Matrixd::ortho(left, right, bottom, top, zNear, zFar)
                    : osg::Matrixd::frustum(left, right, bottom, top, zNear, zFar);
}

ViewOpening PictureOpening(const ViewOpening& view, int width, int height) {
    ViewOpening picture = view;
    const double openingHeight = view.top - view.bottom;
    // A view 8 wide and 6 high becomes 12 wide for a 200 × 100 picture; near, far and the kind of
    // projection stay as copied.
    const double openingWidth = openingHeight * width / height;
    const double centreX = (view.left + view.right) / 2, centreY = (view.bottom + view.top) / 2;
    picture.left = centreX - openingWidth / 2;
    picture.right = centreX + openingWidth / 2;
    picture.bottom = centreY - openingHeight / 2;
    picture.top = centreY + openingHeight / 2;
    return picture;
}

ViewOpening TileOpening(const ViewOpening& picture, const PictureTile& tile, int width, int height,
                        int tileWidth, int tileHeight) {
    ViewOpening part = picture;
    // World units per picture pixel, so neighbouring tiles meet without a gap.
    const double stepX = (picture.right - picture.left) / width;
    const double stepY = (picture.top - picture.bottom) / height;
    part.left = picture.left + tile.x * stepX;
    // Uses the full tile width, not tile.width, to keep the scale equal in all tiles: at 0.01
    // units per pixel a tile at x = 800 shows 8 to 12 of an opening that ends at 10.
    part.right = part.left + tileWidth * stepX;
    part.bottom = picture.bottom + tile.y * stepY;
    part.top = part.bottom + tileHeight * stepY;
    return part;
}

osg::ref_ptr<osg::Image> JoinTiles(int width, int height, const std::vector<PictureTile>& tiles,
                                   const std::vector<osg::ref_ptr<osg::Image>>& pictures) {
    osg::ref_ptr<osg::Image> joined = new osg::Image;
    joined->allocateImage(width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE, 1);
    // Places that no tile picture fills stay transparent black.
    std::memset(joined->data(), 0, joined->getTotalSizeInBytes());
    const size_t count = std::min(tiles.size(), pictures.size());
    for (size_t i = 0; i < count; ++i) {
        const PictureTile& tile = tiles[i];
        const osg::Image& picture = *pictures[i];
        if (picture.getPixelFormat() != GL_RGBA || picture.getDataType() != GL_UNSIGNED_BYTE)
            continue;
        // Cuts off what a full-size tile drew beyond the picture's edge. Tiles must start inside
        // the picture, as those from PlanTiles do, or the counts would turn negative.
        const int columns = std::min({picture.s(), tile.width, width - tile.x});
        const int rows = std::min({picture.t(), tile.height, height - tile.y});
        // Copied row by row because the rows of the two images differ in length.
        for (int row = 0; row < rows; ++row)
            std::memcpy(joined->data(tile.x, tile.y + row), picture.data(0, row),
                        static_cast<size_t>(columns) * 4);
    }
    return joined;
}

void ReportPictureNotSaved(const wxString& path) {
    ShowUserMessage(
        wxString::Format(wxGetTranslation("Das Bild %s konnte nicht gespeichert werden."), path));
}

bool WritePictureFile(const osg::Image& picture, const wxString& path) {
    if (osgDB::writeImageFile(picture, path.ToStdString()))
        return true;
    ReportPictureNotSaved(path);
    return false;
}
