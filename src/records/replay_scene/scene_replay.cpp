/*
 * Runs one menu in two roles, fixed in Init by the play mode: choosing a replay to watch, or
 * saving a run. `mode` is the state: Update hands each frame to the handler of the current mode,
 * which steps its cursor and may set the next mode. Leaving goes through Choose, which stores the
 * next scene in subCounting; from then on Update takes no input and only fades the music until the
 * leave time is over. StartSaving must fill saveInfo before name entry can add the name and call
 * SaveReplay.
 */
#include "records/replay_scene/scene_replay.h"

#include <filesystem>
#include <string>

#include "app/play_state.h"
#include "app/assets/music.h"
#include "app/assets/sound_effects.h"
#include "kit/kit.h"
#include "kit/system/paths.h"
#include "kit/text/text_encoding.h"
#include "records/replay_reader.h"

namespace {

void Log(const char* utf8) { LogLine(Utf8ToSjis(utf8)); }

}  // namespace

Scene_Replay::Scene_Replay()
    : yesNo(MakeMenuCursor(2, false, true)),
      slotCursor(MakeMenuCursor(kReplaySlots, true, true)),
      stageCursor(MakeMenuCursor(kReplayStages, true, true)) {}

// LoadSlots must run before StartWatching, which picks the cursor's slot from the states it
// loaded.
bool Scene_Replay::Init(uint8_t skipFrame) {
    Log("リプレイ画面へ遷移しました。\n");
    ResetLoopFields(skipFrame);
    modeFrames = 0;
    viewing = PlayState.playMode == 5 ? 1 : 0;
    LoadSlots();
    if (viewing) StartWatching();
    else StartSaving();
    saved = 0;
    PlayMusic(kMusicResult, false);  // left playing when it comes from the result
    Log("リプレイ画面の初期化を終了しました。\n");
    return true;
}

bool Scene_Replay::Finalize() {
    // The run's stage files go with the save menu, so it cannot be saved twice.
    if (!viewing) {
        // Errors go to ec and are ignored, since a file that is not there needs no removal.
        std::error_code ec;
        for (int s = 0; s <= 2; ++s) {
            std::filesystem::remove(NativePath(StageSnapshotPath(s)), ec);
            std::filesystem::remove(NativePath(StageInputPath(s)), ec);
        }
    }
    StopMusic(kMusicResult);
    Log("リプレイ画面を終了しました。\n");
    return true;
}

void Scene_Replay::LoadSlots() {
    for (ReplaySlotEntry& slot : slots) slot = ReplaySlotEntry{};
    std::error_code ec;
    if (!std::filesystem::is_directory(NativePath("rpy"), ec)) {
        EnsureGameFolder("rpy");  // a new folder holds no replays
        return;
    }
    // A slot whose file cannot be read (missing, or no regular file) stays empty.
    std::string bytes;
    for (int i = 0; i < kReplaySlots; ++i)
        if (ReadReplayFileBytes(NativePath(ReplayFilePath(i + 1)), bytes)) ReadReplayHeader(bytes, slots[i]);
}

void Scene_Replay::StartWatching() {
    int first = -1;
    for (int i = 0; i < kReplaySlots; ++i) {
        const bool valid = slots[i].state == ReplaySlotEntry::kValid;
        slotCursor.enabled[i] = valid ? 1 : 0;
        if (valid && first < 0) first = i;
    }
    if (first < 0) {
        // The cursor needs an item it may rest on; nothing is chosen in this mode.
        slotCursor.enabled[0] = 1;
        Log("リプレイデータが存在しません。\n");
        mode = kReplayNoData;
        return;
    }
    // Back from watching a replay: the list opens on it.
    const int last = PlayState.replaySlot - 1;
    slotCursor.selected = (last >= 0 && last < kReplaySlots && slotCursor.enabled[last]) ? last : first;
    slotCursor.previous = slotCursor.selected;
    mode = kReplaySlotList;
}

void Scene_Replay::StartSaving() {
    entry = NameEntry{};
    // If a stage file failed to write or the run's data cannot be gathered, the menu only shows
    // the error and `pending` is left alone.
    if (PlayState.replayWriteFailed || !GatherReplaySaveInfo(saveInfo)) {
        mode = kReplayCannotSave;
        return;
    }
    // Builds a slot line for the run before it has a file; DrawNamePanel shows it during name
    // entry.
    pending = ReplaySlotEntry{};
    pending.state = ReplaySlotEntry::kValid;
    pending.version = kReplayVersion;
    pending.date = saveInfo.date;
    pending.playMode = saveInfo.playMode;
    pending.difficulty = saveInfo.difficulty;
    pending.character = saveInfo.character;
    pending.stage = saveInfo.stage;
    for (int i = 0; i < kReplayStages; ++i) {
        pending.stageScoreLow[i] = saveInfo.stageScoreLow[i];
        pending.stageScoreHigh[i] = saveInfo.stageScoreHigh[i];
    }
    pending.finalScoreLow = saveInfo.finalScoreLow;
    pending.finalScoreHigh = saveInfo.finalScoreHigh;
    if (PlayState.playMode == 0) {
        mode = kReplaySaveQuestion;
        yesNo.selected = kReplayYes;
    } else {
        // A practice asked for the menu itself: straight to the slots.
        mode = kReplaySlotList;
        yesNo.selected = kReplayNo;
    }
}

// The scene id must not be 0, since Update reads 0 in subCounting as no choice made.
void Scene_Replay::Choose(int sceneId) {
    subCounting = sceneId;
    subFrames = 0;
}

