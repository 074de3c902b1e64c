// Sollvane's three spell cards. The first two read their tables by effective
// level (the second card's variant goes by difficulty); the third reads them
// by difficulty and adds bullets while the boss is powered.
#include <algorithm>

#include "app/play_state.h"
#include "bosses/framework/boss_patterns.h"
#include "bosses/sollvane1/boss_sollvane1.h"
#include "effects/barrier.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "objects/beams/plaser.h"

namespace {

constexpr int kLevels = kLastEffectiveLevel + 1;

// Card 0: arrowheads at the ship from each stop, a ring with the third, and
// a flower when she is back in the middle.
constexpr int32_t kArrowRows[kLevels] = {5, 5, 6, 7, 8, 9, 9};
constexpr float kArrowInner[kLevels] = {5.5f, 5.5f, 5.5f, 1.75f, 2.25f, 2.75f, 2.25f};
constexpr float kArrowNarrow[kLevels] = {0.3f, 0.3f, 0.4f, 0.4f, 0.45f, 0.45f, 0.5f};
constexpr float kArrowSpeed[kLevels] = {5.0f, 5.5f, 5.75f, 6.0f, 6.2f, 6.5f, 6.7f};
constexpr float kArrowSlow[kLevels] = {0.1f, 0.1f, 0.1f, 0.12f, 0.16f, 0.2f, 0.24f};
constexpr float kArrowSpread[kLevels] = {0.09f, 0.09f, 0.1f, 0.1f, 0.1f, 0.115f, 0.13f};
constexpr int32_t kRingLayers[kLevels] = {1, 1, 1, 1, 2, 2, 3};
constexpr int32_t kRingCount[kLevels] = {6, 12, 30, 40, 40, 50, 40};
constexpr float kRingSpeed[kLevels] = {4.0f, 4.5f, 4.8f, 5.0f, 5.2f, 5.4f, 5.6f};
constexpr float kRingLayerSlow[kLevels] = {0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.8f};
constexpr float kRingLayerTwist[kLevels] = {0.0f, 0.0f, 0.0f, 0.0f, 0.03f, 0.05f, 0.08f};
constexpr int32_t kBursts[kLevels] = {2, 2, 2, 3, 3, 3, 3};
constexpr int32_t kBurstSpacing[kLevels] = {5, 5, 5, 4, 4, 4, 4};
constexpr int32_t kArms[kLevels] = {10, 10, 10, 10, 8, 8, 8};
constexpr int32_t kPetals[kLevels] = {10, 12, 14, 16, 18, 20, 22};
constexpr float kPetalTwist[kLevels] = {1.0f, 1.1f, 1.2f, 1.3f, 1.35f, 1.4f, 1.5f};
constexpr float kFlowerSpeed[kLevels] = {1.5f, 1.55f, 1.6f, 1.65f, 1.7f, 1.75f, 1.8f};
constexpr float kBurstSlow[kLevels] = {0.2f, 0.22f, 0.25f, 0.14f, 0.15f, 0.16f, 0.18f};
constexpr float kPetalSlow[kLevels] = {0.09f, 0.08f, 0.07f, 0.06f, 0.055f, 0.05f, 0.045f};
constexpr int32_t kOddPetal[kLevels] = {1, 1, 20, 8, 8, 7, 6};

constexpr uint16_t kArrowColoured = 252, kArrowPlain = 254, kRingBullet = 108, kPetal = 201, kOddPetalBullet = 204;
constexpr uint8_t kOddPetalLayers[4] = {9, 0, 0, 0};

// Card 1, easier variant (difficulty 0..2, so L0..L3): beams to both sides of
// the ship whose spent light scatters, and bent stars.
constexpr int kEasyLevels = 4;
constexpr int32_t kSideBeams[kEasyLevels] = {1, 1, 2, 2};
constexpr float kSideBeamSpacing[kEasyLevels] = {0.0f, 0.0f, 0.25f, 0.3f};
constexpr float kSideOpening[kEasyLevels] = {1.1f, 1.0f, 1.2f, 1.2f};
constexpr int32_t kSideBeamLife[kEasyLevels] = {200, 180, 180, 180};
constexpr float kSideBeamSpeed[kEasyLevels] = {10.0f, 13.0f, 16.0f, 16.0f};
constexpr int32_t kSideEmitters[kEasyLevels] = {2, 3, 3, 3};
constexpr float kSideEmitterSpeed[kEasyLevels] = {1.0f, 1.2f, 1.4f, 1.6f};
constexpr float kSideEmitterSpread[kEasyLevels] = {0.0f, 0.0f, 0.1f, 0.2f};
constexpr int32_t kSideEmitterInterval[kEasyLevels] = {3, 3, 2, 2};
constexpr int32_t kStarPeriod[kEasyLevels] = {110, 100, 88, 80};
constexpr int32_t kStarArms[kEasyLevels] = {5, 5, 6, 6};
constexpr int32_t kStarRows[kEasyLevels] = {4, 5, 7, 8};
constexpr int32_t kStarColumns[kEasyLevels] = {1, 2, 2, 2};
constexpr float kStarBend[kEasyLevels] = {0.045f, 0.05f, 0.055f, 0.055f};
constexpr float kStarSpeed[kEasyLevels] = {3.0f, 2.3f, 2.2f, 2.1f};
constexpr float kStarRowStep[kEasyLevels] = {0.5f, 0.65f, 0.4f, 0.4f};

// Card 1, harder variant (difficulty 3..5, so L3..L6): curtains of beams from
// the top edge, turning circles and an aimed spray.
constexpr int kHardLevels = 4;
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

constexpr int32_t kCurtainLife = 180, kBeamWarmUp = 80;
constexpr float kRingRadius = 54.0f;

// Card 2, by difficulty D0..D5: two great rings closing in on (210, 360).
constexpr int kDifficulties = 6;
constexpr int32_t kRingsStart[kDifficulties] = {140, 120, 100, 90, 85, 82};
constexpr int32_t kRing1Period[kDifficulties] = {9, 9, 9, 8, 7, 6};
constexpr float kRing1Spin[kDifficulties] = {0.002f, 0.0032f, 0.004f, 0.0048f, 0.0064f, 0.0077f};
constexpr float kRing1Phase[kDifficulties] = {0.0f, 0.12f, 0.0f, 0.0f, 0.0f, 0.0f};
constexpr float kRing1Speed[kDifficulties] = {0.5f, 0.6f, 0.75f, 0.8f, 1.6f, 1.8f};
constexpr float kRing1Wobble[kDifficulties] = {30.0f, 22.0f, 20.0f, 20.0f, 30.0f, 30.0f};
constexpr int32_t kRing2Period[kDifficulties] = {9, 9, 8, 7, 7, 6};
constexpr int32_t kRing2Sources[kDifficulties] = {3, 3, 3, 3, 5, 5};
constexpr float kRing2Spin[kDifficulties] = {0.002f, 0.003f, 0.0035f, 0.004f, 0.0042f, 0.0051f};
constexpr float kRing2Speed[kDifficulties] = {0.5f, 0.6f, 0.75f, 1.0f, 1.0f, 1.2f};
constexpr float kRing2Wobble[kDifficulties] = {30.0f, 10.0f, 30.0f, 30.0f, 30.0f, 30.0f};

constexpr float kCentreX = 210.0f, kCentreY = 360.0f, kGreatRadius = 380.0f;
constexpr uint8_t kSmallRingLayers[4] = {2, 2, 1, 1};

// The volleys from the boss once she walks (pF > 360).
// Easy and Simple, by D + 2w.
constexpr int32_t kBurstPeriod[4] = {475, 240, 397, 173};
constexpr int32_t kBurstCount[4] = {60, 90, 60, 90};
constexpr float kBurstSpeed[4] = {0.6f, 1.2f, 0.9f, 1.6f};
// Hard and Overdrive, by h + 2w.
constexpr int32_t kTurnPeriod[4] = {81, 53, 30, 25};
constexpr int32_t kTurnRows[4] = {11, 13, 6, 7};
constexpr int32_t kTurnCount[4] = {5, 6, 7, 10};
constexpr float kTurnSpeed[4] = {1.8f, 2.4f, 2.5f, 3.1f};
// Normal and Lunatic, by h.
constexpr int32_t kSpiralPeriod[2] = {6, 5};
constexpr int32_t kSpiralCount[2] = {4, 8};
constexpr float kSpiralSpeed[2] = {2.5f, 3.4f};

constexpr int32_t kWalkStartFrame = 360;

}  // namespace

