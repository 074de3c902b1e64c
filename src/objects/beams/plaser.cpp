/*
 * Moves, shapes and retires the pieces that make up a laser beam. While attached, a piece takes
 * its angle and line from the generator in Update and is pushed outward by its speed; Shape then
 * sets width, brightness and the hit bit from the generator's timers. Generator and newest piece
 * point at each other, so both Destroy and the detach step in Update clear that link before one of
 * them goes. A piece left alone flies on with its own cached direction, except in mode 4, which
 * CheckAlive ends.
 */
#include "objects/beams/plaser.h"

#include <algorithm>
#include <cstring>

#include "app/scene.h"
#include "objects/tasks/field_bounds.h"
#include "objects/tasks/game_math.h"
#include "objects/beams/plaser_generator.h"
#include "objects/tasks/task_list.h"
#include "stage/scene_stage.h"

namespace {

constexpr BeamFamily kFamilies[2] = {
    {12.0f, 16.0f, 72.0f, 6.0f},
    {18.0f, 30.0f, 108.0f, 12.0f},
};

}  // namespace

BeamDirection::BeamDirection(float a) : angle(a), sin(SinF(a)), cos(CosF(a)) {}

// Bit 2 picks the family: types 0 to 3 use the first, 4 to 7 the second. The mask keeps larger
// values inside the table, so 8 wraps to the first.
const BeamFamily& BeamFamilyOf(int32_t beamType) { return kFamilies[(beamType >> 2) & 1]; }

int BeamColour(int32_t beamType) { return beamType & 3; }

TaskList* BeamList() {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return nullptr;
    return &CurrentStage->lists[kListBeam];
}

PLaser::PLaser(TaskList& list, int32_t beamType_, PLaserGenerator* generator_, int32_t segmentMode_,
               float x_, float y_, float speed_, float angle_, uint8_t grazedPreset,
               const uint8_t* layers_)
    : Attack(list, x_, y_, 0.0f, 0.0f),
      generator(generator_),
      segmentMode(segmentMode_),
      beamType(beamType_),
      angle(angle_),
      speed(speed_),
      widthScale(1.0f),
      brightness(1.0f),
      baseSpeed(0.0f),
      ageOffset(0),
      direction_(angle_) {
    noHit = kBeamNewestSegment;
    colourA = BeamColour(beamType) == 0 ? 1 : 0;
    colourB = BeamColour(beamType) == 1 ? 1 : 0;
    grazed = grazedPreset;
    holdFrames = 0;
    std::memcpy(layers, layers_, sizeof layers);
    if (segmentMode == kBeamWhip) {
        // A whip's piece sets off at a tenth of the generator's speed.
        baseSpeed = speed_;
        speed = 0.1f * speed_;
    }
    vx = direction_.sin * speed;
    vy = direction_.cos * speed;
}

void PLaser::Destroy(int release) {
    // Cleared before the base class ends the piece; otherwise LaySegments would measure the next
    // offset from a piece that is gone.
    if (alive && generator != nullptr && generator->lastSegment == this) generator->lastSegment = nullptr;
    Attack::Destroy(release);
}

void PLaser::Update() {
    // With a length of 30 the counter reads 30 for one step only, the last in which the generator
    // pointer may be followed.
    if (generator != nullptr && generator->shutdownCounter == generator->shutdownLength) {
        // The generator goes in its next step: let go of it now, and from
        // here on behave as an ordinary bullet.
        noHit &= static_cast<uint8_t>(~kBeamNewestSegment);
        if (generator->lastSegment == this) generator->lastSegment = nullptr;
        generator = nullptr;
    }
    float d = 0.0f;
    if (generator != nullptr) {
        angle = generator->angle;
        d = Distance(generator->x, generator->y, x, y);
    }
    if (segmentMode == kBeamWhip) {
        // ageOffset is set after construction, so the starting speed is worked out again here.
        // With baseSpeed 10 and ageOffset 20 it is 4, then 4.15 after the line below; at ageOffset
        // 60 it is the full 10 and stays there.
        if (count == 0) speed = (static_cast<float>(ageOffset) * 0.015f + 0.1f) * baseSpeed;
        if (ageOffset + count < 59) speed += 0.015f * baseSpeed;
    }
    BeamDirection& direction = generator != nullptr ? generator->direction : direction_;
    direction.Follow(angle);
    const float s = direction.sin, c = direction.cos;
    if (generator != nullptr) {
        // Onto the generator's current line, speed farther out: a turning
        // generator swings the whole beam.
        const float reach = d + speed;
        // The velocity is the gap to the target point, not a plain heading. With the source at
        // (100, 100), the piece at (100, 150), speed 10 and the line now along positive x, the
        // target is (160, 100), giving vx 60 and vy -50.
        vx = generator->x + s * reach - x;
        vy = generator->y + c * reach - y;
    } else if (segmentMode == kBeamStream) {
        vx = vy = 0.0f;  // CheckAlive removes it
    } else {
        vx = s * speed;
        vy = c * speed;
    }
    Shape(d);
}

// Width, brightness and whether it can hit, from the mode, the distance d
// from the source and the generator's warm-up or shutdown.
void PLaser::Shape(float d) {
    widthScale = brightness = 1.0f;
    if (segmentMode == kBeamStream) {
        // Widens away from its source.
        const float v = 0.8f + d * 1.2f / 750.0f;
        // Width runs from 0.8 at the source through 1.0 at 125 pixels to 2.0 at 750; brightness
        // stops rising at 1.
        widthScale = v;
        brightness = std::min(v, 1.0f);
    }
    if (segmentMode == kBeamWhip) {
        noHit &= static_cast<uint8_t>(~kAttackNoHit);
        return;
    }
    if (generator == nullptr) return;
    const uint16_t w = generator->warmUp;
    if (w > kBeamGuideWarmUp) {
        noHit |= kAttackNoHit;
        widthScale *= 0.1f;
    } else if (w >= 1) {
        // Hits begin in the last five warm-up steps, when the width is already at least 25/30 of
        // full. At w = 15 it is half.
        if (w < 6) noHit &= static_cast<uint8_t>(~kAttackNoHit);
        widthScale = std::max(static_cast<float>(30 - w) * widthScale / 30.0f, 0.1f);
    } else if (generator->shutdownCounter == 0) {
        noHit &= static_cast<uint8_t>(~kAttackNoHit);
    } else {
        const float f = static_cast<float>(generator->shutdownCounter) /
                        static_cast<float>(generator->shutdownLength);
        widthScale *= 1.0f - f;
        brightness *= 1.0f - f;
        // For a length of 30, hits stop from counter 7 on; up to 6 the bit is left as it was.
        if (f > 0.2f) noHit |= kAttackNoHit;
    }
}

bool PLaser::CheckAlive() {
    if (!InBounds(*this)) return false;
    if (segmentMode == kBeamStream &&
        (generator == nullptr || generator->shutdownCounter == generator->shutdownLength))
        return false;
    return true;
}

double PLaser::HitRadius() { return BeamFamilyOf(beamType).radius * widthScale; }
