// The stage scene's side of replays: the temporary per-stage files a run
// leaves behind, and loading a saved replay's stage for playback.
#pragma once

#include <cstdint>
#include <string>

#include "app/input.h"
#include "records/replay_format.h"

// Stage start in play modes 0 and 1: stageStartTime = the kit clock; in a full
// game also writes "dat\stage%1d_ini" for PlayState.stage. A failed write sets
// PlayState.replayWriteFailed and returns false (the stage plays on).
bool WriteStageSnapshot();

// Stage end in play modes 0 and 1: closes the record (the held run becomes its
// last run) and writes "dat\stage%1d_pry" for the given stage (the stage just
// played: the practised stage, or PlayState.stage - 1 once a cleared stage
// has advanced it). A failed write sets PlayState.replayWriteFailed.
bool WriteStageInput(InputRecord& record, int stage);

// The run count in the header of "dat\stage%1d_pry"; 0 when the stage is not
// 1 or 2 or the file is missing or damaged.
int32_t StageInputCount(int stage);
// The header of "dat\stage%1d_pry" (the stage score pair for the save info);
// false when the file is missing, cut short or its count does not fit.
bool ReadStageInputHeader(int stage, StageInputHeader& header);

// What the played-back stage keeps of the replay's settings.
struct ReplayStageSettings {
    uint32_t buttonMasks[5] = {16, 32, 64, 128, 4096};
    uint8_t shotType = 0;
    uint16_t playMode = 0;  // of the recorded run: 0 full game, 1 practice
};

// Stage start in play mode 2, instead of WriteStageSnapshot: resets the play
// state for a retry, reads slot PlayState.replaySlot, restores stage
// PlayState.stage (its snapshot and seed, or a practice's start time and
// stage) and fills the record with its runs. False when the slot, its file or
// the stage's data is missing or damaged; the record is then left cleared.
bool LoadReplayStage(InputRecord& record, ReplayStageSettings& settings);

// The headless runner's replay check plays a file from anywhere: while set
// (a native path), LoadReplayStage reads it instead of the slot's file.
void SetReplayPlaybackFile(const std::string& nativePath);
