// A saved replay read and checked as a whole, once. The replay list, playback
// and the headless runner's replay check all take a file through here, so a
// file that one of them refuses, they all refuse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/input.h"
#include "records/replay_format.h"

// The largest replay the game writes: a full game whose two stages filled
// their input records. Nothing past it is ever read.
constexpr size_t kReplayFileMaxBytes =
    sizeof(ReplayHeader) + sizeof(StageTable) +
    kReplayStages * (sizeof(StageSnapshot) + sizeof(StageInputHeader) + sizeof(InputRun) * kInputRecordRuns);

// One stage the file holds.
struct ReplayStageData {
    int stage = 1;
    StageSnapshot snapshot;  // full game: the play state the stage started with
    int32_t runCount = 0;
    size_t runsOffset = 0;   // where its runs start in the file's bytes
};

struct ReplayContents {
    ReplayHeader header;
    StageTable table;        // full game
    PracticeBlock practice;  // practice
    int stageCount = 0;      // stages held, in playing order
    ReplayStageData stages[kReplayStages];
};

// Why a file was refused: the kit-log line the replay list writes (UTF-8,
// with its line feed) and the reason in plain words for the replay check.
struct ReplayFault {
    const char* logLine = "";
    std::string reason;
};

// The start of a replay file at a native path (only a regular file, and no
// more of it than a replay can hold); false when it cannot be read.
bool ReadReplayFileBytes(const std::string& nativePath, std::string& bytes);

// Checks the bytes as a replay the game can play whole: a sound header with a
// shot type, play mode and stage the game has, a table or block whose run
// counts fit the input record and agree with each stage's own input header,
// every stage's start snapshot within what play can go on from, and all the
// data present. False with the first fault otherwise.
bool ReadReplayContents(std::string_view bytes, ReplayContents& contents, ReplayFault* fault);

// The held stage of that number, or null.
const ReplayStageData* FindReplayStage(const ReplayContents& contents, int stage);
