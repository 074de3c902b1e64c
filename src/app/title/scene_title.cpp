/*
 * Runs the title menus frame by frame: one panel handler steps its cursor, writes the choices into
 * PlayState and asks either for another panel through GoTo or for another scene through LeaveFor.
 * GoTo starts a cross-fade that Update counts on after the handler. LeaveFor puts Update into a
 * fading state in which no handler runs and which ends by returning the chosen scene's id. Init
 * must run before the first Update, since it resets the leaving state and sets which menu items
 * can be chosen.
 */
#include "app/title/scene_title.h"

#include "app/config.h"
#include "app/input.h"
#include "app/assets/music.h"
#include "app/play_state.h"
#include "app/assets/sound_effects.h"
#include "bosses/spell_cards/spell_records.h"
#include "kit/kit.h"
#include "kit/text/text_encoding.h"
#include "records/score_file.h"
#include "stage/play_state_reset.h"

namespace {

void Log(const char* utf8) { LogLine(Utf8ToSjis(utf8)); }

}  // namespace

Scene_Title::Scene_Title()
    : mainMenu(MakeMenuCursor(8, true, true)),
      difficultyMenu(MakeMenuCursor(6, true, true)),
      characterMenu(MakeMenuCursor(3, true, true, 20)),
      optionsMenu(MakeMenuCursor(kOptionItems, true, true)),
      stageMenu(MakeMenuCursor(kStageMenuItems, true, true)),
      keyMenu(MakeMenuCursor(8, true, true)),
      displayMenu(MakeMenuCursor(kDisplayItems, true, true)) {
    // Normal is where a new player starts, every visit.
    difficultyMenu.selected = 2;
    // Equal to selected, so the sparkle's easing starts at rest instead of sliding in from another
    // row.
    difficultyMenu.previous = 2;
}

bool Scene_Title::Init(uint8_t skipFrame) {
    Log("タイトル画面へ遷移しました。\n");
    ResetLoopFields(skipFrame);
    // A non-zero value here would send Update straight into its leaving branch.
    subCounting = 0;
    subFrames = 0;
    active = 0;

    PlayState.playMode = 0;
    PlayState.difficulty = 2;
    PlayState.character = 0;
    PlayState.stageStartTime = 0;
    PlayState.replaySlot = 0;
    // Also deletes the temporary per-stage files, so that leftovers of an
    // unsaved run never end up in the next replay.
    ResetPlayState(true);

    SaveSpellRecords();
    ScoreData.extraSeen = 1;

    mainMenu.enabled[1] = 0;  // extra start
    // Morrit joins once a normal game has been cleared.
    characterMenu.enabled[2] = ScoreData.extraFlag != 0 ? 1 : 0;
    displayMenu.enabled[kDisplaySptDraw] = 0;  // support picture style: nothing reads it yet
    return true;
}

bool Scene_Title::Finalize() {
    StopMusic(kMusicTitle);
    Log("タイトル画面を終了しました。\n");
    return true;
}

void Scene_Title::GoTo(int32_t nextPanel) {
    previousPanel = panel;
    panel = nextPanel;
    // Update adds one in the same frame, so Draw first sees 2.
    transition = 1;
}

void Scene_Title::LeaveFor(int sceneId) {
    // Both the flag for leaving and the value Update returns at the end, so sceneId must not be 0.
    subCounting = sceneId;
    subFrames = 0;
}

int Scene_Title::Update() {
    if (subCounting != 0) {
        // The music fades with the picture; the scene's end stops it.
        int v = static_cast<int>((1.0f - 0.02f * static_cast<float>(subFrames)) *
                                 static_cast<float>(GameConfig.bgmVolume));
        // The factor reaches 0 at subFrames 50 and then turns negative, so the guard stops the
        // calls there, 40 frames before the scene ends. With a volume of 80, frame 25 sets about
        // 40.
        if (v > 0) SetMusicVolume(v, kMusicTitle);
        return subFrames >= kTitleLeaveFrames ? subCounting : kSceneStay;
    }

    // Runs whatever the panel, so a direction already held when a slider panel opens goes on
    // counting instead of firing as a new press.
    SliderStep sliders = StepSlider(&sliderCounter, PadBits.held);

    if (frameCount == 3) PlayMusic(kMusicTitle, false);

    if (active) {
        switch (panel) {
            case kPanelMain: UpdateMain(); break;
            case kPanelDifficultySelect: UpdateDifficulty(); break;
            case kPanelCharacterSelect: UpdateCharacter(); break;
            case kPanelStageSelect: UpdateStage(); break;
            case kPanelOptions: UpdateOptions(sliders); break;
            case kPanelKeyConfig: UpdateKeyConfig(); break;
            case kPanelDisplay: UpdateDisplay(sliders); break;
            default: break;
        }
        // Set by UpdateOptions when ToggleLanguage fails.
        if (failed) return kSceneError;
    }

    if (transition != 0) {
        ++transition;
        if (transition > kTitleTransitionEnd) transition = 0;
    }

    // Comes after the handlers, so the key press that cuts the intro short is not also taken by
    // the main menu in this frame.
    if (frameCount > kTitleIntroFrames || (PadBits.pressed & GameConfig.buttons[0])) active = 1;
    return kSceneStay;
}