// --- Card 0 ----------------------------------------------------------------

void Boss_Sollvane1::DashAndArrowheads() {
    const int32_t i = CycleIndex(), f = CycleFrame();
    // Stops of 20 frames and dashes of 55, three times, alternating halves;
    // then back to the middle, and a rest while the flower opens.
    if (i == 0) {
        if (f % 75 < 20) vx = vy = 0.0f;
        if (f % 75 == 20) {
            side = !side;
            const int32_t e = Random(40);
            const float tx = side ? static_cast<float>(e + 80) : static_cast<float>(340 - e);
            const float ty = static_cast<float>(Random(20) + 80);
            MoveTo(55, tx, ty);
        }
    } else if (i == 1) {
        if (f == 20) MoveTo(55, 210.0f, 120.0f);
    } else if (i == 2) {
        vx = vy = 0.0f;
    }

    if (i == 0) {
        const int32_t m = f % 75;
        if (f > 20 && m < 20) Arrowhead(m, f / 75 == 2);
    } else if (i == 1 && f < 20) {
        Arrowhead(f, false);
    } else if (i == 2 && f < 20) {
        Flower(f);
    }
}

void Boss_Sollvane1::Arrowhead(int32_t g, bool narrowed) {
    const int32_t l = EffectiveLevel();
    if (g == 1) aimA = AimAngleFrom(x, y);
    for (int32_t n = 1; n <= kArrowRows[l]; ++n) {
        if (g != 2 * n) continue;
        // Row n has n bullets; the later rows are slower, so the rows build
        // the head, and the bullets deep inside it are plain.
        const float ctr = static_cast<float>(n - 1) / 2.0f;
        for (int32_t m = 0; m < n; ++m) {
            const float d = static_cast<float>(m) - ctr;
            const float h = ctr - std::abs(d);
            const uint16_t graphic = h < kArrowInner[l] ? kArrowColoured : kArrowPlain;
            const float w = narrowed ? kArrowNarrow[l] : 1.0f;
            FireShot(BulletAlong(x, y, kArrowSpeed[l] - kArrowSlow[l] * static_cast<float>(n - 1),
                                 aimA + w * kArrowSpread[l] * d, graphic, 0, 2));
        }
    }
    if (g == 8) {
        const float s = x > 210.0f ? 1.0f : -1.0f;
        const int32_t count = kRingCount[l];
        for (int32_t j = 0; j < kRingLayers[l]; ++j) {
            const float fj = static_cast<float>(j);
            for (int32_t k = 0; k < count; ++k)
                FireShot(BulletAlong(x, y, kRingSpeed[l] - kRingLayerSlow[l] * fj,
                                     aimA + 6.28318f * static_cast<float>(k) / static_cast<float>(count) +
                                         s * kRingLayerTwist[l] * fj,
                                     kRingBullet, 0, 0));
        }
    }
}