void Scene_Replay::Leave() {
    // In the save menu only a full game (0) or a practice (1) goes back to the title; in another
    // play mode the call does nothing.
    if (!viewing && PlayState.playMode != 0 && PlayState.playMode != 1) return;
    Choose(kSceneTitle);
}

int Scene_Replay::Update() {
    if (subCounting != 0) {
        FadeMusic(kMusicResult, subFrames, kReplayLeaveFrames);
        return subFrames > kReplayLeaveFrames ? subCounting : kSceneStay;
    }
    const int32_t before = mode;
    switch (mode) {
        case kReplaySaveQuestion: UpdateQuestion(); break;
        case kReplaySlotList: viewing ? UpdateWatchList() : UpdateSaveList(); break;
        case kReplayNameEntry: UpdateNameEntry(); break;
        case kReplayOverwriteQuestion: UpdateOverwrite(); break;
        case kReplayStageChoice: UpdateStageChoice(); break;
        case kReplayNoData:
        case kReplayCannotSave:
            // The yes/no cursor is stepped here only to notice input: deciding and cancelling both
            // leave.
            if (yesNo.Step() != kMenuNothing) {
                PlaySoundEffect(kSoundCancel, true, 1.0f);
                Leave();
            }
            break;
        default: break;
    }
    // The count restarts at 0 on the frame a handler changes the mode, which starts the veil and
    // panel fades in Draw anew.
    modeFrames = mode == before ? modeFrames + 1 : 0;
    return kSceneStay;
}

void Scene_Replay::UpdateQuestion() {
    const int result = yesNo.Step();
    if (result == kMenuDecided && yesNo.selected == kReplayYes) {
        PlaySoundEffect(kSoundOK, true, 1.0f);
        yesNo.selected = kReplayNo;
        mode = kReplaySlotList;
    } else if (result != kMenuNothing) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        Leave();
    }
}

void Scene_Replay::UpdateWatchList() {
    const int result = slotCursor.Step();
    if (result == kMenuCancelled) {
        Choose(kSceneTitle);
        return;
    }
    if (result != kMenuDecided) return;
    const ReplaySlotEntry& slot = slots[slotCursor.selected];
    if (slot.state != ReplaySlotEntry::kValid) return;
    // A practice replay holds a single stage, so playback starts without the stage box.
    if (slot.playMode == 1) {
        PlayState.playMode = 2;
        PlayState.replaySlot = static_cast<uint16_t>(slotCursor.selected + 1);
        Choose(kSceneStage);
        return;
    }
    PlaySoundEffect(kSoundOK, true, 1.0f);
    stageCursor.selected = stageCursor.previous = 0;
    stageCursor.enabled[0] = 1;
    // A stage of 1 means the run ended there, so only stage 1 can be picked; 2 or 3 means the file
    // holds stage 2 as well.
    stageCursor.enabled[1] = slot.stage > 1 ? 1 : 0;
    mode = kReplayStageChoice;
}

void Scene_Replay::UpdateSaveList() {
    const int result = slotCursor.Step();
    if (result == kMenuDecided) {
        PlaySoundEffect(kSoundOK, true, 1.0f);
        mode = slots[slotCursor.selected].state == ReplaySlotEntry::kValid ? kReplayOverwriteQuestion
                                                                           : kReplayNameEntry;
        yesNo.selected = kReplayNo;
    } else if (result == kMenuCancelled) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        // After a save, cancelling leaves the menu; before one it goes back to the save question,
        // with No selected.
        if (saved) {
            Leave();
        } else {
            mode = kReplaySaveQuestion;
            yesNo.selected = kReplayNo;
        }
    }
}

void Scene_Replay::UpdateNameEntry() {
    const int result = entry.Step();
    if (result == kNameFinished) {
        // The name is the last piece of saveInfo and must be in place before SaveReplay is called.
        for (int k = 0; k < kNameLength; ++k) saveInfo.name[k] = static_cast<uint16_t>(entry.codes[k]);
        // SaveReplay fills the slot only when the file was written.
        SaveReplay(slotCursor.selected, saveInfo, slots[slotCursor.selected]);
        saved = 1;
        PlaySoundEffect(kSoundOK, true, 1.0f);
        mode = kReplaySlotList;
    } else if (result == kNameCancelled) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        mode = kReplaySlotList;
    }
}

// Yes only leads on to name entry; SaveReplay is not called until the name is finished, so
// cancelling there still keeps the old replay.
void Scene_Replay::UpdateOverwrite() {
    const int result = yesNo.Step();
    if (result == kMenuDecided && yesNo.selected == kReplayYes) {
        PlaySoundEffect(kSoundOK, true, 1.0f);
        mode = kReplayNameEntry;
    } else if (result != kMenuNothing) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        mode = kReplaySlotList;
    }
}

void Scene_Replay::UpdateStageChoice() {
    const int result = stageCursor.Step();
    if (result == kMenuDecided) {
        // The stage scene is chosen with the play mode, stage and slot already set; the + 1 turns
        // cursor indexes into stage and slot numbers that start at 1.
        PlayState.playMode = 2;
        PlayState.stage = static_cast<uint16_t>(stageCursor.selected + 1);
        PlayState.replaySlot = static_cast<uint16_t>(slotCursor.selected + 1);
        Choose(kSceneStage);
    } else if (result == kMenuCancelled) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        mode = kReplaySlotList;
    }
}
