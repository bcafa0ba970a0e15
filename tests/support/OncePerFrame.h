// Turns the once-per-frame refresh on for the length of a test and off again however it ends.
#pragma once

#include "objects/FrameRefresh.h"

struct OncePerFrame {
    OncePerFrame() { SetRefreshOncePerFrame(true); }
    ~OncePerFrame() { SetRefreshOncePerFrame(false); }
    OncePerFrame(const OncePerFrame&) = delete;
    OncePerFrame& operator=(const OncePerFrame&) = delete;
};
