/*
 * Ranks the finished run, takes a name if it earned a place, and fades out to the next scene. Init
 * fixes the rank and with it the starting mode, Update moves from typing to showing to leaving,
 * and Finalize stores the record under the name typed. subCounting holds the id of the scene to go
 * to and doubles as the sign that the fade-out has begun.
 */
#include "records/result/scene_result.h"

#include "app/config.h"
#include "app/input.h"
#include "app/play_state.h"
#include "app/assets/music.h"
#include "app/assets/sound_effects.h"
#include "kit/kit.h"
#include "kit/text/text_encoding.h"
#include "records/score_file.h"

namespace {

void Log(const char* utf8) { LogLine(Utf8ToSjis(utf8)); }

}  // namespace

bool Scene_Result::Init(uint8_t skipFrame) {
    Log("リザルト画面へ遷移しました。\n");
    ResetLoopFields(skipFrame);
    entry = NameEntry{};
    rank = kNoRank;
    // Practices and replays never enter the run table.
    if (PlayState.playMode == 0)
        rank = RecordRank(PlayState.character, PlayState.difficulty, PlayState.scoreHigh, PlayState.scoreLow);
    mode = rank == kNoRank ? kResultShowing : kResultEntering;
    // The quiet piece after the run; it goes on into the replay menu.
    PlayMusic(kMusicResult, false);
    return true;
}

int Scene_Result::Update() {
    // The music fades only on the way to the title; the replay menu keeps it playing, which is why
    // Finalize skips StopMusic too.
    if (subCounting != 0 && subCounting != kSceneReplay) FadeMusic(kMusicResult, subFrames, kResultFadeFrames);
    if (subFrames == 0 && frameCount >= kResultFadeFrames) {
        switch (mode) {
            case kResultShowing:
                // The subCounting test keeps a second press from restarting the fade-out.
                if ((PadBits.pressed & GameConfig.buttons[0]) && PlayState.playMode == 0 && subCounting == 0) {
                    PlaySoundEffect(kSoundOK, true, 1.0f);
                    subFrames = 0;
                    subCounting = PlayState.replaySavable ? kSceneReplay : kSceneTitle;
                }
                break;
            case kResultEntering:
                // A cancel out of an empty name changes nothing: the name is needed.
                if (entry.Step() == kNameFinished) mode = kResultShowing;
                break;
            default:
                return kSceneError;
        }
    }
    return subCounting != 0 && subFrames >= kResultFadeFrames ? subCounting : kSceneStay;
}

bool Scene_Result::Finalize() {
    // The rank dates from Init, so the run table must not change in between.
    if (rank != kNoRank) {
        const ScoreRecord record = MakeScoreRecord(entry.codes, PlayState.scoreHigh, PlayState.scoreLow, PlayState.stage);
        InsertRunRecord(PlayState.character, PlayState.difficulty, rank, record);  // a failed save is ignored
    }
    if (subCounting != kSceneReplay) StopMusic(kMusicResult);
    Log("リザルト画面を終了しました。\n");
    return true;
}
