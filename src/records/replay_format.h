// The byte layouts of the replay files: the per-stage temporary files
// "dat\stage%1d_ini" (start snapshot) and "dat\stage%1d_pry" (input record),
// and the saved replay "rpy\tamvel_replay%02d.rpy". Every record is written
// and read as it lies in memory: little-endian, no padding (asserted below).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/input.h"

static_assert(std::endian::native == std::endian::little, "replay files are stored little-endian");

constexpr int32_t kReplayVersion = 1305111;
constexpr int kReplaySlots = 15;
constexpr int kReplayStages = 2;          // a full game has two stages
constexpr int kReplayNameGlyphMax = 81;   // highest glyph code a replay name may hold
constexpr uint32_t kReplayButtonMasks[5] = {16, 32, 64, 128, 4096};

// "dat\stage%1d_ini": the play state a stage of a full game started with.
struct StageSnapshot {
    int32_t scoreLow = 0;
    int32_t scoreHigh = 0;
    int32_t releaseCount = 0;
    int32_t lives = 0;
    int32_t bombs = 0;
    int32_t graze = 0;
    int32_t gaugeItems = 0;
    int32_t reserved1 = 0;
    int32_t gauge = 0;
    int32_t extendIndex = 0;
    int32_t enemiesDestroyed = 0;
    int32_t reserved2 = 0;
    int32_t stageStartTime = 0;  // the stage's random seed
};
static_assert(sizeof(StageSnapshot) == 52);
static_assert(offsetof(StageSnapshot, gauge) == 32 && offsetof(StageSnapshot, stageStartTime) == 48);

// The head of "dat\stage%1d_pry"; runCount InputRuns follow.
struct StageInputHeader {
    int32_t unused[4] = {-1, -1, -1, -1};
    int32_t runCount = 0;
    int32_t stageScoreLow = 0;
    int32_t stageScoreHigh = 0;
};
static_assert(sizeof(StageInputHeader) == 28);
static_assert(offsetof(StageInputHeader, runCount) == 16 && offsetof(StageInputHeader, stageScoreHigh) == 24);

// The start of a saved replay.
struct ReplayHeader {
    uint8_t reserved1[64] = {};
    int32_t version = kReplayVersion;
    int32_t date = 0;  // year x 10000 + month x 100 + day, local time of saving
    uint32_t buttonMasks[5] = {16, 32, 64, 128, 4096};
    uint8_t shotType = 0;  // 0 normal, 1 slow, 2 anti
    uint8_t reserved2[3] = {};
    uint16_t playMode = 0;  // 0 full game, 1 stage practice
    uint16_t name[8] = {};  // name-entry glyph codes
    uint16_t difficulty = 0;
    uint16_t character = 0;
    uint16_t stage = 1;  // full game: stage at the end (3 after both); practice: the stage
};
static_assert(sizeof(ReplayHeader) == 120);
static_assert(offsetof(ReplayHeader, version) == 64 && offsetof(ReplayHeader, buttonMasks) == 72);
static_assert(offsetof(ReplayHeader, shotType) == 92 && offsetof(ReplayHeader, playMode) == 96);
static_assert(offsetof(ReplayHeader, name) == 98 && offsetof(ReplayHeader, difficulty) == 114);
static_assert(offsetof(ReplayHeader, character) == 116 && offsetof(ReplayHeader, stage) == 118);

// Follows the header of a full-game replay.
struct StageTable {
    int32_t stageScoreLow[2] = {};
    int32_t finalScoreLow = 0;
    int32_t stageScoreHigh[2] = {};
    int32_t finalScoreHigh = 0;
    int32_t runCount[2] = {};  // 0 for a stage the run did not reach
};
static_assert(sizeof(StageTable) == 32);
static_assert(offsetof(StageTable, stageScoreHigh) == 12 && offsetof(StageTable, runCount) == 24);

// Follows the header of a practice replay.
struct PracticeBlock {
    int32_t finalScoreLow = 0;
    int32_t finalScoreHigh = 0;
    int32_t runCount = 0;
    int32_t stageStartTime = 0;
};
static_assert(sizeof(PracticeBlock) == 16);

// Game paths (with '\'); NativePath turns them into local ones.
std::string StageSnapshotPath(int stage);  // "dat\stage%1d_ini"
std::string StageInputPath(int stage);     // "dat\stage%1d_pry"
std::string ReplayFilePath(int slot);      // "rpy\tamvel_replay%02d.rpy", slot 1..15
constexpr const char* kSaveReplayLogPath = "dat\\saveReplayLog.txt";

// Bytes of one stage's data inside a full-game replay: snapshot, input header, runs.
int64_t ReplayStageBytes(int32_t runCount);

// The snapshot of the current play state, and restoring one into it.
StageSnapshot MakeStageSnapshot();
// False (and nothing changed) when a value is outside what the game can hold.
bool RestoreStageSnapshot(const StageSnapshot& snapshot);
// Whether every value of the snapshot is one the game can hold.
bool StageSnapshotFits(const StageSnapshot& snapshot);

// The log line (UTF-8, with its line feed) for the first fault of a replay
// header, or null when the header is sound.
const char* ReplayHeaderFault(const ReplayHeader& header);

// The header of a stage input file's bytes; false when they are shorter than
// the header, its run count is negative or above the record's room, or the
// runs it counts are not all there.
bool ParseStageInput(std::string_view bytes, StageInputHeader& header);

// The first maxBytes bytes (at most) of the file at a game path; false when it
// cannot be read.
bool ReadGameFileStart(const std::string& gamePath, std::string& bytes, size_t maxBytes);
// A stage input file of a full record: nothing past it is read.
constexpr size_t kStageInputFileMaxBytes = sizeof(StageInputHeader) + 4 * size_t{kInputRecordRuns};
// Creates a folder below the working directory if it is missing.
bool EnsureGameFolder(const char* gamePath);
