/*
 * Joins per-stage snapshot and input files into a saved replay, then loads that replay stage by
 * stage and compares its runs with the input it came from. Files may be refused on the way without
 * harm; an abort marks a broken promise after a successful save. The global PlayState carries the
 * mode, slot and stage to the replay code, so it is set anew before each save and each stage load.
 */
#include "support/stage_files_roundtrip.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/input.h"
#include "app/play_state.h"
#include "kit/system/paths.h"
#include "records/replay_file.h"
#include "records/replay_format.h"
#include "records/replay_reader.h"
#include "records/replay_stage_files.h"

namespace {

template <typename T>
void Append(std::string& bytes, const T& value) {
    // Copies the object's raw bytes, so T must be a plain struct whose memory layout is the file
    // layout.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutStageFiles(const StageFiles& files) {
    PutGameFile(StageSnapshotPath(1), files.snapshot1);
    PutGameFile(StageInputPath(1), files.input1);
    PutGameFile(StageSnapshotPath(2), files.snapshot2);
    PutGameFile(StageInputPath(2), files.input2);
}

// The runs an input file holds, as the replay stores them.
std::string_view Runs(std::string_view input) {
    StageInputHeader header;
    if (!ParseStageInput(input, header)) std::abort();  // the save read it
    // A run takes 4 bytes: the 3 runs of IntactInput give 12 bytes after the header.
    return input.substr(sizeof header, 4 * static_cast<size_t>(header.runCount));
}

void CheckPlayback(int slotIndex, uint16_t playMode, int stages, const StageFiles& files, bool mustPlay) {
    // Allocated once and kept for the whole process, so repeated fuzz runs reuse it.
    static InputRecord& record = *new InputRecord;
    ReplaySlotEntry entry;
    std::string bytes;
    if (!ReadReplayFileBytes(NativePath(ReplayFilePath(slotIndex + 1)), bytes) || !ReadReplayHeader(bytes, entry))
        std::abort();  // a replay we saved is listed as sound
    for (int stage = 1; stage <= stages; ++stage) {
        PlayState = PlayStateRecord{};
        PlayState.playMode = 2;
        PlayState.replaySlot = static_cast<uint16_t>(slotIndex + 1);
        PlayState.stage = static_cast<uint16_t>(playMode == 1 ? 1 : stage);
        ReplayStageSettings settings;
        if (!LoadReplayStage(record, settings)) {
            if (mustPlay) std::abort();
            continue;
        }
        const std::string_view runs = Runs(stage == 1 ? files.input1 : files.input2);
        // Only the stored runs are compared; what the record holds after them is not checked.
        if (std::memcmp(record.runs, runs.data(), runs.size()) != 0) std::abort();
    }
}

void SaveAndCheck(int slotIndex, uint16_t playMode, uint16_t stage, const StageFiles& files, bool mustPlay) {
    PutStageFiles(files);
    PlayState = PlayStateRecord{};
    PlayState.playMode = playMode;
    PlayState.stage = stage;
    ReplaySaveInfo info;
    // Fuzzed files may be turned down here or by SaveReplay; only a completed save is held to the
    // playback checks.
    if (!GatherReplaySaveInfo(info)) return;
    ReplaySlotEntry slot;
    if (!SaveReplay(slotIndex, info, slot)) return;
    // A full game saved at stage 2 is checked for stages 1 and 2, any other mode for one stage.
    CheckPlayback(slotIndex, playMode, playMode == 0 ? stage : 1, files, mustPlay);
}

}  // namespace

std::string IntactSnapshot(int stage) {
    StageSnapshot s;
    s.lives = 2;
    s.bombs = 3;
    s.stageStartTime = 1000 * stage;
    std::string bytes;
    Append(bytes, s);
    return bytes;
}

std::string IntactInput(int stage) {
    StageInputHeader header;
    // Must equal the number of runs appended below.
    header.runCount = 3;
    header.stageScoreLow = 12340 * stage;
    std::string bytes;
    Append(bytes, header);
    for (const InputRun run : {InputRun{0, 127, 127, 20}, InputRun{0x10, 0, 127, 255}, InputRun{0x90, 254, 60, 7}})
        Append(bytes, run);
    return bytes;
}

void SaveAndReplayStageFiles(const StageFiles& files, bool mustPlay) {
    SaveAndCheck(0, 0, 2, files, mustPlay);
    // Uses its own slot, so the full game's replay in slot 0 is not overwritten.
    SaveAndCheck(1, 1, 1, files, mustPlay);
}