void Boss_Sollvane1::Flower(int32_t g) {
    const int32_t l = EffectiveLevel();
    const int32_t arms = kArms[l], petals = kPetals[l];
    for (int32_t q = 0; q < kBursts[l]; ++q) {
        if (g != kBurstSpacing[l] * q + 10) continue;
        for (int32_t j = 0; j < arms; ++j) {
            for (int32_t m = 0; m < petals; ++m) {
                const float phi = 6.28318f * (kPetalTwist[l] * static_cast<float>(m) + static_cast<float>(petals * j)) /
                                  static_cast<float>(petals * arms);
                // Alternate bursts run their petals' speeds the other way.
                const int32_t r = q % 2 == 0 ? petals - m : m;
                const float speed = kFlowerSpeed[l] - kBurstSlow[l] * static_cast<float>(q) -
                                    kPetalSlow[l] * static_cast<float>(r);
                const bool odd = m % kOddPetal[l] == 1;
                const EShotDesc d = BulletAlong(x + 30.0f * SinF(phi), y + 30.0f * CosF(phi), speed, phi,
                                                odd ? kOddPetalBullet : kPetal, 0, 2);
                FireShot(d, odd ? kOddPetalLayers : nullptr);
            }
        }
    }
}

// --- Card 1 ----------------------------------------------------------------

