// Saved replays: joining a run's temporary stage files behind a header into a
// slot file, and reading a slot's header for the replay list.
#pragma once

#include <cstdint>
#include <string_view>

#include "records/replay_format.h"

// One line of the replay list; also the run waiting to be saved.
struct ReplaySlotEntry {
    enum State : int32_t { kEmpty = 1, kFaulty = 2, kValid = 3 };
    int32_t state = kEmpty;
    int32_t version = 0;
    int32_t date = 20010101;
    uint16_t name[8] = {};
    uint16_t playMode = 0;  // 0 full game, 1 stage practice
    uint16_t difficulty = 0;
    uint16_t character = 0;
    uint16_t stage = 1;
    int32_t stageScoreLow[2] = {}, stageScoreHigh[2] = {};  // full game only
    int32_t finalScoreLow = 0, finalScoreHigh = 0;
};

// What a save writes into the header, gathered when the replay menu opens for saving.
struct ReplaySaveInfo {
    int32_t date = 0;
    uint16_t playMode = 0;
    uint16_t difficulty = 0;
    uint16_t character = 0;
    uint16_t stage = 1;
    int32_t stageScoreLow[2] = {}, stageScoreHigh[2] = {};  // 0 for practice and unreached stages
    int32_t finalScoreLow = 0, finalScoreHigh = 0;
    uint16_t name[8] = {};  // filled in after the name entry
};

// Today's date, play mode, choices and scores from PlayState, and the stage
// score pairs from the headers of the stage input files; false when a file a
// full game needs cannot be read (the menu then offers no saving).
bool GatherReplaySaveInfo(ReplaySaveInfo& info);

// Writes "rpy\tamvel_replay%02d.rpy" for slotIndex 0..14 (creating "rpy"),
// logging every step to "dat\saveReplayLog.txt". The file is written under a
// temporary name and renamed, so a failed save leaves the slot's old file.
// On success the slot entry gets the saved data.
bool SaveReplay(int slotIndex, const ReplaySaveInfo& info, ReplaySlotEntry& slot);

// Fills the entry from a replay file's bytes (its header and its stage table
// or practice block) when the whole file is one playback accepts. Any other
// marks the entry faulty, with a line in the kit's log, and returns false.
bool ReadReplayHeader(std::string_view bytes, ReplaySlotEntry& entry);
