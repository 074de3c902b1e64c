// Sollvane's second spell card, harder variant (difficulty 3..5, so L3..L6):
// curtains of beams from the top edge, turning circles and an aimed spray,
// while she walks toward the ship's side.
#include <algorithm>

#include "bosses/framework/boss_patterns.h"
#include "bosses/sollvane1/boss_sollvane1.h"
#include "bosses/sollvane1/spells/beam_card.h"
#include "effects/barrier.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "objects/beams/plaser.h"

namespace {

constexpr int kHardLevels = 4;
// A cycle must outlast its latest event, the circle wave at t = 210 on the upper two entries, or
// that event would never come up.
constexpr int32_t kCurtainCycle[kHardLevels] = {360, 340, 320, 300};
constexpr int32_t kCurtainBeams[kHardLevels] = {2, 2, 3, 3};
constexpr float kCurtainOffset[kHardLevels] = {120.0f, 120.0f, 100.0f, 100.0f};
constexpr float kCurtainSpacing[kHardLevels] = {60.0f, 60.0f, 50.0f, 50.0f};
constexpr float kCurtainSpeed[kHardLevels] = {16.0f, 16.0f, 20.0f, 24.0f};
constexpr int32_t kCurtainEmitters[kHardLevels] = {3, 4, 4, 5};
constexpr float kCurtainEmitterSpeed[kHardLevels] = {2.0f, 2.2f, 2.3f, 2.5f};
constexpr float kCurtainEmitterSpread[kHardLevels] = {0.6f, 0.75f, 0.8f, 0.9f};
constexpr int32_t kCircleWaves[kHardLevels] = {2, 2, 3, 3};
constexpr int32_t kCircleWaveSpacing[kHardLevels] = {30, 30, 20, 20};
constexpr float kCircleTurnSpread[kHardLevels] = {0.3f, 0.3f, 0.2f, 0.2f};
constexpr int32_t kCircleCount[kHardLevels] = {45, 60, 75, 90};
constexpr float kCircleLaunch[kHardLevels] = {2.0f, 2.2f, 2.5f, 3.0f};
constexpr float kCircleRadius[kHardLevels] = {80.0f, 90.0f, 100.0f, 110.0f};

constexpr int32_t kCurtainLife = 180;

}  // namespace

void Boss_Sollvane1::CurtainsAndCircles() {
    if (attackFrames <= 1) LayWaypointRow(*this, 5, 50.0f, 80.0f, 30.0f, 70.0f, 10.0f);
    WalkTowardShip(*this, 4, 60, 90);
    const int32_t level = EffectiveLevel();
    // Levels 3 to 6 become indices 0 to 3; the clamp keeps any other level inside the tables.
    const int32_t l = std::clamp(level - 3, 0, kHardLevels - 1);
    // The cycle length is looked up anew each frame, so a change of level can make t jump. When
    // the gauge fills, DrivePhase zeroes attackFrames, which starts the cycle over.
    const int32_t t = attackFrames % kCurtainCycle[l];
    auto beamX = [&](float s, int32_t m) {
        // m counts outwards from the middle: at l = 0 the beams stand at x = 90 and 30 on the
        // left, 330 and 390 on the right.
        return 210.0f + s * (kCurtainOffset[l] + kCurtainSpacing[l] * static_cast<float>(m));
    };

    if (t == 1) {
        for (float s : {-1.0f, 1.0f})
            for (int32_t m = 0; m < kCurtainBeams[l]; ++m)
                FixedBeam(beamX(s, m), 20.0f, 0.0f, kCurtainLife, kBeamWarmUp, kCurtainSpeed[l], kBeamStreamFree, 0);
    }
    // The beams laid at t = 1 are spent by now, and bullets take over in the same columns at the
    // same speed. Both steps use beamX so that the places match.
    if (t == kCurtainLife) {
        for (float s : {-1.0f, 1.0f})
            for (int32_t m = 0; m < kCurtainBeams[l]; ++m) {
                const float bx = beamX(s, m);
                for (int32_t r = 0; r < 3; ++r) {
                    // The three rows start at y = 8, 14 and 20, the outer two as single bullets
                    // and the middle one as a head with its emitters.
                    const float by = 6.0f * static_cast<float>(r - 2) + 20.0f;
                    if (r != 1) {
                        FireShot(BulletAlong(bx, by, kCurtainSpeed[l], 0.0f, 231, 0, 4));
                        continue;
                    }
                    for (int32_t j = 0; j < kCurtainEmitters[l]; ++j) {
                        // Only j = 0 is a visible head, so a table entry of 3 means two emitters.
                        // The fields set below give the scattered bullets their speed, spread,
                        // interval and graphic.
                        EShotDesc d = BulletAlong(bx, by, kCurtainSpeed[l], 0.0f, j == 0 ? 235 : 1, j == 0 ? 0 : 33,
                                                  j == 0 ? 6 : 5);
                        d.p1 = kCurtainEmitterSpeed[l];
                        d.p2 = kCurtainEmitterSpread[l];
                        d.p3 = 0.03f;
                        d.k1 = 2;
                        d.k2 = 231;
                        FireShot(d);
                    }
                }
            }
    }
    const int32_t waves = kCircleWaves[l];
    for (int32_t v = 0; v < waves; ++v) {
        // At l = 0 the waves leave at t = 170 and 200, at l = 2 at 170, 190 and 210, so they
        // overlap the release of the spent light.
        if (t != 170 + kCircleWaveSpacing[l] * v) continue;
        for (float s : {-1.0f, 1.0f}) {
            // The two circles of a wave turn opposite ways.
            const float turn =
                s * ((static_cast<float>(v) - static_cast<float>(waves - 1) / 2.0f) * kCircleTurnSpread[l] + 1.570795f);
            const int32_t count = kCircleCount[l];
            for (int32_t i = 0; i < count; ++i) {
                EShotDesc d = BulletAlong(x, y, 0.0f, 0.0f, 202, 26, 1);
                // Both circles start from her position; the 0.02 * s sets them 0.04 radians apart
                // so their bullets do not share the same angles.
                d.p1 = 6.28318f * static_cast<float>(i) / static_cast<float>(count) + 0.02f * s;
                // About a quarter turn, varied by wave: at l = 0 the first gets 1.42 radians and
                // the second 1.72, negated for the other circle.
                d.p2 = turn;
                d.p3 = kCircleLaunch[l];
                d.k1 = static_cast<int32_t>(kCircleRadius[l]);
                d.k2 = 60;
                FireShot(d);
            }
        }
    }
    for (int32_t q = 0; q < 10; ++q) {
        // Ten fans at t = 20, 23 and so on to 47, each aimed afresh. Speed climbs from 1.0 to 5.5,
        // so later fans close up on the earlier ones.
        if (t != 20 + 3 * q) continue;
        const float a = AimAngleFrom(x, y);
        const int32_t n = level >= 5 ? 5 : 3;
        // Uses the level itself, not the table index: the gap narrows from 0.6 at level 3 to 0.3
        // at level 6, while level 5 and up fire five bullets instead of three.
        const float spacing = 0.6f - 0.1f * static_cast<float>(level - 3);
        for (int32_t i = 0; i < n; ++i)
            FireShot(BulletAlong(x, y, 0.5f * static_cast<float>(q) + 1.0f,
                                 a + (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * spacing, 302, 0, 1));
    }
    // CarryRings leaves this phase alone, so the ring is kept up here, and only on frames when the
    // patterns run.
    barrier = KeepBarrier(barrier, *this, kRingRed, kRingRadius);
}
