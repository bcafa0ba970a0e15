// Pictures larger than the window: tile places, the part of the opening each tile draws, and the
// joined picture.
#include <gtest/gtest.h>

#include <osg/Image>
#include <osgDB/ReadFile>
#include <wx/ffile.h>

#include "support/FakeGui.h"
#include "support/ScratchFiles.h"
#include "view/TiledPicture.h"

// Follows a large picture from plan to file: the picture is cut into window-sized tiles, each tile
// gets its share of the view opening, the rendered tiles are joined and the result is written.
// Tiles, openings and image rows all count from the bottom left, so positions carry over between
// the steps without flipping. The projection tests need no rendering, and the joining test uses
// synthetic images whose colours tell where a pixel came from.
TEST(TiledPicture, TilesCoverThePictureWithTheRestInTheLastColumnAndRow) {
    const struct {
        int width, height, tileWidth, tileHeight;
        int columns, rows, lastWidth, lastHeight;
    } cases[] = {
        {400, 600, 400, 300, 1, 2, 400, 300},  // window width, height a multiple of the window's
        {1000, 300, 400, 300, 3, 1, 200, 300}, // two and a half windows across
        {5000, 3500, 1000, 700, 5, 5, 1000, 700}, {301, 301, 300, 300, 2, 2, 1, 1},
        {100, 50, 400, 300, 1, 1, 100, 50}, // smaller than the window
    };
    for (const auto& c : cases) {
        // For 1000 by 300 with tiles of 400 by 300, three columns start at 0, 400 and 800, and the
        // last is 200 wide. An exact multiple such as 5000 by 1000 gives five full columns and no
        // empty sixth.
        const auto tiles = PlanTiles(c.width, c.height, c.tileWidth, c.tileHeight);
        ASSERT_EQ(tiles.size(), static_cast<size_t>(c.columns * c.rows)) << c.width;
        EXPECT_EQ(tiles.back().x, (c.columns - 1) * c.tileWidth);
        EXPECT_EQ(tiles.back().y, (c.rows - 1) * c.tileHeight);
        EXPECT_EQ(tiles.back().width, c.lastWidth);
        EXPECT_EQ(tiles.back().height, c.lastHeight);
        // Rows from the bottom, columns from the left within a row.
        if (c.columns > 1) {
            EXPECT_EQ(tiles[1].x, c.tileWidth);
            EXPECT_EQ(tiles[1].y, 0);
        }
    }
    // A zero size of the picture or of the tile yields no tiles at all.
    EXPECT_TRUE(PlanTiles(0, 100, 10, 10).empty());
    EXPECT_TRUE(PlanTiles(100, 100, 0, 10).empty());
}

TEST(TiledPicture, TileOpeningsSplitThePictureOpening) {
    for (bool parallel : {false, true}) {
        const osg::Matrixd projection = parallel
                                            ? osg::Matrixd::ortho(-4, 4, -3, 3, 1, 100)
                                            : osg::Matrixd::frustum(-0.4, 0.4, -0.3, 0.3, 1, 100);
        const ViewOpening view = ViewOpening::FromProjection(projection);
        ASSERT_EQ(view.parallel, parallel);
        // 6 for the parallel case and 0.6 for the central one; the expectations below are written
        // in terms of it, so they serve both.
        const double height = view.top - view.bottom;
        // Twice as wide as high: the vertical opening stays, the horizontal one follows the aspect.
        const ViewOpening picture = PictureOpening(view, 1000, 500);
        // At an aspect of 2 the opening is twice the height wide, so half of it on either side
        // equals the height.
        EXPECT_NEAR(picture.right, height, 1e-9);
        EXPECT_NEAR(picture.left, -height, 1e-9);
        EXPECT_NEAR(picture.top - picture.bottom, height, 1e-9);
        const auto tiles = PlanTiles(1000, 500, 400, 300);
        const ViewOpening last = TileOpening(picture, tiles.back(), 1000, 500, 400, 300);
        // The last tile starts at 800 of 1000 pixels and draws a full tile beyond the picture.
        EXPECT_NEAR(last.left, -height + 2 * height * 0.8, 1e-9);
        EXPECT_NEAR(last.right, -height + 2 * height * 1.2, 1e-9);
        // The last tile starts at row 300 of 500, which is 0.6 of the height, and a full tile of
        // 300 rows ends at 600 of 500, or 1.2. In the parallel case that is -0.6 + 1.2 = 0.6 up to
        // 4.2.
        EXPECT_NEAR(last.bottom, picture.bottom + height * 0.6, 1e-9);
        EXPECT_NEAR(last.top, picture.bottom + height * 1.2, 1e-9);
        // Reading the opening back from its own matrix must give the same values for both kinds of
        // projection.
        const ViewOpening back = ViewOpening::FromProjection(last.Projection());
        EXPECT_EQ(back.parallel, parallel);
        EXPECT_NEAR(back.left, last.left, 1e-9);
        EXPECT_NEAR(back.zFar, 100, 1e-6);
    }
}

