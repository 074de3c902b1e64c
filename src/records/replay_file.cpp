/*
 * Builds a replay file in memory from a run's stage files, and turns run or file data into entries
 * for the replay list. A save starts with GatherReplaySaveInfo, which collects the play state and
 * stage scores; the name is then filled in and SaveReplay writes the slot. The bytes go in a fixed
 * order: header, then stage table or practice block, then the stages. The stage files and
 * PlayState must still hold the same run when SaveReplay is called, because it reads them again.
 */
#include "records/replay_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/config.h"
#include "app/ini_file.h"
#include "app/play_state.h"
#include "kit/kit.h"
#include "kit/system/paths.h"
#include "kit/text/text_encoding.h"
#include "records/replay_log.h"
#include "records/replay_reader.h"
#include "records/replay_stage_files.h"
#include "records/score_file.h"

namespace {

// Copies the object's raw memory, so T must be trivially copyable, and its layout is the file
// format: moving or resizing a member changes the file.
template <typename T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A run may have reached a later stage than a replay keeps. The score arrays hold two stages and
// are indexed up to this result, so kReplayStages must not exceed 2.
int StagesStored(uint16_t stage) { return stage < kReplayStages ? stage : kReplayStages; }

// The version is not set here, so the struct's own default must equal kReplayVersion, or
// ReplayHeaderFault would refuse the file. The shot type comes from GameConfig at the time of
// saving, not from info.
ReplayHeader MakeHeader(const ReplaySaveInfo& info) {
    ReplayHeader h;
    h.date = info.date;
    std::memcpy(h.buttonMasks, kReplayButtonMasks, sizeof h.buttonMasks);
    h.shotType = GameConfig.shotType;
    h.playMode = info.playMode;
    std::memcpy(h.name, info.name, sizeof h.name);
    h.difficulty = info.difficulty;
    h.character = info.character;
    h.stage = info.stage;
    return h;
}

// Makes the list entry from the data just saved, without reading the file back. It should agree
// with what ReadReplayHeader would build from that file.
ReplaySlotEntry EntryOf(const ReplaySaveInfo& info) {
    ReplaySlotEntry e;
    e.state = ReplaySlotEntry::kValid;
    e.version = kReplayVersion;
    e.date = info.date;
    std::memcpy(e.name, info.name, sizeof e.name);
    e.playMode = info.playMode;
    e.difficulty = info.difficulty;
    e.character = info.character;
    e.stage = info.stage;
    for (int i = 0; i < 2; ++i) {
        e.stageScoreLow[i] = info.stageScoreLow[i];
        e.stageScoreHigh[i] = info.stageScoreHigh[i];
    }
    e.finalScoreLow = info.finalScoreLow;
    e.finalScoreHigh = info.finalScoreHigh;
    return e;
}

// Appends a temporary stage file whole, as far as its layout says it reaches.
// A start the game cannot hold is refused here: playback and the slot list
// would refuse the replay, and it must not take the place of a sound one.
bool JoinSnapshot(std::string& out, int stage) {
    std::string bytes;
    // At most one snapshot's worth is read, and a shorter file is refused. Nothing is appended to
    // out until every test has passed.
    if (!ReadGameFileStart(StageSnapshotPath(stage), bytes, sizeof(StageSnapshot)) ||
        bytes.size() < sizeof(StageSnapshot))
        return false;
    StageSnapshot snapshot;
    std::memcpy(&snapshot, bytes.data(), sizeof snapshot);
    if (!StageSnapshotFits(snapshot)) return false;
    out.append(bytes, 0, sizeof(StageSnapshot));
    return true;
}

bool JoinInput(std::string& out, int stage, int32_t& runCount) {
    std::string bytes;
    StageInputHeader header;
    if (!ReadGameFileStart(StageInputPath(stage), bytes, kStageInputFileMaxBytes) || !ParseStageInput(bytes, header))
        return false;
    // Each run takes 4 bytes, so 100 runs copy the header and 400 bytes. Anything after the
    // counted runs is left behind, because the next stage must follow directly.
    out.append(bytes, 0, sizeof header + 4 * static_cast<size_t>(header.runCount));
    runCount = header.runCount;
    return true;
}

// The save's steps; the log lines go to `log`. The file is built in memory and
// written under a temporary name, so the slot's old file survives a failure.
bool SaveReplaySteps(int slotIndex, const ReplaySaveInfo& info, ReplaySaveLog& log) {
    // Slot indexes start at 0 and file numbers at 1, so index 0 is file 01.
    const std::string name = ReplayFilePath(slotIndex + 1);
    const std::string native = NativePath(name);
    const std::string temp = ReplacingTemporaryPath(native);
    std::FILE* probe = nullptr;
    // Opening the temporary file first shows early whether the folder can be written to. A slot
    // out of range or a folder that can't be made skips the fopen, so the probe stays null and all
    // three cases end in the same message.
    if (slotIndex >= 0 && slotIndex < kReplaySlots && EnsureGameFolder("rpy"))
        probe = std::fopen(temp.c_str(), "wb");
    if (!probe) {
        log.Line("ファイル" + name + "の作成に失敗しました。");
        return false;
    }
    std::fclose(probe);
    log.Line("ファイル" + name + "を作成しました。");
    // The probe has left an empty temporary file on disk, so each failure from here on must go
    // through this to remove it.
    auto fail = [&](const std::string& line) {
        log.Line(line);
        std::remove(temp.c_str());
        return false;
    };

    std::string bytes;
    Append(bytes, MakeHeader(info));
    log.Line("基本設定を書き出しました。");

    // A full game stores a table for its stages, a practice a smaller block. Another mode has no
    // layout and ends the save.
    if (info.playMode == 0) {
        StageTable table;
        for (int i = 0; i < 2; ++i) {
            table.stageScoreLow[i] = info.stageScoreLow[i];
            table.stageScoreHigh[i] = info.stageScoreHigh[i];
            table.runCount[i] = StageInputCount(i + 1);
        }
        table.finalScoreLow = info.finalScoreLow;
        table.finalScoreHigh = info.finalScoreHigh;
        Append(bytes, table);
    } else if (info.playMode == 1) {
        PracticeBlock block;
        block.finalScoreLow = info.finalScoreLow;
        block.finalScoreHigh = info.finalScoreHigh;
        block.runCount = StageInputCount(info.stage);
        // A practice stores no snapshot, so the stage's start time has to travel in this block.
        block.stageStartTime = PlayState.stageStartTime;
        Append(bytes, block);
    } else {
        return fail("初期設定の書き出しに失敗しました。");
    }
    log.Line("初期設定を書き出しました。");

    // A full game stores stages 1 up to the last one kept; a practice stores just the stage
    // played, whatever its number.
    const int first = info.playMode == 0 ? 1 : info.stage;
    const int last = info.playMode == 0 ? StagesStored(info.stage) : info.stage;
    for (int s = first; s <= last; ++s) {
        // Within a stage the snapshot comes before the input. A practice goes straight to the
        // input.
        if (info.playMode == 0 && !JoinSnapshot(bytes, s)) return fail(StageSnapshotPath(s) + "の結合に失敗しました。");
        int32_t runCount = 0;
        if (!JoinInput(bytes, s, runCount)) return fail(StageInputPath(s) + "の結合に失敗しました。");
        log.Line("ステージ" + std::to_string(s) + "のデータを書き出しました。");
        log.Line("書き込みフレーム数:" + std::to_string(runCount));
    }

    // This is the first step that can touch the slot's old file; everything before it worked in
    // memory or on the temporary file.
    if (!WriteFileReplacing(native, bytes)) return fail("ファイルの書き出しに失敗しました。");
    log.Line("ファイルの書き込みを正常に終了しました。");
    return true;
}

void LogFault(const char* utf8) { LogLine(Utf8ToSjis(utf8)); }

}  // namespace

