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
#include "records/replay_stage_files.h"
#include "records/score_file.h"

namespace {

template <typename T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

int StagesStored(uint16_t stage) { return stage < kReplayStages ? stage : kReplayStages; }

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
    if (!ReadGameFile(StageSnapshotPath(stage), bytes) || bytes.size() < sizeof(StageSnapshot)) return false;
    StageSnapshot snapshot;
    std::memcpy(&snapshot, bytes.data(), sizeof snapshot);
    if (!StageSnapshotFits(snapshot)) return false;
    out.append(bytes, 0, sizeof(StageSnapshot));
    return true;
}

bool JoinInput(std::string& out, int stage, int32_t& runCount) {
    std::string bytes;
    StageInputHeader header;
    if (!ReadGameFile(StageInputPath(stage), bytes) || !ParseStageInput(bytes, header)) return false;
    out.append(bytes, 0, sizeof header + 4 * static_cast<size_t>(header.runCount));
    runCount = header.runCount;
    return true;
}

// The save's steps; the log lines go to `log`. The file is built in memory and
// written under a temporary name, so the slot's old file survives a failure.
bool SaveReplaySteps(int slotIndex, const ReplaySaveInfo& info, ReplaySaveLog& log) {
    const std::string name = ReplayFilePath(slotIndex + 1);
    const std::string native = NativePath(name);
    const std::string temp = native + ".tmp";
    std::FILE* probe = nullptr;
    if (slotIndex >= 0 && slotIndex < kReplaySlots && EnsureGameFolder("rpy"))
        probe = std::fopen(temp.c_str(), "wb");
    if (!probe) {
        log.Line("ファイル" + name + "の作成に失敗しました。");
        return false;
    }
    std::fclose(probe);
    log.Line("ファイル" + name + "を作成しました。");
    auto fail = [&](const std::string& line) {
        log.Line(line);
        std::remove(temp.c_str());
        return false;
    };

    std::string bytes;
    Append(bytes, MakeHeader(info));
    log.Line("基本設定を書き出しました。");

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
        block.stageStartTime = PlayState.stageStartTime;
        Append(bytes, block);
    } else {
        return fail("初期設定の書き出しに失敗しました。");
    }
    log.Line("初期設定を書き出しました。");

    const int first = info.playMode == 0 ? 1 : info.stage;
    const int last = info.playMode == 0 ? StagesStored(info.stage) : info.stage;
    for (int s = first; s <= last; ++s) {
        if (info.playMode == 0 && !JoinSnapshot(bytes, s)) return fail(StageSnapshotPath(s) + "の結合に失敗しました。");
        int32_t runCount = 0;
        if (!JoinInput(bytes, s, runCount)) return fail(StageInputPath(s) + "の結合に失敗しました。");
        log.Line("ステージ" + std::to_string(s) + "のデータを書き出しました。");
        log.Line("書き込みフレーム数:" + std::to_string(runCount));
    }

    if (!WriteFileReplacing(native, bytes)) return fail("ファイルの書き出しに失敗しました。");
    log.Line("ファイルの書き込みを正常に終了しました。");
    return true;
}

void LogFault(const char* utf8) { LogLine(Utf8ToSjis(utf8)); }

// The start snapshot of each stored stage, read from just behind the stage
// table, is one the game can hold (playback refuses any other).
bool StoredSnapshotsFit(std::istream& stream, const int32_t (&runCounts)[kReplayStages], int stages) {
    const std::istream::pos_type tableEnd = stream.tellg();
    int64_t offset = 0;
    for (int s = 0; s < stages; ++s) {
        StageSnapshot snapshot;
        stream.seekg(tableEnd + static_cast<std::streamoff>(offset));
        if (!stream.read(reinterpret_cast<char*>(&snapshot), sizeof snapshot) || !StageSnapshotFits(snapshot))
            return false;
        offset += ReplayStageBytes(runCounts[s]);
    }
    return true;
}

}  // namespace

bool GatherReplaySaveInfo(ReplaySaveInfo& info) {
    const PlayStateRecord& p = PlayState;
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

bool ReadReplayHeader(std::istream& stream, ReplaySlotEntry& entry) {
    auto faulty = [&](const char* line) {
        LogFault(line);
        entry.state = ReplaySlotEntry::kFaulty;
        return false;
    };
    ReplayHeader h;
    // A file too short for a header is not a replay of this version.
    if (!stream.read(reinterpret_cast<char*>(&h), sizeof h)) return faulty("バージョン違いのリプレイが確認されました。\n");
    if (const char* fault = ReplayHeaderFault(h)) return faulty(fault);

    constexpr const char* kDamaged = "リプレイデータの破損が確認されました。\n";
    ReplaySlotEntry e;
    int64_t expected = static_cast<int64_t>(sizeof h);
    int32_t runCounts[kReplayStages] = {};
    if (h.playMode == 0) {
        StageTable table;
        if (!stream.read(reinterpret_cast<char*>(&table), sizeof table)) return faulty(kDamaged);
        std::memcpy(runCounts, table.runCount, sizeof runCounts);
        expected += static_cast<int64_t>(sizeof table);
        for (int s = 1; s <= StagesStored(h.stage); ++s) {
            if (table.runCount[s - 1] < 0 || table.runCount[s - 1] > kInputRecordRuns) return faulty(kDamaged);
            expected += ReplayStageBytes(table.runCount[s - 1]);
        }
        for (int i = 0; i < 2; ++i) {
            e.stageScoreLow[i] = table.stageScoreLow[i];
            e.stageScoreHigh[i] = table.stageScoreHigh[i];
        }
        e.finalScoreLow = table.finalScoreLow;
        e.finalScoreHigh = table.finalScoreHigh;
    } else {
        PracticeBlock block;
        if (!stream.read(reinterpret_cast<char*>(&block), sizeof block)) return faulty(kDamaged);
        if (block.runCount < 0 || block.runCount > kInputRecordRuns) return faulty(kDamaged);
        // A practice is of stage 1 or 2; playback refuses any other.
        if (h.stage < 1 || h.stage > kReplayStages) return faulty(kDamaged);
        expected += static_cast<int64_t>(sizeof block + sizeof(StageInputHeader)) + 4 * int64_t{block.runCount};
        e.finalScoreLow = block.finalScoreLow;
        e.finalScoreHigh = block.finalScoreHigh;
    }
    // A file cut short would fail only at playback; the list shows it as faulty now.
    const std::istream::pos_type here = stream.tellg();
    if (here != std::istream::pos_type(-1)) {
        stream.seekg(0, std::ios::end);
        const std::istream::pos_type end = stream.tellg();
        stream.seekg(here);
        if (end != std::istream::pos_type(-1) && static_cast<int64_t>(end) < expected) return faulty(kDamaged);
        // So would a shot type or a stage's start that the game cannot hold.
        if (h.shotType > 2 || (h.playMode == 0 && !StoredSnapshotsFit(stream, runCounts, StagesStored(h.stage))))
            return faulty(kDamaged);
        stream.clear();
        stream.seekg(here);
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
