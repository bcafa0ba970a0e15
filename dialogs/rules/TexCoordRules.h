// Where texture coordinates lie on the picture that shows them: (u, v) runs from the bottom-left
// corner (0, 0) to the top-right corner (1, 1) of a panel of w × h pixels, whose pixel rows count
// from the top. Handles are hit within a few pixels; rotating moves each pair one corner on.
#pragma once

#include <osg/Array>

struct PanelPixel {
    int x = 0;
    int y = 0;
};

// The pixel a coordinate shows at: x = (int)(u·w), y = h − (int)(v·h), truncated toward zero.
PanelPixel PixelOfTexCoord(const osg::Vec2f& coord, int width, int height);
// The coordinate under a pixel, unclamped; (0, 0) on a panel without area.
osg::Vec2f TexCoordOfPixel(int x, int y, int width, int height);
// The handle under the pixel: closer than HandleReach on both axes. Of several handles there the
// last in the array wins, as it is drawn on top. −1 when none.
constexpr int HandleReach = 6;
int HandleAt(const osg::Vec2Array& coords, int x, int y, int width, int height);
// Every pair takes the next one's value and the last takes the first's; fewer than two stay.
void RotateTexCoords(osg::Vec2Array& coords);