void Scene_Title::UpdateMain() {
    int result = mainMenu.Step();
    int item = mainMenu.selected;
    if (result == kMenuCancelled && item != 7) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        // Cancel first moves to quit; a second cancel there passes the test above and quits like
        // decide.
        mainMenu.selected = 7;
        return;
    }
    if (result == kMenuNothing) return;

    if (item != 7) PlaySoundEffect(kSoundOK, true, 1.0f);
    switch (item) {
        case 0:
            PlayState.playMode = 0;
            GoTo(kPanelDifficultySelect);
            break;
        case 2:
            PlayState.playMode = 1;
            GoTo(kPanelDifficultySelect);
            break;
        case 3:
            PlayState.playMode = 5;
            LeaveFor(kSceneReplay);
            break;
        case 4:
            PlayState.playMode = 5;
            LeaveFor(kSceneRecord);
            break;
        case 5:
            GoTo(kPanelOptions);
            break;
        case 6:
            LeaveFor(kSceneMusicRoom);
            break;
        case 7:
            PlaySoundEffect(kSoundSpellFailed, true, 1.0f);
            LeaveFor(kSceneQuit);
            break;
        default:
            break;  // item 1 is never enabled
    }
}

void Scene_Title::UpdateDifficulty() {
    int result = difficultyMenu.Step();
    if (result == kMenuDecided) {
        PlaySoundEffect(kSoundOK, true, 1.0f);
        PlayState.difficulty = static_cast<uint16_t>(difficultyMenu.selected);
        GoTo(kPanelCharacterSelect);
    } else if (result == kMenuCancelled) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        GoTo(kPanelMain);
    }
}

void Scene_Title::UpdateCharacter() {
    int result = characterMenu.Step();
    if (result == kMenuDecided) {
        PlayState.character = static_cast<uint16_t>(characterMenu.selected);
        // playMode was set in UpdateMain and picks the route: 0 starts the stage scene at once, 1
        // goes on to the practice stages.
        if (PlayState.playMode == 0) {
            PlaySoundEffect(kSoundDecision, true, 1.0f);
            LeaveFor(kSceneStage);
        } else if (PlayState.playMode == 1) {
            PlaySoundEffect(kSoundOK, true, 1.0f);
            for (int s = 0; s < 2; ++s) stageMenu.enabled[s] = ScoreData.stageReached[s] != 0 ? 1 : 0;
            // Never leave the selection on a stage that cannot be chosen
            // (spell practice, the last row, always can).
            if (!stageMenu.enabled[stageMenu.selected]) {
                // With stage 1 reached and stage 2 not, a selection left on row 1 moves to row 0;
                // with neither reached it moves to row 2.
                int s = 0;
                while (!stageMenu.enabled[s]) ++s;
                stageMenu.selected = s;
            }
            GoTo(kPanelStageSelect);
        }
    } else if (result == kMenuCancelled) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        GoTo(kPanelDifficultySelect);
    } else if (MenuDirection <= 3) {
        // Values 4 to 6 change nothing, so a slide under way keeps its direction.
        slideUp = 0;
    } else if (MenuDirection >= 7) {
        slideUp = 1;
    }
}

void Scene_Title::UpdateStage() {
    int result = stageMenu.Step();
    if (result == kMenuDecided) {
        // A stage not reached yet shows as such and cannot be started.
        if (!stageMenu.enabled[stageMenu.selected]) return;
        if (stageMenu.selected == kStageMenuSpellPractice) {
            PlaySoundEffect(kSoundOK, true, 1.0f);
            PlayState.playMode = kPlaySpellPractice;
            LeaveFor(kSceneSpellPractice);
            return;
        }
        PlaySoundEffect(kSoundDecision, true, 1.0f);
        // Rows count from 0, stages from 1.
        PlayState.stage = static_cast<uint16_t>(stageMenu.selected + 1);
        PlayState.lives = 9;
        PlayState.bombs = 3;
        LeaveFor(kSceneStage);
    } else if (result == kMenuCancelled) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        GoTo(kPanelCharacterSelect);
    }
}
