/*
 * Holds the rules that writing, checking and playing replays share: file paths, stage sizes, and
 * the limits on snapshots, headers and input. MakeStageSnapshot and RestoreStageSnapshot are a
 * pair that carries the same fields out of PlayState and back, so a new field belongs in both. The
 * parsing and restoring functions check first and write their result last, so a refusal changes
 * nothing.
 */
#include "records/replay_format.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/play_state.h"
#include "kit/system/file_read.h"
#include "kit/system/paths.h"

std::string StageSnapshotPath(int stage) { return "dat\\stage" + std::to_string(stage) + "_ini"; }

std::string StageInputPath(int stage) { return "dat\\stage" + std::to_string(stage) + "_pry"; }

std::string ReplayFilePath(int slot) {
    // Even the longest int fits in 40 characters with the rest of the path. Slots here count from
    // 1.
    char name[40];
    std::snprintf(name, sizeof name, "rpy\\tamvel_replay%02d.rpy", slot);
    return name;
}

// Widened before multiplying, since four times a large run count would overflow 32 bits.
int64_t ReplayStageBytes(int32_t runCount) {
    return static_cast<int64_t>(sizeof(StageSnapshot)) + static_cast<int64_t>(sizeof(StageInputHeader)) +
           4 * static_cast<int64_t>(runCount);
}

StageSnapshot MakeStageSnapshot() {
    const PlayStateRecord& p = PlayState;
    StageSnapshot s;
    s.scoreLow = p.scoreLow;
    s.scoreHigh = p.scoreHigh;
    s.releaseCount = p.releaseCount;
    s.lives = p.lives;
    s.bombs = p.bombs;
    s.graze = p.graze;
    s.gaugeItems = p.gaugeItems;
    s.gauge = p.gauge;
    s.extendIndex = p.extendIndex;
    s.enemiesDestroyed = p.enemiesDestroyed;
    s.stageStartTime = p.stageStartTime;
    return s;
}

bool StageSnapshotFits(const StageSnapshot& s) {
    // A damaged file must not put the run outside what the game indexes or
    // draws (the extend index picks a threshold; lives and bombs are icons),
    // nor below what play only ever adds to. Play adds to the counters and
    // the score without overflowing, stopping at the top.
    constexpr int32_t kExtendCount = static_cast<int32_t>(std::size(kExtendThresholds));
    // The low score part stays below 100000000 because more carries into the high part. An
    // extendIndex equal to kExtendCount is allowed and means no threshold is left, so code must
    // test for it before indexing.
    return !(s.scoreLow < 0 || s.scoreLow >= 100000000 || s.scoreHigh < 0 || s.lives < 0 || s.lives > 9 ||
             s.bombs < 0 || s.bombs > 8 || s.gauge < 0 || s.gauge > 50000 || s.extendIndex < 0 ||
             s.extendIndex > kExtendCount || s.releaseCount < 0 || s.graze < 0 || s.gaugeItems < 0 ||
             s.enemiesDestroyed < 0);
}

bool RestoreStageSnapshot(const StageSnapshot& s) {
    // This check must come first: it keeps PlayState whole on a refusal and limits lives to 9 and
    // bombs to 8, so the casts to 16 bits lose nothing.
    if (!StageSnapshotFits(s)) return false;
    PlayStateRecord& p = PlayState;
    p.scoreLow = s.scoreLow;
    p.scoreHigh = s.scoreHigh;
    p.releaseCount = s.releaseCount;
    p.lives = static_cast<uint16_t>(s.lives);
    p.bombs = static_cast<uint16_t>(s.bombs);
    p.graze = s.graze;
    p.gaugeItems = s.gaugeItems;
    p.gauge = s.gauge;
    p.extendIndex = s.extendIndex;
    p.enemiesDestroyed = s.enemiesDestroyed;
    p.stageStartTime = s.stageStartTime;
    return true;
}

// Returns the log message for the first fault found, or null when the header passes. The version
// is tested first, since the other fields mean little in another format.
const char* ReplayHeaderFault(const ReplayHeader& h) {
    if (h.version != kReplayVersion) return "バージョン違いのリプレイが確認されました。\n";
    if (h.playMode != 0 && h.playMode != 1) return "プレイモードの異常が確認されました。\n";
    for (uint16_t glyph : h.name)
        if (glyph > kReplayNameGlyphMax) return "レコードネームの異常が確認されました。\n";
    if (h.difficulty >= 6) return "難易度の異常が確認されました。\n";
    if (h.character >= 3) return "キャラ選択の異常が確認されました。\n";
    if (h.stage >= 4) return "ステージ数の異常が確認されました。\n";
    return nullptr;
}

bool ParseStageInput(std::string_view bytes, StageInputHeader& header) {
    // This must precede the subtraction below, which is unsigned and would wrap to a huge size for
    // a short file.
    if (bytes.size() < sizeof header) return false;
    StageInputHeader h;
    std::memcpy(&h, bytes.data(), sizeof h);
    // A negative count would become enormous in the size_t cast below, so the range is tested
    // before the multiplication.
    if (h.runCount < 0 || h.runCount > kInputRecordRuns) return false;
    // Bytes beyond the counted runs are accepted; callers take only what runCount covers.
    if (bytes.size() - sizeof h < 4 * static_cast<size_t>(h.runCount)) return false;
    header = h;
    return true;
}

bool ReadGameFileStart(const std::string& gamePath, std::string& bytes, size_t maxBytes) {
    return ReadFileStart(NativePath(gamePath), &bytes, maxBytes);
}

bool EnsureGameFolder(const char* gamePath) {
    std::error_code ec;
    // A folder that already exists is no error. With the error code, a failure comes back as false
    // instead of as an exception.
    std::filesystem::create_directories(NativePath(gamePath), ec);
    return !ec;
}
