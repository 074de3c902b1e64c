// Rows of ground and scenery: the fill at set-up, new rows ahead as the
// ground scrolls, segments and objects leaving behind the camera, and the
// scenery kept sorted far to near for drawing.
#include <cmath>
#include <utility>

#include "app/assets/model_table.h"
#include "effects/field_background.h"
#include "kit/kit.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr float kRowStart = -500.0f;   // the first row's depth, and where segments leave
constexpr float kObjectLeaves = -50.0f;  // scenery this far behind the camera goes

// a must be drawn before b: it is farther by at least one unit.
bool Farther(float a, float b) { return TruncToInt(a - b) > 0; }

// The object in slot `index` moves toward the front past every object it is
// farther away than.
void MoveForward(FieldBackground& f, int index) {
    const float d = ObjectDistance(f, f.objects[index]);
    while (index > 0 && Farther(d, ObjectDistance(f, f.objects[index - 1]))) {
        std::swap(f.objects[index], f.objects[index - 1]);
        --index;
    }
}

void PlaceObject(FieldBackground& f, const ObjectMapRecord& r, float rowStart) {
    const ObjectModelRecord& e = ObjectModels[r.objectModel - 1];
    FieldObject o;
    o.model = e.model;
    o.kind = e.kind;
    o.flag = static_cast<uint8_t>(e.flag);
    o.rotY = e.rotY;
    o.rotX = e.rotX;
    o.rotZ = e.rotZ;
    o.x = r.x;
    o.y = r.y;
    o.z = rowStart + r.z;
    o.scale = r.scale;
    const float s = r.spread;
    // The random numbers are drawn in this order: replays depend on it.
    switch (e.jitterMode) {
        case 1: o.x += s * RandomSigned(); break;
        case 2: o.y += s * RandomSigned(); break;
        case 3: o.z += s * RandomSigned(); break;
        case 5: {
            const float radius = s * static_cast<float>(Random(100)) / 100.0f;
            const float a = RandomSigned() * kFieldPi;
            o.x += radius * SinF(a);
            o.z += radius * CosF(a);
            break;
        }
        case 6: {
            const float radius = s * static_cast<float>(Random(100)) / 100.0f;
            const float a = RandomSigned() * kFieldPi;
            const float b = RandomSigned() * 1.570795f;
            o.y += radius * CosF(b);
            o.x += radius * SinF(b) * SinF(a);
            o.z += radius * SinF(b) * CosF(a);
            break;
        }
        case 10: o.rotY += s * RandomSigned(); break;
        case 11: o.scale = r.scale + s * RandomSigned(); break;
        default: break;
    }
    o.active = 1;
    for (int i = 0; i < kFieldObjectSlots; ++i)
        if (!f.objects[i].active) {
            f.objects[i] = o;
            MoveForward(f, i);
            return;
        }
    // All slots taken: the object is dropped.
}

const BackBase* NewestSegment(FieldBackground& f) {
    if (!f.segments || f.segments->Empty()) return nullptr;
    return static_cast<const BackBase*>(f.segments->Sentinel()->prev);
}

bool PlacesInRow(const FieldBackground& f, const ObjectMapRecord& r) {
    const bool ownBase = r.baseId == f.baseId || (f.eventRow != 0 && r.baseId == f.baseId + 100);
    return ownBase && r.objectModel >= 1 && r.objectModel <= kObjectModelCount;
}

