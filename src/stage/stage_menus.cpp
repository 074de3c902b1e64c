// The menus over the paused or finished stage: pause with its two
// confirmations, the continue offer, the practice menu and the record name.
#include "app/config.h"
#include "app/play_state.h"
#include "app/assets/sound_effects.h"
#include "player/my_ship.h"
#include "records/score_file.h"
#include "stage/play_state_reset.h"
#include "stage/scene_stage.h"

namespace {

constexpr uint8_t kSlowBit = 0x20;

void DecideSound() { PlaySoundEffect(kSoundOK, true, 1.0f); }
void CancelSound() { PlaySoundEffect(kSoundCancel, true, 1.0f); }

}  // namespace

// Runs the handler for the current state and returns the scene to go to, kSceneStay meaning that
// the stage goes on. kStageMenu serves two menus, told apart by playMode: 0 gets the continue
// offer, other modes the practice menu.
int Scene_Stage::MenuUpdate() {
    switch (state) {
        case kStagePaused:
            return PauseMenuUpdate();
        case kStageMenu:
            if (PlayState.playMode == 0) {
                ContinueMenuUpdate();
                return kSceneStay;
            }
            return PracticeMenuUpdate();
        case kStagePracticeMenu:
            return PracticeMenuUpdate();
        case kStageNameEntryOver:
        case kStageNameEntryClear:
            NameEntryUpdate();
            return kSceneStay;
        case kStageReplayLost:
            PlayState.playMode = 5;
            return kSceneReplay;
        default:
            return kSceneStay;
    }
}

int Scene_Stage::PauseMenuUpdate() {
    if (menuLevel == kMenuPause) {
        int result = mainCursor.Step();
        // Cancelling and choosing row 0 are the same answer, here and in the confirmation below.
        if (result == kMenuCancelled || (result == kMenuDecided && mainCursor.selected == 0)) {
            CancelSound();
            state = kStagePlaying;
        } else if (result == kMenuDecided) {
            DecideSound();
            menuLevel = mainCursor.selected == 1 ? kMenuRetryConfirm : kMenuTitleConfirm;
            // Starts on the row that backs out, so pressing decide twice on the restart row does
            // not restart the run.
            confirmCursor.selected = 0;
        }
        return kSceneStay;
    }
    int result = confirmCursor.Step();
    if (result == kMenuCancelled || (result == kMenuDecided && confirmCursor.selected == 0)) {
        CancelSound();
        // The confirmation never moves mainCursor, so the pause menu reopens on the row that led
        // here.
        menuLevel = kMenuPause;
        return kSceneStay;
    }
    if (result != kMenuDecided) return kSceneStay;
    DecideSound();
    if (menuLevel == kMenuRetryConfirm) {
        // A practice retries its stage (a spell practice its card, at its difficulty).
        const bool spell = PlayState.playMode == kPlaySpellPractice;
        // The second flag is true only outside spell practice and with the slow bit held at the
        // moment of the decision.
        RetryRun(PlayState.playMode == kPlayPractice || spell, !spell && (input.buttons & kSlowBit) != 0);
        return kSceneStage;
    }
    // Spell practice leaves for its list of cards instead of the title.
    return PlayState.playMode == kPlaySpellPractice ? kSceneSpellPractice : kSceneTitle;
}

void Scene_Stage::ContinueMenuUpdate() {
    if (continueCursor.Step() != kMenuDecided) return;  // cancel does nothing here
    if (continueCursor.selected == 0) {
        ApplyContinue();
        state = kStagePlaying;
        if (ship != nullptr) ship->Respawn();
    } else {
        // EndOfFrameChecks turns this state into the move to the result scene.
        state = kStageRunOver;
    }
}

// Serves the menus after a clear and after a lost run alike; cancel is ignored, so the player must
// pick a row.
int Scene_Stage::PracticeMenuUpdate() {
    if (mainCursor.Step() != kMenuDecided) return kSceneStay;
    DecideSound();
    switch (mainCursor.selected) {
        case 0:
            RetryRun(true, false);
            return kSceneStage;
        case 1:
            PlayState.playMode = 1;
            return kSceneReplay;
        default:
            return kSceneTitle;
    }
}

void Scene_Stage::NameEntryUpdate() {
    if (nameEntry.Step() != kNameFinished) return;
    const PlayStateRecord& p = PlayState;
    int32_t name[8];
    for (int i = 0; i < 8; ++i) name[i] = nameEntry.codes[i];
    // Stored before the menu opens; nameEntry itself is kept, as the menu draws the name from it.
    StorePracticeRecord(p.character, p.difficulty, p.stage, MakeScoreRecord(name, p.scoreHigh, p.scoreLow, p.stage));
    if (state == kStageNameEntryOver) {
        ShowPracticeMenu(kStageMenu, kMenuPracticeOver);
    } else {
        ShowPracticeMenu(kStagePracticeMenu, kMenuPracticeClear);
    }
}

// The cursor goes back to row 0, retry, because the pause menu shares mainCursor and may have left
// it elsewhere.
void Scene_Stage::ShowPracticeMenu(StageState next, StageMenuLevel level) {
    state = next;
    menuLevel = level;
    mainCursor.selected = 0;
}
