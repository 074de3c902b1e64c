// The per-stage snapshot files (dat\stage1_ini, dat\stage2_ini): saving a
// full-game replay from them and playing back each stage of what was saved.
// Fuzz seeds: dat/stage1_ini dat/stage2_ini
// Fuzz options: -max_len=1024
#include "support/stage_files_roundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string input1 = IntactInput(1), input2 = IntactInput(2);
    // A snapshot outside what the game holds is refused at playback.
    SaveAndReplayStageFiles(StageFiles{bytes, input1, bytes, input2}, false);
    return 0;
}
