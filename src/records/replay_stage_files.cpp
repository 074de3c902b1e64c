#include "records/replay_stage_files.h"

#include <cstring>
#include <fstream>
#include <string>

#include "app/ini_file.h"
#include "app/play_state.h"
#include "kit/kit.h"
#include "kit/system/paths.h"
#include "stage/play_state_reset.h"

namespace {

// The file names hold one digit.
bool StageFileNumber(int stage) { return stage >= 0 && stage <= 9; }

bool WriteGameFile(const std::string& gamePath, std::string_view bytes) {
    return EnsureGameFolder("dat") && WriteFileReplacing(NativePath(gamePath), bytes);
}

template <typename T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
bool ReadExact(std::istream& in, T* values, size_t count) {
    in.read(reinterpret_cast<char*>(values), static_cast<std::streamsize>(sizeof(T) * count));
    return static_cast<bool>(in);
}

// Playback of one stage, read whole before anything of the play state changes.
struct LoadedStage {
    ReplayHeader header;
    int32_t runCount = 0;
    StageSnapshot snapshot;   // full game
    PracticeBlock practice;   // practice
};

bool ReadReplayStage(std::istream& in, int stage, LoadedStage& out, InputRun* runs) {
    if (!ReadExact(in, &out.header, 1) || ReplayHeaderFault(out.header)) return false;
    const ReplayHeader& h = out.header;
    if (h.shotType > 2) return false;
    if (h.playMode == 1) {
        if (h.stage < 1 || h.stage > kReplayStages) return false;
        if (!ReadExact(in, &out.practice, 1)) return false;
        out.runCount = out.practice.runCount;
    } else {
        StageTable table;
        if (!ReadExact(in, &table, 1)) return false;
        // Only stages the run reached carry data.
        const int stagesStored = h.stage < kReplayStages ? h.stage : kReplayStages;
        if (stage < 1 || stage > stagesStored) return false;
        for (int s = 1; s < stage; ++s) {
            if (table.runCount[s - 1] < 0 || table.runCount[s - 1] > kInputRecordRuns) return false;
            in.seekg(ReplayStageBytes(table.runCount[s - 1]), std::ios::cur);
        }
        if (!ReadExact(in, &out.snapshot, 1)) return false;
        out.runCount = table.runCount[stage - 1];
    }
    if (out.runCount < 0 || out.runCount > kInputRecordRuns) return false;
    StageInputHeader skipped;
    return ReadExact(in, &skipped, 1) && ReadExact(in, runs, static_cast<size_t>(out.runCount));
}

std::string g_playbackFile;  // "" : the slot's own file

}  // namespace

void SetReplayPlaybackFile(const std::string& nativePath) { g_playbackFile = nativePath; }

bool WriteStageSnapshot() {
    PlayStateRecord& p = PlayState;
    p.stageStartTime = GetTimeMs();
    if (p.playMode != 0) return true;
    const StageSnapshot snapshot = MakeStageSnapshot();
    std::string bytes;
    Append(bytes, snapshot);
    // Without its snapshot the run cannot be saved; the replay menu says so.
    if (!StageFileNumber(p.stage) || !WriteGameFile(StageSnapshotPath(p.stage), bytes)) {
        p.replayWriteFailed = 1;
        return false;
    }
    return true;
}

bool WriteStageInput(InputRecord& record, int stage) {
    PlayStateRecord& p = PlayState;
    // The run in progress becomes the last run. A held run that never counted
    // a frame is not a run (playing it back would hold every button for 256
    // frames), and a full record has no room for it.
    if (record.held.count != 0 && p.inputCursor >= 0 && p.inputCursor < kInputRecordRuns) {
        record.runs[p.inputCursor] = record.held;
        ++p.inputCursor;
    }
    record.held = InputRun{kNoHeldRun, 127, 127, 0};
    const int32_t runCount = p.inputCursor < 0 ? 0 : p.inputCursor > kInputRecordRuns ? kInputRecordRuns : p.inputCursor;

    StageInputHeader header;
    header.runCount = runCount;
    header.stageScoreLow = p.stageScoreLow;
    header.stageScoreHigh = p.stageScoreHigh;
    std::string bytes;
    bytes.reserve(sizeof header + sizeof(InputRun) * static_cast<size_t>(runCount));
    Append(bytes, header);
    bytes.append(reinterpret_cast<const char*>(record.runs), sizeof(InputRun) * static_cast<size_t>(runCount));
    if (!StageFileNumber(stage) || !WriteGameFile(StageInputPath(stage), bytes)) {
        p.replayWriteFailed = 1;
        return false;
    }
    return true;
}

bool ReadStageInputHeader(int stage, StageInputHeader& header) {
    std::string bytes;
    return StageFileNumber(stage) && ReadGameFile(StageInputPath(stage), bytes) && ParseStageInput(bytes, header);
}

int32_t StageInputCount(int stage) {
    StageInputHeader header;
    if (stage < 1 || stage > kReplayStages || !ReadStageInputHeader(stage, header)) return 0;
    return header.runCount;
}

bool LoadReplayStage(InputRecord& record, ReplayStageSettings& settings) {
    ResetPlayState(false);
    ClearInputRecord(record);
    PlayStateRecord& p = PlayState;
    if (g_playbackFile.empty() && (p.replaySlot < 1 || p.replaySlot > kReplaySlots)) return false;
    std::ifstream in(g_playbackFile.empty() ? NativePath(ReplayFilePath(p.replaySlot)) : g_playbackFile,
                     std::ios::binary);
    if (!in) return false;

    LoadedStage loaded;
    if (!ReadReplayStage(in, p.stage, loaded, record.runs) ||
        (loaded.header.playMode == 0 && !RestoreStageSnapshot(loaded.snapshot))) {
        // A damaged replay plays nothing rather than part of its input.
        ClearInputRecord(record);
        return false;
    }
    const ReplayHeader& h = loaded.header;
    p.difficulty = h.difficulty;
    p.character = h.character;
    std::memcpy(settings.buttonMasks, h.buttonMasks, sizeof settings.buttonMasks);
    settings.shotType = h.shotType;
    settings.playMode = h.playMode;
    if (h.playMode == 1) {
        p.stage = h.stage;
        p.stageStartTime = loaded.practice.stageStartTime;
        p.lives = 6;
    }
    p.stageScoreLow = p.stageScoreHigh = 0;
    return true;
}
