// The per-stage input files (dat\stage1_pry, dat\stage2_pry): their headers
// for the save info and run counts, saving a full-game and a practice replay
// from them, and playing back what was saved, which must give the same runs.
// Fuzz seeds: dat/stage1_pry dat/stage2_pry
// Fuzz options: -max_len=65536
#include "support/stage_files_roundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SaveAndReplayStageFiles(StageFiles{IntactSnapshot(1), bytes, IntactSnapshot(2), bytes}, true);
    return 0;
}
