// The camera script: the commands that act at once, the timed batches that
// move a quantity a little every frame, holds, stops and base switches.
#include "effects/field_background.h"

namespace {

constexpr int kMaxRowsPerFrame = 4 * kFieldSegmentCapacity;

struct QuantityCode {
    int32_t code;
    FieldQuantity quantity;
    bool angle;  // given in degrees, kept in radians
};
constexpr QuantityCode kQuantityCodes[] = {
    {kCameraX, kQuantityCamX, false},          {kCameraY, kQuantityCamY, false},
    {kCameraSpeed, kQuantitySpeed, false},     {kCameraYaw, kQuantityYaw, true},
    {kCameraPitch, kQuantityPitch, true},      {kCameraRoll, kQuantityRoll, true},
    {kCameraFogRed, kQuantityFogR, false},     {kCameraFogGreen, kQuantityFogG, false},
    {kCameraFogBlue, kQuantityFogB, false},    {kCameraBrightness, kQuantityBrightness, false},
    {kCameraFogStart, kQuantityFogStart, false}, {kCameraFogEnd, kQuantityFogEnd, false},
};

const QuantityCode* FindCode(int32_t code) {
    for (const QuantityCode& q : kQuantityCodes)
        if (q.code == code) return &q;
    return nullptr;
}

float& QuantityOf(FieldBackground& f, FieldQuantity q) {
    switch (q) {
        case kQuantitySpeed: return f.speed;
        case kQuantityCamX: return f.camX;
        case kQuantityCamY: return f.camY;
        case kQuantityFogStart: return f.fogStart;
        case kQuantityFogEnd: return f.fogEnd;
        case kQuantityFogR: return f.fogR;
        case kQuantityFogG: return f.fogG;
        case kQuantityFogB: return f.fogB;
        case kQuantityYaw: return f.yaw;
        case kQuantityPitch: return f.pitch;
        case kQuantityRoll: return f.roll;
        default: return f.brightness;
    }
}

float Radians(float degrees) { return degrees * kFieldPi / 180.0f; }

void AdvanceScript(FieldBackground& f) {
    f.scriptPos += 1;
    if (f.scriptPos >= static_cast<int32_t>(f.script.size())) f.scriptPos = -1;
}

bool ScriptLeft(const FieldBackground& f) {
    return f.scriptPos >= 0 && f.scriptPos < static_cast<int32_t>(f.script.size());
}

// Rebuilds the whole field on the new base; the switch's own set-up block
// (up to its stop command) acts at once. A failed set-up leaves no ground.
void SwitchBase(FieldBackground& f, const CameraCommand& c) {
    if (f.segments) f.segments->DestroyAll();
    for (FieldObject& o : f.objects) o = FieldObject{};
    f.objectsCreated = false;
    f.hasBackdrop = false;
    f.baseId = static_cast<uint16_t>(c.frames & 0xFFFF);
    f.travelled = 0;
    SetupFieldBase(f);
}

}  // namespace

void ApplyInstant(FieldBackground& f) {
    while (ScriptLeft(f)) {
        const CameraCommand& c = f.script[static_cast<size_t>(f.scriptPos)];
        if (const QuantityCode* q = FindCode(c.code)) {
            QuantityOf(f, q->quantity) = q->angle ? Radians(c.value) : c.value;
        } else if (c.code == kCameraBase) {
            f.baseId = static_cast<uint16_t>(c.frames & 0xFFFF);
        } else if (c.code == kCameraStop) {
            AdvanceScript(f);
            return;
        }
        AdvanceScript(f);
    }
    f.scriptPos = -1;
}

void NextBatch(FieldBackground& f, uint8_t& cameraHold) {
    for (;;) {
        f.framesLeft = 0;
        for (float& d : f.deltas) d = 0.0f;
        bool switched = false;
        while (ScriptLeft(f)) {
            const CameraCommand& c = f.script[static_cast<size_t>(f.scriptPos)];
            if (f.framesLeft == 0) {
                if (c.code == kCameraBase) {
                    SwitchBase(f, c);
                    switched = true;
                    break;
                }
                // A batch begins at the first command with a duration.
                if (c.frames == 0) {
                    AdvanceScript(f);
                    continue;
                }
                f.framesLeft = c.frames;
            } else if (c.frames != 0 || c.code == kCameraBase) {
                return;  // the next batch's first command
            }
            if (c.code == kCameraHold) {
                f.framesLeft = kCameraHeld;
                cameraHold = 1;
                AdvanceScript(f);
                return;
            }
            if (c.code == kCameraStop) {
                f.framesLeft = kCameraStopped;
                AdvanceScript(f);
                return;
            }
            if (const QuantityCode* q = FindCode(c.code)) {
                const float current = QuantityOf(f, q->quantity);
                float d = c.value;
                if (c.absolute != 0) d = c.value - (q->angle ? current * 180.0f / kFieldPi : current);
                const float perFrame = d / static_cast<float>(f.framesLeft);
                f.deltas[q->quantity] = q->angle ? perFrame * kFieldPi / 180.0f : perFrame;
            }
            AdvanceScript(f);
        }
        if (!switched) return;
    }
}

void AdvanceCamera(FieldBackground& f, uint8_t& cameraHold) {
    f.travelled += f.speed;
    f.rowZ -= f.speed;
    if (f.framesLeft == kCameraHeld && cameraHold == 0) f.framesLeft = 0;
    // Scrolling never waits for the script: rows come as long as the ground
    // moves. A speed far beyond anything a row can follow (damaged data) must
    // not keep the frame spawning: the rows catch up with the draw distance.
    int rows = 0;
    while (f.segmentLength > 0.0f && f.rowZ < f.farZ + 50.0f) {
        if (++rows > kMaxRowsPerFrame) {
            f.rowZ = f.farZ + 50.0f;
            break;
        }
        SpawnRow(f, false);
    }
    if (f.framesLeft == kCameraStopped || f.framesLeft == kCameraHeld) return;
    if (f.framesLeft < 1) {
        NextBatch(f, cameraHold);
        return;
    }
    f.framesLeft -= 1;
    for (int q = 0; q < kQuantityCount; ++q) QuantityOf(f, static_cast<FieldQuantity>(q)) += f.deltas[q];
}
