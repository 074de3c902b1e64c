// The data pack container (any of the four packs): loading, then every
// entry's unscramble and scramble back, which must restore its bytes.
// Fuzz seeds: dat/stage.dat dat/story.dat dat/camera.dat dat/objmap.dat
// Fuzz options: -max_len=65536
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/data/data_pack.h"
#include "support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    PutGameFile("dat\\fuzz.dat", data, size);
    DataPack pack;
    if (LoadPack(pack, "dat\\fuzz.dat")) {
        if (pack.count == 0 || pack.count > kPackSlots) std::abort();
        for (int i = 0; i <= kPackSlots; ++i) {
            uint8_t* entry = EntryData(pack, i);
            if ((entry != nullptr) != (i < pack.count)) std::abort();
            if (!entry) continue;
            const uint32_t n = pack.entries[i].size;
            const std::vector<uint8_t> before(entry, entry + n);
            if (!ScrambleEntry(i, pack, PackKeyLength(kPackStory), PackKey(kPackStory))) std::abort();
            ScrambleEntry(i, pack, PackKeyLength(kPackStory), PackKey(kPackStory));
            if (n > 0 && std::memcmp(before.data(), entry, n) != 0) std::abort();
        }
    }
    FreePack(pack, false);
    return 0;
}
