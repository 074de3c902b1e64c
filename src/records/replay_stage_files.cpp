#include "records/replay_stage_files.h"

#include <cstring>
#include <string>

#include "app/ini_file.h"
#include "app/play_state.h"
#include "kit/kit.h"
#include "kit/system/paths.h"
#include "records/replay_reader.h"
#include "stage/play_state_reset.h"

namespace {

// The file names hold one digit.
bool StageFileNumber(int stage) { return stage >= 0 && stage <= 9; }

bool WriteGameFile(const std::string& gamePath, std::string_view bytes) {
    return EnsureGameFolder("dat") && WriteFileReplacing(NativePath(gamePath), bytes);
}

template <typename T>
void Append(std::string& bytes, const T& value) {
    // Copies the object as it lies in memory, so T must be trivially copyable and the layout of
    // its struct is the file format.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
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
        // inputCursor is both the number of finished runs and the index of the next free one.
        record.runs[p.inputCursor] = record.held;
        ++p.inputCursor;
    }
    // Emptied, so that the run just stored is not added a second time.
    record.held = InputRun{kNoHeldRun, 127, 127, 0};
    // Kept within 0 and kInputRecordRuns, since it sets how many bytes are copied from record.runs
    // below.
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
    return StageFileNumber(stage) && ReadGameFileStart(StageInputPath(stage), bytes, kStageInputFileMaxBytes) && ParseStageInput(bytes, header);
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
    std::string bytes;
    ReplayContents contents;
    if (!ReadReplayFileBytes(g_playbackFile.empty() ? NativePath(ReplayFilePath(p.replaySlot)) : g_playbackFile,
                             bytes) ||
        !ReadReplayContents(bytes, contents, nullptr))
        return false;
    const ReplayHeader& h = contents.header;
    // A practice plays its own stage; a full game the chosen one, if the run reached it.
    const ReplayStageData* stage = FindReplayStage(contents, h.playMode == 1 ? h.stage : p.stage);
    if (!stage || (h.playMode == 0 && !RestoreStageSnapshot(stage->snapshot))) return false;
    std::memcpy(record.runs, bytes.data() + stage->runsOffset, sizeof(InputRun) * static_cast<size_t>(stage->runCount));
    p.difficulty = h.difficulty;
    p.character = h.character;
    std::memcpy(settings.buttonMasks, h.buttonMasks, sizeof settings.buttonMasks);
    settings.shotType = h.shotType;
    settings.playMode = h.playMode;
    if (h.playMode == 1) {
        p.stage = h.stage;
        p.stageStartTime = contents.practice.stageStartTime;
        p.lives = 6;
    }
    p.stageScoreLow = p.stageScoreHigh = 0;
    return true;
}
