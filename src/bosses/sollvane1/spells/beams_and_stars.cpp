// Sollvane's second spell card, easier variant (difficulty 0..2, so L0..L3):
// beams to both sides of the ship whose spent light scatters, and bent stars,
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

}  // namespace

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
