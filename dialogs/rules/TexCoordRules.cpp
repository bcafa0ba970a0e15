// Texture coordinates on the picker's panel: pixels, hits and rotation.
#include "dialogs/rules/TexCoordRules.h"

#include <algorithm>
#include <cstdlib>

// Converts between texture coordinates and panel pixels, turning the vertical axis over: (0.25,
// 0.25) on 200 × 100 pixels is pixel (50, 75). HandleAt uses the same conversion, so its hits
// follow the same truncation.
PanelPixel PixelOfTexCoord(const osg::Vec2f& coord, int width, int height) {
    return {static_cast<int>(coord.x() * width), height - static_cast<int>(coord.y() * height)};
}

osg::Vec2f TexCoordOfPixel(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return {};
    return {static_cast<float>(x) / width, static_cast<float>(height - y) / height};
}

int HandleAt(const osg::Vec2Array& coords, int x, int y, int width, int height) {
    int hit = -1;
    for (size_t i = 0; i < coords.size(); ++i) {
        const PanelPixel handle = PixelOfTexCoord(coords[i], width, height);
        // Strictly closer: 5 pixels off is a hit, 6 is not.
        if (std::abs(x - handle.x) < HandleReach && std::abs(y - handle.y) < HandleReach)
            hit = static_cast<int>(i);
    }
    return hit;
}

// A, B, C, D becomes B, C, D, A. The size check also keeps begin() + 1 from running past the end
// of an empty array.
void RotateTexCoords(osg::Vec2Array& coords) {
    if (coords.size() >= 2)
        std::rotate(coords.begin(), coords.begin() + 1, coords.end());
}