void Boss_Sollvane1::BeamsAndStars() {
    if (attackFrames <= 1) LayWaypointRow(*this, 5, 50.0f, 80.0f, 30.0f, 70.0f, 10.0f);
    WalkTowardShip(*this, 4, 60, 90);
    const int32_t af = attackFrames;
    const int32_t l = std::clamp(EffectiveLevel(), 0, kEasyLevels - 1);
    const float half = static_cast<float>(kSideBeams[l] - 1) / 2.0f;
    // The direction of beam m on side s, from the aim the beams were laid on.
    auto direction = [&](float s, int32_t m) {
        return (static_cast<float>(m) - half) * kSideBeamSpacing[l] + aimA + 0.5f * s * kSideOpening[l];
    };

    if (af % 360 == 1) {
        laserOriginX = x;
        laserOriginY = y;
        aimA = AimAngleFrom(x, y);
        for (float s : {-1.0f, 1.0f})
            for (int32_t m = 0; m < kSideBeams[l]; ++m) {
                const float phi = direction(s, m);
                FixedBeam(laserOriginX + 40.0f * SinF(phi), laserOriginY + 40.0f * CosF(phi), phi,
                          kSideBeamLife[l], kBeamWarmUp, kSideBeamSpeed[l], kBeamStreamFree, 1);
            }
    }
    if (af % 360 == kSideBeamLife[l]) {
        // Two groups a side whatever the number of beams: where there is
        // one beam, both go the same way.
        for (float s : {-1.0f, 1.0f})
            for (int32_t m = 0; m < 2; ++m) {
                const float phi = direction(s, m);
                const float px = laserOriginX + 40.0f * SinF(phi), py = laserOriginY + 40.0f * CosF(phi);
                for (int32_t r = 0; r < 3; ++r) {
                    if (r != 1) {
                        FireShot(BulletAlong(px, py, kSideBeamSpeed[l], phi, 232, 0, 4));
                        continue;
                    }
                    // A visible head and the invisible emitters that run along
                    // the spent beam scattering bullets.
                    for (int32_t j = 0; j < kSideEmitters[l]; ++j) {
                        EShotDesc d = BulletAlong(px, py, kSideBeamSpeed[l], phi, j == 0 ? 236 : 2, j == 0 ? 0 : 33,
                                                  j == 0 ? 0 : 5);
                        d.p1 = kSideEmitterSpeed[l];
                        d.p2 = kSideEmitterSpread[l];
                        d.p3 = 0.03f;
                        d.k1 = kSideEmitterInterval[l];
                        d.k2 = 232;
                        FireShot(d);
                    }
                }
            }
    }
    if (af % kStarPeriod[l] == 1) {
        const float aim = AimAngleFrom(x, y);
        const float e = phaseWork % 2 != 0 ? -1.0f : 1.0f;
        const int32_t arms = kStarArms[l], rows = kStarRows[l], columns = kStarColumns[l];
        for (int32_t i = 0; i < arms; ++i)
            for (int32_t j = 0; j < rows; ++j)
                for (int32_t k = 0; k < columns; ++k) {
                    const float dj = static_cast<float>(j) - static_cast<float>(rows - 1) / 2.0f;
                    const float dk = static_cast<float>(k) - static_cast<float>(columns - 1) / 2.0f;
                    const float th =
                        aim + 6.28318f * static_cast<float>(i) / static_cast<float>(arms) + e * kStarBend[l] * (dj + dk);
                    FireShot(BulletAlong(x + 25.0f * SinF(th), y + 25.0f * CosF(th),
                                         kStarSpeed[l] + kStarRowStep[l] * static_cast<float>(j) + 0.1f * dk, th, 301,
                                         0, 2));
                }
        phaseWork += 1;  // the next star bends the other way
    }
    // A ring that faded during the rest after a gauge fill is replaced, not
    // placed again: its node may already be free or hold another ring.
    barrier = KeepBarrier(barrier, *this, kRingBlue, kRingRadius);
}

