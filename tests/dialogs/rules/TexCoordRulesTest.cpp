// Texture coordinates on the picker's panel: where handles show, which one a click takes, where a
// drag puts it, and how rotation moves the pairs.
#include <gtest/gtest.h>

#include "dialogs/rules/TexCoordRules.h"

namespace {

// The returned reference owns the array, so a temporary such as *Pairs({...}) inside an EXPECT_EQ
// lives until that statement ends.
osg::ref_ptr<osg::Vec2Array> Pairs(std::initializer_list<osg::Vec2f> pairs) {
    return new osg::Vec2Array(pairs.begin(), pairs.end());
}

} // namespace

TEST(TexCoordRules, CoordinatesMapToPixelsWithVUpwardsAndTruncate) {
    // Truncation goes towards zero and comes before v is turned upwards: 0.999 * 300 = 299.7
    // becomes 299, and 300 - 299 = 1, while -0.001 * 400 = -0.4 becomes 0, not -1.
    const struct {
        osg::Vec2f coord;
        int x, y;
    } cases[] = {
        {{0, 0}, 0, 300},       {{1, 0}, 400, 300},        {{1, 1}, 400, 0},
        {{0, 1}, 0, 0},         {{0.5f, 0.5f}, 200, 150},  {{0.999f, 0.999f}, 399, 1},
        {{-0.001f, 0}, 0, 300}, {{1.5f, -0.5f}, 600, 450},
    };
    for (const auto& c : cases) {
        const PanelPixel pixel = PixelOfTexCoord(c.coord, 400, 300);
        EXPECT_EQ(pixel.x, c.x) << c.coord.x() << "," << c.coord.y();
        EXPECT_EQ(pixel.y, c.y) << c.coord.x() << "," << c.coord.y();
    }

    EXPECT_EQ(TexCoordOfPixel(200, 150, 400, 300), osg::Vec2f(0.5f, 0.5f));
    EXPECT_EQ(TexCoordOfPixel(400, 0, 400, 300), osg::Vec2f(1, 1));
    // Beyond the panel the coordinate goes on, unclamped.
    EXPECT_EQ(TexCoordOfPixel(-40, 330, 400, 300), osg::Vec2f(-0.1f, -0.1f));
    // A panel without width gives (0, 0) instead of a division by zero.
    EXPECT_EQ(TexCoordOfPixel(10, 10, 0, 300), osg::Vec2f(0, 0));
}

TEST(TexCoordRules, AClickTakesAHandleCloserThanSixPixelsAndTheLastOfCoincidentOnes) {
    osg::ref_ptr<osg::Vec2Array> square = Pairs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The square's handles stand at (0,300), (400,300), (400,0) and (0,0). The distance is taken
    // on each axis by itself: (5,295) is 5 off both ways, about 7.1 in a straight line, and still
    // hits, while 6 on one axis misses.
    const struct {
        int x, y, handle;
    } clicks[] = {
        {0, 300, 0}, {5, 295, 0},  {6, 300, -1}, {0, 294, -1},   {395, 300, 1}, {400, 0, 2},
        {404, 5, 2}, {394, 0, -1}, {0, 0, 3},    {200, 150, -1}, {-5, 305, 0},  {-6, 305, -1},
    };
    for (const auto& click : clicks)
        EXPECT_EQ(HandleAt(*square, click.x, click.y, 400, 300), click.handle)
            << click.x << "," << click.y;

    // Handles 0 and 2 both fall on pixel (200,150); the later one wins.
    osg::ref_ptr<osg::Vec2Array> stacked = Pairs({{0.5f, 0.5f}, {0, 0}, {0.5f, 0.5f}, {1, 1}});
    EXPECT_EQ(HandleAt(*stacked, 200, 150, 400, 300), 2);
    osg::ref_ptr<osg::Vec2Array> none = Pairs({});
    EXPECT_EQ(HandleAt(*none, 0, 0, 400, 300), -1);
}

TEST(TexCoordRules, RotationMovesEachPairOneCornerOn) {
    // Every pair takes its successor's value and the last takes the first's. One pair or none
    // stays as it is.
    osg::ref_ptr<osg::Vec2Array> triangle = Pairs({{0, 0}, {1, 0}, {0.5f, 1}});
    RotateTexCoords(*triangle);
    EXPECT_EQ(*triangle, *Pairs({{1, 0}, {0.5f, 1}, {0, 0}}));

    osg::ref_ptr<osg::Vec2Array> one = Pairs({{0.25f, 0.75f}});
    RotateTexCoords(*one);
    EXPECT_EQ(*one, *Pairs({{0.25f, 0.75f}}));
    osg::ref_ptr<osg::Vec2Array> none = Pairs({});
    RotateTexCoords(*none);
    EXPECT_TRUE(none->empty());
}
