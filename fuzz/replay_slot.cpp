// Replay slot files (rpy\tamvel_replay01.rpy): the header read for the slot
// list, the replay check's reading, and loading each stage for playback,
// whose recorded input is then played through; all three must agree.
// Fuzz seeds: rpy/*.rpy
// Fuzz options: -max_len=65536
#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/input.h"
#include "app/play_state.h"
#include "kit/system/paths.h"
#include "records/replay_check.h"
#include "records/replay_file.h"
#include "records/replay_reader.h"
#include "records/replay_stage_files.h"
#include "support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    static InputRecord& record = *new InputRecord;
    PutGameFile(ReplayFilePath(1), data, size);
    ReplaySlotEntry entry;
    std::string bytes;
    if (ReadReplayFileBytes(NativePath(ReplayFilePath(1)), bytes)) ReadReplayHeader(bytes, entry);
    // The replay check takes exactly the files the list takes.
    ReplayCheckPlan plan;
    std::string problem;
    if (ReadReplayCheckPlan(bytes, plan, &problem) != (entry.state == ReplaySlotEntry::kValid)) std::abort();
    for (int stage = 1; stage <= 2; ++stage) {
        PlayState = PlayStateRecord{};
        PlayState.playMode = 2;
        PlayState.replaySlot = 1;
        PlayState.stage = static_cast<uint16_t>(stage);
        ReplayStageSettings settings;
        const bool loaded = LoadReplayStage(record, settings);
        // A replay the list offers plays every stage it holds (a practice
        // holds one), and playback plays nothing the list refuses.
        const bool held = entry.state == ReplaySlotEntry::kValid &&
                          (entry.playMode == 1 || stage <= std::min<int>(entry.stage, 2));
        if (held != loaded) std::abort();
        if (!loaded) continue;
        if (PlayState.difficulty > 5 || PlayState.character > 2 || PlayState.lives > 9 || PlayState.bombs > 8) std::abort();
        FrameInput input;
        for (int frame = 0; frame < 2000; ++frame) PlaybackInput(record, input);
    }
    return 0;
}