namespace {

osg::ref_ptr<osg::Image> Filled(int width, int height, unsigned char value) {
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE, 1);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            unsigned char* pixel = image->data(column, row);
            // Red identifies the image and green the row within it, so a probe can tell a
            // misplaced tile from a flipped one.
            pixel[0] = value, pixel[1] = static_cast<unsigned char>(row), pixel[2] = 0,
            pixel[3] = 255;
        }
    return image;
}

} // namespace

TEST(TiledPicture, JoinedPictureHoldsEachTileAtItsPlace) {
    // Three columns by two rows: the last column is one pixel wide and the upper row one pixel
    // high.
    const auto tiles = PlanTiles(5, 3, 2, 2);
    ASSERT_EQ(tiles.size(), 6u);
    std::vector<osg::ref_ptr<osg::Image>> pictures;
    // Fill values start at 1, so a zero byte cannot pass for a tile.
    for (size_t i = 0; i < tiles.size(); ++i)
        pictures.push_back(
            Filled(tiles[i].width, tiles[i].height, static_cast<unsigned char>(i + 1)));
    const osg::ref_ptr<osg::Image> joined = JoinTiles(5, 3, tiles, pictures);
    ASSERT_EQ(joined->s(), 5);
    ASSERT_EQ(joined->t(), 3);
    const struct {
        int x, y;
        // Pixel (4, 1) lies in the third column and the lower row of tiles, so it must show tile
        // 3, row 1. Pixel (3, 2) is in tile 5, whose only row is 0.
        unsigned char tile, rowInTile;
    } probes[] = {{0, 0, 1, 0}, {1, 1, 1, 1}, {2, 0, 2, 0}, {4, 1, 3, 1},
                  {0, 2, 4, 0}, {3, 2, 5, 0}, {4, 2, 6, 0}};
    for (const auto& p : probes) {
        EXPECT_EQ(joined->data(p.x, p.y)[0], p.tile) << p.x << "," << p.y;
        EXPECT_EQ(joined->data(p.x, p.y)[1], p.rowInTile) << p.x << "," << p.y;
    }
}

TEST(TiledPicture, WritesByExtensionAndReportsAFailedWrite) {
    FakePrompter prompter;
    ScratchFolder temp;
    const osg::ref_ptr<osg::Image> picture = Filled(3, 2, 200);
    const wxString path = temp.Path() + "/picture.png";
    ASSERT_TRUE(WritePictureFile(*picture, path));
    const osg::ref_ptr<osg::Image> read = osgDB::readImageFile(path.ToStdString());
    ASSERT_TRUE(read.valid());
    EXPECT_EQ(read->s(), 3);
    EXPECT_TRUE(prompter.messages.empty());
    // A folder in the way of the file.
    const wxString blocker = temp.Path() + "/file";
    wxFFile(blocker, "w").Write("x");
    // The parent in this path is a regular file, so the write cannot succeed, and the one message
    // must name the full path.
    EXPECT_FALSE(WritePictureFile(*picture, blocker + "/picture.png"));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].Contains(blocker + "/picture.png"));
}