// Insertion sort, far to near: the array is nearly sorted every frame, and it
// allocates nothing. Free slots (distance 0) never move forward, so the free
// slots after the last object are left alone. The order stays part of the
// update, not of drawing: it decides which object waits a frame when one
// leaves (StepObjects), so the picture must not depend on which frames were
// drawn.
// Most comparisons are settled by the squared distances: an object whose
// square is not larger is not farther (the root keeps the order of its
// argument), so the roots are taken only for the pairs that may swap.
void SortObjects(FieldBackground& f) {
    int used = kFieldObjectSlots;
    while (used > 0 && !f.objects[used - 1].active) --used;
    float square[kFieldObjectSlots], distance[kFieldObjectSlots];
    for (int i = 0; i < used; ++i) {
        square[i] = SquaredObjectDistance(f, f.objects[i]);
        distance[i] = -1.0f;  // not taken yet
    }
    auto root = [&](int i) {
        if (distance[i] < 0.0f) distance[i] = std::sqrt(square[i]);
        return distance[i];
    };
    for (int i = 1; i < used; ++i) {
        int j = i;
        while (j > 0 && square[j] > square[j - 1] && Farther(root(j), root(j - 1))) {
            std::swap(f.objects[j], f.objects[j - 1]);
            std::swap(square[j], square[j - 1]);
            std::swap(distance[j], distance[j - 1]);
            --j;
        }
    }
}

}  // namespace

float SquaredObjectDistance(const FieldBackground& f, const FieldObject& o) {
    if (!o.active) return 0.0f;
    const float dx = o.x - f.camX;
    return o.z * o.z + dx * dx;
}

float ObjectDistance(const FieldBackground& f, const FieldObject& o) { return std::sqrt(SquaredObjectDistance(f, o)); }

int ActiveObjectCount(const FieldBackground& f) {
    int n = 0;
    for (const FieldObject& o : f.objects) n += o.active ? 1 : 0;
    return n;
}

void InitialFill(FieldBackground& f) {
    const float length = f.segmentLength;
    f.rowZ = kRowStart - length;
    float b = kRowStart;
    while (b <= f.farZ + 50.0f + length) {
        SpawnRow(f, true);
        b += length;
    }
    // The next row starts where the filled ones end.
    f.rowZ = b - length;
}

void SpawnRow(FieldBackground& f, bool initial) {
    const float length = f.segmentLength;
    // A new row starts where the newest one ends, so the ground never shows a
    // gap or a doubled strip. rowZ alone would drift from the rows: it moves
    // before a batch changes the speed and the rows after, and it has
    // already moved this frame while the rows have not.
    const BackBase* newest = NewestSegment(f);
    const float rowStart = newest ? newest->z + length : f.rowZ + length + (initial ? 0.0f : f.speed);
    BackBase* segment = nullptr;
    if (f.baseModel != -1 && f.segments)
        segment = Spawn<BackBase>(*f.segments, f.baseModel, rowStart, length, f.segmentScale, f.segmentX,
                                  f.segmentY, static_cast<int32_t>(f.baseId));
    if (segment == nullptr) {
        f.rowZ += length;
        return;
    }
    if (f.objectsCreated)
        for (const ObjectMapRecord& r : f.objectMap)
            if (PlacesInRow(f, r)) PlaceObject(f, r, rowStart);
    f.rowZ += length;
    f.eventRow = 0;
}

void StepSegments(FieldBackground& f) {
    if (!f.segments) return;
    const float speed = f.speed;
    f.segments->ForEach([speed](Task& t) {
        BackBase& s = static_cast<BackBase&>(t);
        s.z -= speed;
        if (s.z + s.length < kRowStart) s.Destroy(1);
    });
}

void StepObjects(FieldBackground& f) {
    for (int i = 0; i < kFieldObjectSlots; ++i) {
        FieldObject& o = f.objects[i];
        if (!o.active) continue;
        o.z -= f.speed;
        if (o.kind == 2 || o.kind == 12) o.rotY = f.yaw;  // billboards face the camera
        if (o.z < kObjectLeaves) {
            // The freed slot goes behind the active objects; the object that
            // moves into this slot waits until the next frame.
            o = FieldObject{};
            for (int k = i; k + 1 < kFieldObjectSlots && f.objects[k + 1].active; ++k)
                std::swap(f.objects[k], f.objects[k + 1]);
        }
    }
    SortObjects(f);
}

void StepField(FieldBackground& f, uint8_t& cameraHold) {
    AdvanceCamera(f, cameraHold);
    StepSegments(f);
    StepObjects(f);
}
