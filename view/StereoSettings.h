// The display settings of the view's stereo modes, falling back to a plain picture where the
// window cannot show the chosen mode.
#pragma once

#include <osg/DisplaySettings>
#include <osg/ref_ptr>

// The scene library's stereo mode numbers.
enum StereoMode {
    STEREO_QUAD_BUFFER = 0,
    STEREO_ANAGLYPH = 1,
    STEREO_HORIZONTAL_SPLIT = 2,
    STEREO_VERTICAL_SPLIT = 3
};

// Display settings from the library's defaults and environment with stereo on or off, the mode
// and the eye separation. Quad buffering needs a stereo visual; without one the picture stays
// plain, since drawing into missing left and right buffers shows nothing.
osg::ref_ptr<osg::DisplaySettings> MakeStereoSettings(bool on, int mode, double eyeSeparation,
                                                      bool hasStereoVisual);