void Boss_Sollvane1::CurtainsAndCircles() {
    if (attackFrames <= 1) LayWaypointRow(*this, 5, 50.0f, 80.0f, 30.0f, 70.0f, 10.0f);
    WalkTowardShip(*this, 4, 60, 90);
    const int32_t level = EffectiveLevel();
    const int32_t l = std::clamp(level - 3, 0, kHardLevels - 1);
    const int32_t t = attackFrames % kCurtainCycle[l];
    auto beamX = [&](float s, int32_t m) {
        return 210.0f + s * (kCurtainOffset[l] + kCurtainSpacing[l] * static_cast<float>(m));
    };

    if (t == 1) {
        for (float s : {-1.0f, 1.0f})
            for (int32_t m = 0; m < kCurtainBeams[l]; ++m)
                FixedBeam(beamX(s, m), 20.0f, 0.0f, kCurtainLife, kBeamWarmUp, kCurtainSpeed[l], kBeamStreamFree, 0);
    }
    if (t == kCurtainLife) {
        for (float s : {-1.0f, 1.0f})
            for (int32_t m = 0; m < kCurtainBeams[l]; ++m) {
                const float bx = beamX(s, m);
                for (int32_t r = 0; r < 3; ++r) {
                    const float by = 6.0f * static_cast<float>(r - 2) + 20.0f;
                    if (r != 1) {
                        FireShot(BulletAlong(bx, by, kCurtainSpeed[l], 0.0f, 231, 0, 4));
                        continue;
                    }
                    for (int32_t j = 0; j < kCurtainEmitters[l]; ++j) {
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
        if (t != 170 + kCircleWaveSpacing[l] * v) continue;
        for (float s : {-1.0f, 1.0f}) {
            // The two circles of a wave turn opposite ways.
            const float turn =
                s * ((static_cast<float>(v) - static_cast<float>(waves - 1) / 2.0f) * kCircleTurnSpread[l] + 1.570795f);
            const int32_t count = kCircleCount[l];
            for (int32_t i = 0; i < count; ++i) {
                EShotDesc d = BulletAlong(x, y, 0.0f, 0.0f, 202, 26, 1);
                d.p1 = 6.28318f * static_cast<float>(i) / static_cast<float>(count) + 0.02f * s;
                d.p2 = turn;
                d.p3 = kCircleLaunch[l];
                d.k1 = static_cast<int32_t>(kCircleRadius[l]);
                d.k2 = 60;
                FireShot(d);
            }
        }
    }
    for (int32_t q = 0; q < 10; ++q) {
        if (t != 20 + 3 * q) continue;
        const float a = AimAngleFrom(x, y);
        const int32_t n = level >= 5 ? 5 : 3;
        const float spacing = 0.6f - 0.1f * static_cast<float>(level - 3);
        for (int32_t i = 0; i < n; ++i)
            FireShot(BulletAlong(x, y, 0.5f * static_cast<float>(q) + 1.0f,
                                 a + (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * spacing, 302, 0, 1));
    }
    barrier = KeepBarrier(barrier, *this, kRingRed, kRingRadius);
}

// --- Card 2 ----------------------------------------------------------------

void Boss_Sollvane1::ClosingRings() {
    ClosingRingsMove();
    ClosingRing(true);
    ClosingRing(false);
    if (phaseFrames > kWalkStartFrame) ClosingRingVolleys();
}

void Boss_Sollvane1::ClosingRingsMove() {
    const int32_t pf = phaseFrames;
    if (pf == 200) MoveTo(160, 210.0f, 100.0f);
    if (pf == kWalkStartFrame) {
        LayWaypointRow(*this, 6, 60.0f, 60.0f, 25.0f, 70.0f, 10.0f);
        flags &= static_cast<uint8_t>(~kUnitNoDamage);  // from now on she can be hurt
    }
    if (pf > kWalkStartFrame) WalkTowardShip(*this, 5, 75, 120);
}

void Boss_Sollvane1::ClosingRing(bool first) {
    const int32_t d = std::clamp<int32_t>(PlayState.difficulty, 0, kDifficulties - 1);
    const int32_t af = attackFrames;
    const int32_t start = kRingsStart[d];
    const int32_t period = first ? kRing1Period[d] : kRing2Period[d];
    const int32_t sources = first ? 3 : kRing2Sources[d];
    const float speed = first ? kRing1Speed[d] : kRing2Speed[d];
    const float wobble = first ? kRing1Wobble[d] : kRing2Wobble[d];
    const uint16_t small = first ? 242 : 241, large = first ? 252 : 251;
    const int32_t r = af - start;

    // One source's bullet at distance R from the centre along phi, waiting
    // `wait` frames before it heads for the centre, reaching `speed` in 75.
    auto fire = [&](float phi, float radius, int32_t wait, bool big) {
        EShotDesc e;
        e.x = kCentreX + radius * SinF(phi) + wobble * SinF(phi + 0.8f);
        e.y = kCentreY + radius * CosF(phi) + wobble * CosF(phi + 0.8f);
        e.graphic = big ? large : small;
        e.moveKind = 12;
        e.absorbKind = big ? 0 : 4;
        e.p1 = 0.00001f;
        e.p2 = phi + kPi;
        e.p3 = speed / 75.0f;
        e.k1 = wait;
        e.k2 = 75;
        FireHardenedShot(e, big ? nullptr : kSmallRingLayers);
    };

    if (r > 0) {
        if (af % period != 0) return;
        const bool big = af % (30 * period) == 0;
        // The rings turn opposite ways.
        const float b = first ? kRing1Phase[d] + kRing1Spin[d] * static_cast<float>(r)
                              : -kRing2Spin[d] * static_cast<float>(r);
        for (int32_t k = 0; k < sources; ++k)
            fire(6.28318f * static_cast<float>(k) / static_cast<float>(sources) + b, kGreatRadius, 10, big);
        return;
    }
    // Before the start the field fills with what would already be on its
    // way, and everything sets off together at start + 10.
    const int32_t w = static_cast<int32_t>(kGreatRadius / speed) / period;
    if (!(start - w < af && af <= start)) return;
    const int32_t q = start - af;
    const float fp = static_cast<float>(period), fq = static_cast<float>(q);
    const float radius = kGreatRadius - speed * fp * fq;
    // The base angle the ring had period x q frames earlier.
    const float b = first ? kRing1Phase[d] - kRing1Spin[d] * fp * fq : kRing2Spin[d] * fp * fq;
    // The first ring leaves a hole around the ship, wider on easier levels.
    const float hole = static_cast<float>((8 - d) * 10);
    float shipX, shipY;
    ShipPosition(shipX, shipY);
    for (int32_t k = 0; k < sources; ++k) {
        const float phi = 6.28318f * static_cast<float>(k) / static_cast<float>(sources) + b;
        if (first) {
            const float px = kCentreX + radius * SinF(phi) + wobble * SinF(phi + 0.8f);
            const float py = kCentreY + radius * CosF(phi) + wobble * CosF(phi + 0.8f);
            if (Distance(px, py, shipX, shipY) <= hole) continue;
        }
        fire(phi, radius, q + 10, false);
    }
}

void Boss_Sollvane1::ClosingRingVolleys() {
    const int32_t d = std::clamp<int32_t>(PlayState.difficulty, 0, kDifficulties - 1);
    const int32_t pf = phaseFrames;
    if (d <= 1) {
        // Two bursts of rings from points beside her, each its own period.
        for (int32_t w = 0; w < 2; ++w) {
            const int32_t at = d + 2 * w;
            if (pf % kBurstPeriod[at] != 1 + 50 * w) continue;
            const float dx = static_cast<float>(Random(100)) / 100.0f * 50.0f * (w == 1 ? 1.0f : -1.0f);
            const float dy = RandomSigned() * 50.0f;
            const int32_t n = kBurstCount[at] + (powered ? (d + 1) * 30 : 0);
            for (int32_t i = 0; i < n; ++i)
                FireShot(BulletAlong(x + dx, y + dy, kBurstSpeed[at],
                                     6.28318f * static_cast<float>(i) / static_cast<float>(n), w == 0 ? 201 : 202, 0,
                                     1));
        }
    } else if (d == 3 || d == 5) {
        // Rows of rings whose aim turns a step after each volley.
        const int32_t h = (d - 3) / 2;
        for (int32_t w = 0; w < 2; ++w) {
            const int32_t at = h + 2 * w;
            if (pf % kTurnPeriod[at] != 12 * w + 1) continue;
            const float g = w == 0 ? aimA : aimB;
            const int32_t rows = kTurnRows[at];
            const int32_t n = kTurnCount[at] + (powered ? h + 1 : 0);
            for (int32_t row = 0; row < rows; ++row)
                for (int32_t i = 0; i < n; ++i)
                    FireShot(BulletAlong(x, y, kTurnSpeed[at],
                                         g + (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f) * 0.03f +
                                             6.28318f * static_cast<float>(i) / static_cast<float>(n),
                                         w == 0 ? 201 : 202, 0, 1));
            if (w == 0) {
                aimA += h == 0 ? 0.4f : 0.35f;
            } else {
                aimB -= h == 0 ? 0.25f : 0.3f;
            }
        }
    } else {
        // A spiral of bouncing bullets while she pauses on a waypoint.
        const int32_t h = (d - 2) / 2;
        const int32_t pz = kSpiralPeriod[h];
        if (moveMode != 2 || moveFrame % pz != 1) return;
        const int32_t count = kSpiralCount[h];
        const float twist =
            powered ? static_cast<float>(moveFrame / pz) * (0.005f * static_cast<float>(h) + 0.005f) : 0.0f;
        for (int32_t i = 0; i < count; ++i)
            FireShot(BulletAlong(x, y, kSpiralSpeed[h],
                                 (static_cast<float>(i) + 0.5f) * 6.28318f / static_cast<float>(count) + 0.05f +
                                     0.08f * static_cast<float>(h) + twist,
                                 i % 2 == 0 ? 202 : 201, 25, 2));
    }
}
