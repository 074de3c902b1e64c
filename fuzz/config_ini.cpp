// config.ini: the settings reader, its repair of refused values, and that a
// file it accepted or repaired reads back to the same settings.
// Fuzz seeds: config.ini
// Fuzz options: -max_len=4096 -dict=fuzz/config_ini.dict
#include <cstdlib>
#include <cstring>

#include "app/config.h"
#include "support/fuzz_files.h"

namespace {

bool SameStored(const GameConfigRecord& a, const GameConfigRecord& b) {
    return a.windowSize == b.windowSize && a.screenType == b.screenType && a.shotType == b.shotType &&
           a.shotTrans == b.shotTrans && a.shotDraw == b.shotDraw && a.sptDraw == b.sptDraw &&
           a.skipFrame == b.skipFrame && a.seVolume == b.seVolume && a.bgmVolume == b.bgmVolume &&
           std::memcmp(a.buttons, b.buttons, sizeof a.buttons) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    PutGameFile(kConfigFile, data, size);
    GameConfig = GameConfigRecord{};
    if (!LoadConfig()) std::abort();  // every value read has a stored form
    const GameConfigRecord first = GameConfig;
    // Whatever the first start kept or repaired, the next start reads the same.
    GameConfig = GameConfigRecord{};
    if (!LoadConfig() || !SameStored(first, GameConfig)) std::abort();
    return 0;
}
