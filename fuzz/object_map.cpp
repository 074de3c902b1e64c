// dat\objmap.dat with the object-map reader: the pack, each stage's map, and
// the field placing it row by row for twenty seconds of play under a plain
// camera script that visits every base.
// Fuzz seeds: dat/objmap.dat
// Fuzz options: -max_len=16384
#include "app/data/data_pack.h"
#include "effects/field_records.h"
#include "stage/stage_data.h"
#include "support/field_run.h"
#include "support/fuzz_files.h"

namespace {

std::vector<CameraCommand> PlainScript(int32_t firstBase) {
    std::vector<CameraCommand> script = {{kCameraBase, 0.0f, 0, firstBase}, {kCameraSpeed, 12.0f, 1, 0},
                                         {kCameraStop, 0.0f, 0, 1}};
    for (int32_t base = 1; base <= 4; ++base) {
        script.push_back({kCameraBase, 0.0f, 0, base});
        script.push_back({kCameraSpeed, 6.0f * base, 0, 200});
    }
    return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    PutGameFile(PackPath(kPackObjMap), data, size);
    if (!LoadPack(Packs[kPackObjMap], PackPath(kPackObjMap))) return 0;
    for (int entry = 0; entry < 2; ++entry) {
        ObjectMapResult map;
        ParsePackEntry(kPackObjMap, entry, [&](const uint8_t* bytes, uint32_t n) {
            map = ReadObjectMap({bytes, n});
            return map.ok;
        });
        if (map.ok) RunField(PlainScript(entry == 0 ? 2 : 1), std::move(map.records));
    }
    FreePack(Packs[kPackObjMap], false);
    return 0;
}
