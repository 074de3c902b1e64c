// Where a stage scene is in its flow, and which menu or panel it shows.
#pragma once

#include <cstdint>

enum StageState : int32_t {
    kStagePlaying = 0,
    kStagePaused = 1,          // pause menu (menu levels 0, 1, 2)
    kStageMenu = 2,            // continue offer (7) or practice menu (3, 5)
    kStageNameEntryOver = 3,   // practice record name after the last life (6)
    kStageReplayLost = 4,      // a played-back run lost its last life
    kStageClear = 5,           // tally and fade-out running
    kStagePracticeMenu = 6,    // practice menu after a clear (3, 5)
    kStageNameEntryClear = 7,  // practice record name after a clear (4)
    kStageReplayDone = 8,      // a played-back stage has ended
    kStageRunOver = 9,         // the next end-of-frame check leaves for the result scene
};

enum StageMenuLevel : int32_t {
    kMenuPause = 0,
    kMenuRetryConfirm = 1,
    kMenuTitleConfirm = 2,
    kMenuPracticeClear = 3,
    kMenuNameClear = 4,
    kMenuPracticeOver = 5,
    kMenuNameOver = 6,
    kMenuContinue = 7,
};

// The states in which play runs and the input is recorded or played back;
// every other state shows a menu over the darkened field.
inline bool IsPlayState(int32_t state) {
    return state == kStagePlaying || state == kStageClear || state == kStageRunOver;
}
