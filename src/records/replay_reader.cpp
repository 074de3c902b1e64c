/*
 * Walks the bytes of a replay front to back with one offset, `at`: Take copies each fixed-size
 * record out and moves the offset past it, so records must be taken in the order they are stored.
 * The header comes first, then either a practice block with one stage's input, or a stage table
 * with a snapshot and input for each stage. The first check that fails ends the read through
 * Refuse. Runs are not copied; only their offset is kept, so a caller needs the same bytes to play
 * them.
 */
#include "records/replay_reader.h"

#include <cstring>
#include <utility>

#include "kit/system/file_read.h"

namespace {

constexpr const char* kVersionLine = "バージョン違いのリプレイが確認されました。\n";
constexpr const char* kDamagedLine = "リプレイデータの破損が確認されました。\n";

// The result is false in every case, so a check can record its fault and leave its function in one
// return statement. A null fault is allowed and records nothing.
bool Refuse(ReplayFault* fault, const char* logLine, std::string reason) {
    if (fault) {
        fault->logLine = logLine;
        fault->reason = std::move(reason);
    }
    return false;
}

bool Damaged(ReplayFault* fault, std::string reason) { return Refuse(fault, kDamagedLine, std::move(reason)); }

template <typename T>
bool Take(std::string_view bytes, size_t& at, T& value) {
    // The first test keeps the unsigned subtraction from wrapping. On failure neither the offset
    // nor the value changes.
    if (bytes.size() < at || bytes.size() - at < sizeof value) return false;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    at += sizeof value;
    return true;
}

std::string StageName(int stage) { return "stage " + std::to_string(stage); }

bool RunCountFits(int32_t runs) { return runs >= 0 && runs <= kInputRecordRuns; }

// The stage's input file as stored: its header must count the runs the table
// or block gives, and the runs must all be there.
bool TakeInput(std::string_view bytes, size_t& at, ReplayStageData& stage, ReplayFault* fault) {
    StageInputHeader header;
    if (!Take(bytes, at, header)) return Damaged(fault, StageName(stage.stage) + ": its input is cut short");
    if (header.runCount != stage.runCount)
        return Damaged(fault, StageName(stage.stage) + ": its input holds " + std::to_string(header.runCount) +
                                  " runs, the table says " + std::to_string(stage.runCount));
    // Dividing counts whole runs only, so a partial run at the end does not help. The cast needs a
    // run count that is not negative, which ReadReplayContents checks with RunCountFits before it
    // calls.
    if ((bytes.size() - at) / sizeof(InputRun) < static_cast<size_t>(stage.runCount))
        return Damaged(fault, StageName(stage.stage) + ": its input is cut short");
    stage.runsOffset = at;
    at += sizeof(InputRun) * static_cast<size_t>(stage.runCount);
    return true;
}

}  // namespace

bool ReadReplayFileBytes(const std::string& nativePath, std::string& bytes) {
    return ReadFileStart(nativePath, &bytes, kReplayFileMaxBytes);
}

bool ReadReplayContents(std::string_view bytes, ReplayContents& contents, ReplayFault* fault) {
    ReplayContents c;
    size_t at = 0;
    // A file too short for a header is not a replay of this version.
    if (!Take(bytes, at, c.header)) return Refuse(fault, kVersionLine, "too short for a replay header");
    const ReplayHeader& h = c.header;
    if (const char* line = ReplayHeaderFault(h)) {
        std::string text = line;
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return Refuse(fault, line, "a faulty header (" + text + ")");
    }
    // The shot type decides how the recorded shot button fires.
    if (h.shotType > 2) return Damaged(fault, "a shot type of " + std::to_string(h.shotType));

    if (h.playMode == 1) {
        if (!Take(bytes, at, c.practice)) return Damaged(fault, "cut short in its practice block");
        if (h.stage < 1 || h.stage > kReplayStages) return Damaged(fault, "a practice of no stage");
        if (!RunCountFits(c.practice.runCount))
            return Damaged(fault, "a practice run count of " + std::to_string(c.practice.runCount));
        ReplayStageData& s = c.stages[c.stageCount++];
        s.stage = h.stage;
        s.runCount = c.practice.runCount;
        if (!TakeInput(bytes, at, s, fault)) return false;
    } else {
        if (!Take(bytes, at, c.table)) return Damaged(fault, "cut short in its stage table");
        // 1 or 2 for a run that ended in that stage, 3 for one that cleared both.
        if (h.stage < 1) return Damaged(fault, "a full game of no stage");
        // A stage of 3 means both were cleared, but the file holds two: 1 gives one pass, 2 and 3
        // give two. The limit also keeps the indexes into the stages and run counts in range.
        const int stages = h.stage < kReplayStages ? h.stage : kReplayStages;
        for (int number = 1; number <= stages; ++number) {
            ReplayStageData& s = c.stages[c.stageCount++];
            s.stage = number;
            s.runCount = c.table.runCount[number - 1];
            if (!RunCountFits(s.runCount))
                return Damaged(fault, StageName(number) + ": a run count of " + std::to_string(s.runCount));
            if (!Take(bytes, at, s.snapshot)) return Damaged(fault, StageName(number) + ": its snapshot is cut short");
            if (!StageSnapshotFits(s.snapshot))
                return Damaged(fault, StageName(number) + ": its snapshot holds values the game cannot");
            if (!TakeInput(bytes, at, s, fault)) return false;
        }
    }
    // Copied out only here, so a refused file leaves the caller's contents as they were.
    contents = c;
    return true;
}

const ReplayStageData* FindReplayStage(const ReplayContents& contents, int stage) {
    for (int i = 0; i < contents.stageCount; ++i)
        if (contents.stages[i].stage == stage) return &contents.stages[i];
    return nullptr;
}
