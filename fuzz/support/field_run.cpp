#include "support/field_run.h"

#include <cstdlib>
#include <utility>

#include "app/assets/model_table.h"
#include "kit/kit.h"

namespace {

constexpr int kFrames = 1200;
constexpr int kReleaseEvery = 300;

void UseStandInModels() {
    for (int i = 0; i < kBaseModelCount; ++i) BaseModels[i].model = 100 + i;
    for (int i = 0; i < kObjectModelCount; ++i) ObjectModels[i].model = 200 + i;
}

// Active slots first, then free ones; a free slot never sits among the active.
void CheckObjects(const FieldBackground& f) {
    bool freeSeen = false;
    for (const FieldObject& o : f.objects) {
        if (!o.active) freeSeen = true;
        else if (freeSeen) std::abort();
    }
}

}  // namespace

void RunField(std::vector<CameraCommand> script, std::vector<ObjectMapRecord> map) {
    UseStandInModels();
    SeedRandom(7);
    static FieldBackground& field = *new FieldBackground;  // 400 slots and a dome: keep it off the stack
    uint8_t hold = 0;
    if (SetupFieldFromData(field, std::move(script), std::move(map))) {
        for (int frame = 1; frame <= kFrames; ++frame) {
            if (frame % kReleaseEvery == 0) hold = 0;
            StepField(field, hold);
            CheckObjects(field);
            if (ActiveObjectCount(field) > kFieldObjectSlots) std::abort();
        }
    }
    ReleaseField(field);
    field = FieldBackground{};
}
