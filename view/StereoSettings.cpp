// Stereo display settings.
#include "view/StereoSettings.h"

osg::ref_ptr<osg::DisplaySettings> MakeStereoSettings(bool on, int mode, double eyeSeparation,
                                                      bool hasStereoVisual) {
    osg::ref_ptr<osg::DisplaySettings> settings = new osg::DisplaySettings;
    settings->readEnvironmentalVariables();
    settings->setDefaults();
    // Only quad buffering depends on the visual: switched on without one, mode 0 gives false here,
    // while mode 1 still gives true.
    const bool shown = on && (mode != STEREO_QUAD_BUFFER || hasStereoVisual);
    settings->setStereo(shown);
    // The cast converts nothing, so the numbers in StereoMode must stay equal to the library's
    // own.
    settings->setStereoMode(static_cast<osg::DisplaySettings::StereoMode>(mode));
    settings->setEyeSeparation(static_cast<float>(eyeSeparation));
    return settings;
}
