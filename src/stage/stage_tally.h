// The stage-clear tally: a bonus of 1000000 points per stage number counted
// into the score over 390 frames, then a panel the player closes.
#pragma once

#include <cstdint>

#include "app/input.h"

class Scene_Stage;

constexpr int32_t kTallyDuration = 390;
constexpr int32_t kTallyCloseFrames = 40;

struct StageClearTally {
    Scene_Stage* owner = nullptr;
    int32_t timer = 0;
    int32_t closeTimer = 0;  // 0, or frames since the player closed the panel
    int32_t duration = kTallyDuration;
    int32_t bonusTotal = 0;
    int32_t bonusPerFrame = 0;
    int32_t bonusRemainder = 0;
};

StageClearTally MakeStageClearTally(Scene_Stage* owner, int stage);

enum TallyStepResult {
    kTallyRunning = 0,
    kTallyCounted = 1,  // the frame after the last bonus point
    kTallyClosed = 2,   // the panel has faded out: delete the tally
};

// One frame: counts the bonus into the score (holding switch counts six
// frames at once) and, once counted, closes on a newly pressed shot.
TallyStepResult StepTally(StageClearTally& tally, const FrameInput& input);

// The panel inside the field picture.
void DrawTally(const StageClearTally& tally);
