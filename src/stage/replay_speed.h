// The speed of a watched replay: held keys fast-forward it or slow it down,
// and the pause menu stops it. The same frames are played at every speed;
// only how many of them are drawn and how long the loop waits change.
#pragma once

#include <cstdint>

#include "app/scene.h"

enum class ReplaySpeed {
    kNormal,
    kFast,     // shot held: four frames a picture
    kFastest,  // shot and switch held: as many as the machine manages
    kHalf,     // slow held: every frame takes two periods
    kPaused,   // the pause menu is open
};

constexpr int kFastFramesPerPicture = 4;

// Where the indicator lies on the game screen (right and bottom exclusive):
// a watched replay looks like the recorded run everywhere else.
struct ScreenBox {
    int left, top, right, bottom;
};
constexpr ScreenBox kReplaySpeedBox{14, 548, 334, 592};

// From the live pad (not the recorded input) while a replay plays: shot
// fast-forwards, with the switch button as fast as the machine goes; slow
// halves the speed.
ReplaySpeed PlaybackSpeed(uint32_t heldPad);
FramePace PaceFor(ReplaySpeed speed);

// The indicator at the foot of the information panel: the speed as a symbol
// and a factor (the frames of the last picture when running fastest), and
// which keys change it.
void DrawReplaySpeed(ReplaySpeed speed, int framesLastPicture);