bool GatherReplaySaveInfo(ReplaySaveInfo& info) {
    const PlayStateRecord& p = PlayState;
    // Collected in a local copy, so info keeps its old contents when a stage file can't be read.
    ReplaySaveInfo g;
    g.date = TodayDateValue();
    g.playMode = p.playMode;
    g.difficulty = p.difficulty;
    g.character = p.character;
    g.stage = p.stage;
    g.finalScoreLow = p.scoreLow;
    g.finalScoreHigh = p.scoreHigh;
    StageInputHeader header;
    if (p.playMode == 0) {
        // Stage s goes to index s - 1; a stage the run didn't reach keeps the default 0.
        for (int s = 1; s <= StagesStored(p.stage); ++s) {
            if (!ReadStageInputHeader(s, header)) return false;
            g.stageScoreLow[s - 1] = header.stageScoreLow;
            g.stageScoreHigh[s - 1] = header.stageScoreHigh;
        }
    } else if (p.playMode == 1) {
        // The practice's scores come from the play state, but its input file
        // must be there for a save to succeed.
        if (!ReadStageInputHeader(p.stage, header)) return false;
    } else {
        return false;
    }
    info = g;
    return true;
}

// The slot entry changes only after a successful save, so the list goes on describing the old file
// after a failure. The log is written in both cases.
bool SaveReplay(int slotIndex, const ReplaySaveInfo& info, ReplaySlotEntry& slot) {
    ReplaySaveLog log;
    const bool saved = SaveReplaySteps(slotIndex, info, log);
    if (saved) {
        slot = EntryOf(info);
        log.Line("リプレイを正しく保存しました。");
    }
    log.Write();  // a log that cannot be written does not undo the save
    return saved;
}

bool ReadReplayHeader(std::string_view bytes, ReplaySlotEntry& entry) {
    ReplayContents contents;
    ReplayFault fault;
    if (!ReadReplayContents(bytes, contents, &fault)) {
        LogFault(fault.logLine);
        // Only the state changes here. The entry's other fields keep their earlier values, so
        // check the state before using them.
        entry.state = ReplaySlotEntry::kFaulty;
        return false;
    }
    const ReplayHeader& h = contents.header;
    ReplaySlotEntry e;
    if (h.playMode == 0) {
        for (int i = 0; i < kReplayStages; ++i) {
            e.stageScoreLow[i] = contents.table.stageScoreLow[i];
            e.stageScoreHigh[i] = contents.table.stageScoreHigh[i];
        }
        e.finalScoreLow = contents.table.finalScoreLow;
        e.finalScoreHigh = contents.table.finalScoreHigh;
    } else {
        // A practice has no stage scores, so those stay at the new entry's zeros.
        e.finalScoreLow = contents.practice.finalScoreLow;
        e.finalScoreHigh = contents.practice.finalScoreHigh;
    }
    e.state = ReplaySlotEntry::kValid;
    e.version = h.version;
    e.date = h.date;
    std::memcpy(e.name, h.name, sizeof e.name);
    e.playMode = h.playMode;
    e.difficulty = h.difficulty;
    e.character = h.character;
    e.stage = h.stage;
    entry = e;
    return true;
}
