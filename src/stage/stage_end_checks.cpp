// After every frame: the music start, extends, and whether the stage ends.
#include "app/assets/music.h"
#include "app/play_state.h"
#include "app/assets/sound_table.h"
#include "records/score_file.h"
#include "stage/play_state_reset.h"
#include "stage/scene_stage.h"
#include "stage/story_entries.h"
#include "stage/stage_extends.h"

int Scene_Stage::EndOfFrameChecks() {
    PlayStateRecord& p = PlayState;
    if (frameCount == 3) {
        // Spell practice plays the boss's piece from the start.
        const bool boss = p.playMode == kPlaySpellPractice;
        if (p.stage == 1) PlayMusic(boss ? kMusicBoss1 : kMusicStage1, false);
        if (p.stage == 2) PlayMusic(boss ? kMusicBoss2 : kMusicStage2, false);
    }
    CheckExtend();
    if (p.playMode == kPlaySpellPractice) return SpellPracticeChecks();

    if (state == kStageRunOver) return kSceneResult;
    if (endFrame == 0) return kSceneStay;

    switch (p.playMode) {
        case 0:
            if (frameCount >= endFrame) {
                stageCleared = 1;
                const int cleared = p.stage;
                NextStage();
                if (cleared < kStageCount) return kSceneStage;
                // A cleared game shows its ending, which goes on to the result;
                // the first one also unlocks Morrit.
                if (UnlockExtraCharacter()) p.extraUnlocked = 1;
                return kSceneEnding;
            }
            return kSceneStay;
        case 1:
            if (state == kStageClear) {
                const ScoreRecord* record = PracticeRecord(p.character, p.difficulty, p.stage);
                if (record && PracticeRecordBeaten(*record, p.scoreHigh, p.scoreLow, true)) {
                    state = kStageNameEntryClear;
                    menuLevel = kMenuNameClear;
                    nameEntry = NameEntry{};
                    newRecord = 1;
                } else {
                    ShowPracticeMenu(kStagePracticeMenu, kMenuPracticeClear);
                }
            }
            return kSceneStay;
        case 2:
            state = kStageReplayDone;
            p.playMode = 5;
            return kSceneReplay;
        default:
            return kSceneStay;
    }
}
