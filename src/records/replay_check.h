// What a saved replay says about the run it holds, stage by stage: how many
// frames of input each stage recorded and what the play state was when it
// ended (the next stage's start snapshot, the stage's score, the final
// score). Checking a played-back stage against it tells whether the replay
// reproduced the run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/play_state.h"
#include "records/replay_format.h"

struct ReplayStageCheck {
    int stage = 1;
    int64_t recordedFrames = 0;   // frames of the stage's recorded input
    bool hasNext = false;         // a later stage starts from `next`
    StageSnapshot next;
    bool hasStageScore = false;   // full games keep every stage's score
    int32_t stageScoreLow = 0, stageScoreHigh = 0;
    bool last = false;            // the run's final score follows this stage
    int32_t finalScoreLow = 0, finalScoreHigh = 0;
};

struct ReplayCheckPlan {
    ReplayHeader header;
    std::vector<ReplayStageCheck> stages;  // in playing order
};

// Reads a whole replay file's bytes into the plan; false with the reason in
// *problem when the file is not a replay the game can play whole.
bool ReadReplayCheckPlan(std::string_view bytes, ReplayCheckPlan& plan, std::string* problem);

// After a stage has been played back: "" when the play state matches what the
// replay recorded, else the first field that differs, with both values.
std::string ReplayStageDifference(const ReplayStageCheck& check, const PlayStateRecord& state);
