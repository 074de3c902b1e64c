// Setting the field up for a stage and for a base switch, and releasing it.
#include <new>
#include <utility>

#include "app/data/data_pack.h"
#include "app/assets/model_table.h"
#include "effects/field_background.h"
#include "effects/field_bases.h"
#include "effects/field_records.h"
#include "objects/tasks/game_math.h"
#include "stage/stage_data.h"

namespace {

constexpr float kCameraFov = 1.0471966f;
constexpr float kCentreX = 220.0f, kCentreY = 280.0f;

// The camera as the stage starts, before the first frame sets it again.
void StartCamera(const FieldBackground& f) {
    SetCameraCentre(kCentreX, kCentreY);
    // The fourth to sixth arguments are a point farZ away along yaw and pitch, so with both at
    // zero it is (0, 0, farZ). The last three come from roll alone: a roll of zero gives (0, 1,
    // 0).
    SetCamera(0.0f, 0.0f, 0.0f, SinF(f.yaw) * CosF(f.pitch) * f.farZ, SinF(f.pitch) * f.farZ,
              CosF(f.pitch) * f.farZ * CosF(f.yaw), SinF(f.roll), CosF(f.roll), 0.0f);
    SetCameraFov(kCameraFov);
    SetFogEnabled(f.fogOn != 0);
    SetFogColour(TruncToInt(f.fogR), TruncToInt(f.fogG), TruncToInt(f.fogB));
    SetFogRange(f.fogStart, f.fogEnd);
    SetCameraNearFar(f.nearZ, f.farZ);
}

// The ground and the solid scenery hide their back faces and use the depth
// buffer; the rice records share the first rice model.
void PrepareModels() {
    for (const BaseModelRecord& base : BaseModels) {
        SetModelCulling(base.model, true);
        SetModelDepthBuffer(base.model, true);
    }
    for (int index : {0, 1, 2, 5}) {
        SetModelCulling(ObjectModels[index].model, true);
        SetModelDepthBuffer(ObjectModels[index].model, true);
    }
}

bool StartField(FieldBackground& f) {
    try {
        // Assigned once the new list exists: if the allocation throws, f.segments keeps its old
        // value and neither the camera nor the models have been touched.
        f.segments = std::make_unique<TaskList>(kFieldSegmentCapacity, NodeSizeFor<BackBase>());
    } catch (const std::bad_alloc&) {
        return false;
    }
    StartCamera(f);
    PrepareModels();
    return true;
}

}  // namespace

bool SetupField(FieldBackground& f, int stage, bool first) {
    // A base switch keeps the segment list, script and object map already in f, so it relies on an
    // earlier first call having filled them.
    if (!first) return SetupFieldBase(f);
    CameraScriptResult script;
    ObjectMapResult map;
    const int entry = stage - 1;
    // Both entries are parsed into locals, and the map is not read when the script fails, so a bad
    // entry leaves f as it was. Stages count from 1 and entries from 0: stage 3 reads entry 2.
    const bool read = ParsePackEntry(kPackCamera, entry,
                                     [&](const uint8_t* bytes, uint32_t size) {
                                         script = ReadCameraScript({bytes, size});
                                         return script.ok;
                                     }) &&
                      ParsePackEntry(kPackObjMap, entry, [&](const uint8_t* bytes, uint32_t size) {
                          map = ReadObjectMap({bytes, size});
                          return map.ok;
                      });
    if (!read) return false;
    return SetupFieldFromData(f, std::move(script.commands), std::move(map.records));
}

bool SetupFieldFromData(FieldBackground& f, std::vector<CameraCommand> script, std::vector<ObjectMapRecord> map) {
    if (!StartField(f)) return false;
    f.script = std::move(script);
    f.objectMap = std::move(map);
    // An empty script has no command 0 to point at, so its position is -1, the value ReleaseField
    // also leaves.
    f.scriptPos = f.script.empty() ? -1 : 0;
    return SetupFieldBase(f);
}

bool SetupFieldBase(FieldBackground& f) {
    ApplyInstant(f);
    const FieldBase* base = FindFieldBase(f.baseId);
    // The null test comes first because the second half dereferences base.
    if (base == nullptr || !FieldBaseModel(*base, &f.baseModel, &f.segmentLength, &f.segmentScale)) {
        f.baseModel = -1;  // no ground, and so no rows, until a base that has one
        return false;
    }
    f.segmentX = base->x;
    f.segmentY = base->y;
    // Cleared first so that a base without a dome does not keep the previous base's backdrop.
    f.hasBackdrop = false;
    if (base->dome && !BuildBackdrop(f, *base->dome)) return false;
    f.objectsCreated = true;
    InitialFill(f);
    return true;
}

void ReleaseField(FieldBackground& f) {
    if (f.segments) {
        // The tasks are destroyed while their list still exists.
        f.segments->DestroyAll();
        f.segments.reset();
    }
    for (FieldObject& o : f.objects) o = FieldObject{};
    f.objectsCreated = false;
    f.hasBackdrop = false;
    f.script.clear();
    f.script.shrink_to_fit();
    f.objectMap.clear();
    f.objectMap.shrink_to_fit();
    f.scriptPos = -1;
}
