// Saved replays played (rpy\tamvel_replay01.rpy): every stage a replay the
// game accepts is played back by the stage scene, started as the replay menu
// starts it, for 900 frames: the stage's snapshot (counters, score, lives,
// bombs, gauge, seed) and its recorded input drive real play, with the
// stage's enemies, bullets, items and grazes. Play must keep the play state
// within what the game holds.
// Fuzz seeds: rpy/*.rpy
// Fuzz options: -max_len=65536 -dict=fuzz/replay_stage_play.dict
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/config.h"
#include "app/input.h"
#include "app/play_state.h"
#include "records/replay_reader.h"
#include "records/score_file.h"
#include "stage/scene_stage.h"
#include "support/fuzz_files.h"
#include "support/game_content.h"

namespace {

constexpr int kFrames = 900;

void CheckPlayState() {
    const PlayStateRecord& p = PlayState;
    constexpr int32_t kExtends = static_cast<int32_t>(std::size(kExtendThresholds));
    if (p.lives > 9 || p.bombs > 8 || p.gauge < 0 || p.gauge > 50000 || p.extendIndex < 0 || p.extendIndex > kExtends)
        std::abort();
    if (p.scoreHigh < 0 || p.scoreLow < 0 || p.stageScoreHigh < 0 || p.stageScoreLow < 0) std::abort();
    for (int32_t counter : {p.graze, p.gaugeItems, p.itemValue, p.enemiesDestroyed, p.grazeAll, p.gaugeItemsAll,
                            p.itemValueAll, p.enemiesDestroyedAll, p.releaseCount})
        if (counter < 0) std::abort();
}

void PlayStage(int stageNumber) {
    GameConfig = GameConfigRecord{};
    ScoreData = DefaultScoreData();
    PlayState = PlayStateRecord{};
    PlayState.playMode = 2;
    PlayState.replaySlot = 1;
    PlayState.stage = static_cast<uint16_t>(stageNumber);
    ResetInput();
    auto stage = std::make_unique<Scene_Stage>();
    if (!stage->Init(0)) std::abort();  // the content is whole: only the replay can be at fault, and it was accepted
    CheckPlayState();
    for (int frame = 1; frame <= kFrames; ++frame) {
        ++stage->frameCount;
        UpdateInput(0, 0, 0);  // playback reads the recorded input instead
        const int code = stage->Update();
        CheckPlayState();
        if (code != kSceneStay) break;
    }
    stage->Finalize();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    StartGameContent();
    PutGameFile(ReplayFilePath(1), data, size);
    // A file the list and playback refuse plays nothing (its own target tries that).
    ReplayContents contents;
    if (!ReadReplayContents(std::string_view(reinterpret_cast<const char*>(data), size), contents, nullptr)) return 0;
    for (int i = 0; i < contents.stageCount; ++i) PlayStage(contents.stages[i].stage);
    return 0;
}
