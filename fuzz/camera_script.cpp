// dat\camera.dat with the camera-script reader: the pack, each stage's
// script, and the field running it for twenty seconds of play over a small
// fixed object map.
// Fuzz seeds: dat/camera.dat
// Fuzz options: -max_len=16384
#include "app/data/data_pack.h"
#include "effects/field_records.h"
#include "stage/stage_data.h"
#include "support/field_run.h"
#include "support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    PutGameFile(PackPath(kPackCamera), data, size);
    if (!LoadPack(Packs[kPackCamera], PackPath(kPackCamera))) return 0;
    for (int entry = 0; entry < 2; ++entry) {
        CameraScriptResult script;
        ParsePackEntry(kPackCamera, entry, [&](const uint8_t* bytes, uint32_t n) {
            script = ReadCameraScript({bytes, n});
            return script.ok;
        });
        if (!script.ok) continue;
        std::vector<ObjectMapRecord> map;
        for (int base = 1; base <= 4; ++base)
            for (int model = 1; model <= 6; ++model)
                map.push_back({static_cast<uint16_t>(base), model, 40.0f * model - 120.0f, 0.0f,
                               100.0f * model, 1.0f, 30.0f});
        RunField(std::move(script.commands), std::move(map));
    }
    FreePack(Packs[kPackCamera], false);
    return 0;
}
