/*
 * Spreads the clear bonus over the tally's frames, then waits for a shot press and runs the
 * closing timer until the caller is told to drop the tally.
 */
#include "stage/stage_tally.h"

#include "app/play_state.h"
#include "stage/stage_score.h"
#include "stage/tally_panel.h"

namespace {

constexpr uint8_t kShotBit = 0x10;
constexpr uint8_t kSwitchBit = 0x80;

}  // namespace

StageClearTally MakeStageClearTally(Scene_Stage* owner, int stage) {
    StageClearTally t;
    t.owner = owner;
    t.bonusTotal = stage * 1000000;
    t.bonusPerFrame = t.bonusTotal / t.duration;
    // Stage 1 gives 1000000 / 390 = 2564 a frame with 40 left over; StepTally hands those 40 out
    // as single points while timer is at most 40.
    t.bonusRemainder = t.bonusTotal % t.duration;
    return t;
}

TallyStepResult StepTally(StageClearTally& tally, const FrameInput& input) {
    const int32_t step = (input.buttons & kSwitchBit) ? 6 : 1;
    tally.timer += step;
    // Advanced before the press is read, so a press starts at 1. At one step a frame the panel
    // reports closed 40 calls later, at 41.
    if (tally.closeTimer > 0) tally.closeTimer += step;

    if (tally.timer <= tally.duration) {
        AddScore(tally.bonusPerFrame);
        if (tally.timer <= tally.bonusRemainder) AddScore(1);
        return kTallyRunning;
    }
    // Skipping ahead with switch can step over this frame; the panel then
    // simply never reports it.
    if (tally.timer == tally.duration + 1) return kTallyCounted;
    // Reached only after counting has ended, so a press during the count does not close the panel.
    if (input.pressed & kShotBit) tally.closeTimer = 1;
    if (tally.closeTimer > kTallyCloseFrames) return kTallyClosed;
    return kTallyRunning;
}

void DrawTally(const StageClearTally& tally) { DrawTallyPanel(tally.timer, tally.closeTimer, PlayState); }
