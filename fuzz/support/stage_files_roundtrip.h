// Shared by the targets of the per-stage replay files: the files a run
// leaves behind are joined into a replay, which is then played back.
#pragma once

#include <string>
#include <string_view>

#include "support/fuzz_files.h"

struct StageFiles {
    std::string_view snapshot1, input1, snapshot2, input2;
};

// Intact files as a full game's stage leaves them.
std::string IntactSnapshot(int stage);
std::string IntactInput(int stage);

// Writes the four files, saves a full game that reached stage 2 and a
// practice of stage 1 from them, and plays back every stage of each saved
// replay: the runs played back must be the runs of the input file. With
// mustPlay, a replay that was saved must also load for playback.
void SaveAndReplayStageFiles(const StageFiles& files, bool mustPlay);
