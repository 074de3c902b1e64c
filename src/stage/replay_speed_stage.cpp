// The stage's side of a watched replay's speed: only while the recorded run
// plays (or its pause menu is open) do the held keys change it.
#include "app/input.h"
#include "app/play_state.h"
#include "stage/scene_stage.h"

ReplaySpeed Scene_Stage::PlaybackSpeedNow() const {
    if (PlayState.playMode != 2) return ReplaySpeed::kNormal;
    if (state == kStagePaused) return ReplaySpeed::kPaused;
    if (!IsPlayState(state)) return ReplaySpeed::kNormal;
    return PlaybackSpeed(PadBits.held);
}

FramePace Scene_Stage::Pace() const { return PaceFor(PlaybackSpeedNow()); }
