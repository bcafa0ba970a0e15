// A picture larger than the window, drawn in window-sized tiles and joined: where each tile sits,
// which part of the view's opening it shows, and the joining and writing of the tiles.
#pragma once

#include <vector>

#include <osg/Image>
#include <osg/Matrixd>
#include <wx/string.h>

// One tile's place in the picture in pixels, from the bottom left; the last column and row hold
// what is left of the picture's width and height.
struct PictureTile {
    int x = 0, y = 0;
    int width = 0, height = 0;
};

// The tiles of a width × height picture from tiles of tileWidth × tileHeight, rows from the bottom,
// columns from the left; none when a size is not positive.
std::vector<PictureTile> PlanTiles(int width, int height, int tileWidth, int tileHeight);

// A projection's opening: the rectangle on the near plane (or the box of a parallel projection).
struct ViewOpening {
    double left = 0, right = 0, bottom = 0, top = 0, zNear = 0, zFar = 0;
    bool parallel = false;

    static ViewOpening FromProjection(const osg::Matrixd& projection);
    osg::Matrixd Projection() const;
};

// The opening of a width × height picture: the view's vertical opening, centred, and a
// horizontal one from the picture's own aspect.
ViewOpening PictureOpening(const ViewOpening& view, int width, int height);

// The part of the picture's opening that a full tile at the tile's place shows; a last, narrower
// tile still draws a full tile and is read in part.
ViewOpening TileOpening(const ViewOpening& picture, const PictureTile& tile, int width, int height,
                        int tileWidth, int tileHeight);

// One width × height RGBA picture from the tiles' pictures (RGBA, rows from the bottom), each
// copied to its tile's place; a tile picture smaller than its tile fills only its own part.
osg::ref_ptr<osg::Image> JoinTiles(int width, int height, const std::vector<PictureTile>& tiles,
                                   const std::vector<osg::ref_ptr<osg::Image>>& pictures);

// Tells the user that the picture file could not be made.
void ReportPictureNotSaved(const wxString& path);

// Writes the picture in the format the file name's extension names; a picture that cannot be
// written is reported to the user, and the answer is false.
bool WritePictureFile(const osg::Image& picture, const wxString& path);
