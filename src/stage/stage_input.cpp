// The stage's per-frame input: the pause key (and the window's focus), then
// the frame's buttons and stick, recorded (or played back) only while play
// runs.
#include "app/config.h"
#include "app/play_state.h"
#include "stage/scene_stage.h"

void Scene_Stage::TogglePause() {
    if (state == kStagePlaying) {
        state = kStagePaused;
        menuLevel = kMenuPause;
        mainCursor.selected = 0;
        confirmCursor.selected = 1;
    } else if (state == kStagePaused) {
        state = kStagePlaying;
    }
}

void Scene_Stage::ReadStageInput() {
    if (PadBits.pressed & GameConfig.buttons[4]) TogglePause();
    // A player who looks away (another window took the focus) finds play
    // paused, as the pause key would have it. A replay plays on: nobody
    // plays it, and a pause is nothing its record holds.
    if (WindowFocusLost && state == kStagePlaying && PlayState.playMode != 2) TogglePause();
    const bool play = IsPlayState(state);
    const uint8_t previous = play ? lastPlayButtons : input.buttons;
    const bool replaying = PlayState.playMode == 2 && play;
    if (replaying) {
        PlaybackInput(inputRecord, input);
    } else {
        input.buttons = MakeButtons(PadBits.held);
        input.stickX = static_cast<uint8_t>(StickX + 127);
        input.stickY = static_cast<uint8_t>(StickY + 127);
        if (play) RecordInput(inputRecord, input);
    }
    input.pressed = static_cast<uint8_t>(input.buttons & ~previous);
    if (play) lastPlayButtons = input.buttons;
}
