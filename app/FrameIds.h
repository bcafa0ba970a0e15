// The main frame's ids: its commands, its windows and controls, and its timers with their periods.
#pragma once

#include "commands/CommandIds.h"
#include "commands/WindowIds.h"

enum FrameTimerId {
    AnimationTimerId = 15001,
    BlinkTimerId = 15002,
    SplashTimerId = 15005,
};

// Timer periods in milliseconds.
constexpr int AnimationPeriodMs = 30;
constexpr int BlinkPeriodMs = 50;
constexpr int SplashDurationMs = 3000;
// The blinking objects vanish for one tick in this many.
constexpr int BlinkCycleTicks = 15;
