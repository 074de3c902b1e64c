// Writes, into the working directory, the stored files a played game leaves
// and the content generator does not make: config.ini, the score and spell
// result files, the per-stage replay files of a two-stage run and two saved
// replays (a full game and a practice). Every file comes from the game's own
// writers, so the seeds are in the current format. With the generated
// content (ORRANDEL_FUZZ_CONTENT) it also records replays of real play: the
// stage scene plays the generated stages under a scripted pad and the save
// joins what it recorded (rpy/played_game.rpy, rpy/played_practice.rpy, and
// rpy/played_game_top.rpy: the same game with its stages' snapshots at the top
// of the score and the counters).
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/config.h"
#include "app/input.h"
#include "app/play_state.h"
#include "bosses/spell_cards/spell_records.h"
#include "kit/kit.h"
#include "kit/system/paths.h"
#include "records/replay_file.h"
#include "records/replay_reader.h"
#include "records/replay_stage_files.h"
#include "records/score_file.h"
#include "stage/scene_stage.h"
#include "support/game_content.h"

namespace {

// A stage of play: a few hundred frames of varied input.
void PlayStage(InputRecord& record, int stage) {
    PlayState.stage = static_cast<uint16_t>(stage);
    ClearInputRecord(record);
    if (!WriteStageSnapshot()) std::fprintf(stderr, "fuzz-make-seeds: no snapshot for stage %d\n", stage);
    for (int frame = 0; frame < 600; ++frame) {
        FrameInput input;
        input.buttons = static_cast<uint8_t>((frame / 40 % 4) << 4 | (frame / 7 % 3 == 0 ? 0x01 : 0));
        input.stickX = static_cast<uint8_t>(frame % 90 < 30 ? 0 : 127);
        RecordInput(record, input);
    }
    PlayState.stageScoreLow = 123450 * stage;
    if (!WriteStageInput(record, stage)) std::fprintf(stderr, "fuzz-make-seeds: no input file for stage %d\n", stage);
}

bool Save(int slotIndex) {
    ReplaySaveInfo info;
    ReplaySlotEntry slot;
    if (!GatherReplaySaveInfo(info)) return false;
    for (int i = 0; i < 8; ++i) info.name[i] = static_cast<uint16_t>(1 + i * 9);
    return SaveReplay(slotIndex, info, slot);
}

// A pad like a player's: shot held most of the time, runs of moves of
// different lengths, slow, switch and now and then a bomb.
uint32_t PlayerPad(int frame) {
    static const uint32_t kPads[] = {kPadA, kPadA | kPadLeft, kPadA | kPadB | kPadUp, kPadA | kPadRight,
                                     kPadA | kPadX, kPadLeft | kPadDown, kPadA | kPadB | kPadRight, kPadC};
    const int run = frame / (5 + frame % 11);
    return kPads[run % 8] & (run % 29 == 7 ? ~0u : ~kPadC);
}

// One stage of real play, recorded: its snapshot at the start, its input
// file at the end (the scene writes both).
void PlayRecordedStage(int stageNumber, int frames) {
    PlayState.stage = static_cast<uint16_t>(stageNumber);
    ResetInput();
    auto stage = std::make_unique<Scene_Stage>();
    if (!stage->Init(0)) std::fprintf(stderr, "fuzz-make-seeds: stage %d did not start\n", stageNumber);
    for (int frame = 1; frame <= frames; ++frame) {
        ++stage->frameCount;
        UpdateInput(PlayerPad(frame), 0, 0);
        if (stage->Update() != kSceneStay) break;
    }
    stage->Finalize();
}

// The played full game with every stage starting at the top of what its
// snapshot may hold: the score and the counters play adds to.
bool WriteAtTheTop(const std::string& fromNative, const std::filesystem::path& to) {
    std::string bytes;
    ReplayContents contents;
    if (!ReadReplayFileBytes(fromNative, bytes) || !ReadReplayContents(bytes, contents, nullptr)) return false;
    for (int i = 0; i < contents.stageCount; ++i) {
        const size_t at = contents.stages[i].runsOffset - sizeof(StageInputHeader) - sizeof(StageSnapshot);
        StageSnapshot s = contents.stages[i].snapshot;
        s.scoreLow = 99999999;
        s.scoreHigh = s.graze = s.gaugeItems = s.enemiesDestroyed = s.releaseCount = INT32_MAX;
        std::memcpy(bytes.data() + at, &s, sizeof s);
    }
    std::FILE* out = std::fopen(to.c_str(), "wb");
    const bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return (out && std::fclose(out) == 0) && written;
}

bool RecordPlayedReplays(const std::string& seedsDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories("played", ec);
    fs::current_path("played", ec);
    if (ec) return false;
    StartGameContent();
    bool ok = true;
    PlayState = PlayStateRecord{};
    PlayState.playMode = 0;
    PlayRecordedStage(1, 900);
    PlayRecordedStage(2, 900);  // as if stage 1 had been cleared: its score and counters go on
    ok = Save(0) && ok;
    PlayState = PlayStateRecord{};
    PlayState.playMode = 1;
    PlayState.character = 1;
    PlayRecordedStage(2, 900);
    ok = Save(1) && ok;
    for (auto [slot, name] : {std::pair{1, "played_game.rpy"}, std::pair{2, "played_practice.rpy"}})
        fs::copy_file(NativePath(ReplayFilePath(slot)), fs::path(seedsDir) / "rpy" / name,
                      fs::copy_options::overwrite_existing, ec);
    ok = WriteAtTheTop(NativePath(ReplayFilePath(1)), fs::path(seedsDir) / "rpy" / "played_game_top.rpy") && ok;
    fs::current_path(seedsDir);
    fs::remove_all("played");
    return ok && !ec;
}

}  // namespace

int main() {
    KitOptions options;
    options.headless = true;
    options.virtualClock = true;
    options.messageBoxes = false;
    SetKitOptions(options);
    static InputRecord record;
    bool ok = SaveConfig() && SaveScore();
    AddAttempt(0, 1, 2);
    AddCapture(0, 1, 2);
    AddAttempt(2, 6, 5);
    ok = SaveSpellRecords() && ok;

    PlayState = PlayStateRecord{};
    PlayState.playMode = 0;
    PlayStage(record, 1);
    PlayStage(record, 2);
    ok = Save(0) && ok;  // a full game that ended in stage 2

    PlayState.playMode = 1;
    PlayStage(record, 1);
    PlayState.stage = 1;
    ok = Save(1) && ok;  // a practice of stage 1
    // The practice wrote stage 1's input file again; put the full game's back.
    PlayState.playMode = 0;
    PlayStage(record, 1);
    if (std::getenv("ORRANDEL_FUZZ_CONTENT"))
        ok = RecordPlayedReplays(std::filesystem::current_path().string()) && ok;
    if (!ok) std::fprintf(stderr, "fuzz-make-seeds: a seed could not be written\n");
    return ok ? 0 : 1;
}
