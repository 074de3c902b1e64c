// Sollvane's first non-spell attack: aimed pairs that stop and dart at the
// ship, curving fans closing in on the aim, and a beam at the ship. Every
// table has a column per effective level (L0..L6), read when the value is used.
#include "bosses/framework/boss_patterns.h"
#include "bosses/sollvane1/boss_sollvane1.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "objects/beams/plaser.h"

namespace {

constexpr int kLevels = kLastEffectiveLevel + 1;

// Attack 0: aimed pairs that stop and dart at the ship, curving fans closing
// in on the aim, and a beam at the ship.
constexpr int32_t kPairsStart[kLevels] = {240, 240, 200, 180, 160, 120, 100};
constexpr int32_t kPairsPeriod[kLevels] = {360, 360, 300, 270, 240, 180, 150};
constexpr int32_t kPairsWindow[kLevels] = {120, 150, 180, 180, 180, 180, 150};
constexpr int32_t kPairsInterval[kLevels] = {60, 50, 36, 30, 30, 20, 15};
constexpr int32_t kPairsRowFrom[kLevels] = {2, 2, 2, 2, 3, 3, 3};
constexpr int32_t kPairsRowTo[kLevels] = {3, 3, 4, 4, 5, 6, 7};
constexpr float kPairsSpeedUnit[kLevels] = {2.2f, 2.2f, 1.8f, 1.8f, 1.5f, 1.3f, 1.14f};
constexpr float kPairsReaimSpeed[kLevels] = {1.5f, 1.8f, 2.0f, 2.4f, 3.0f, 3.2f, 3.5f};
constexpr float kPairsReaimSpread[kLevels] = {0.0f, 0.0f, 0.05f, 0.1f, 0.2f, 0.3f, 0.4f};
constexpr int32_t kFans[kLevels] = {3, 4, 5, 6, 8, 10, 12};
constexpr int32_t kFanSpacing[kLevels] = {60, 40, 30, 25, 20, 15, 10};
constexpr float kFanBase[kLevels] = {2.042033f, 2.073449f, 2.104865f, 2.136281f, 2.167697f, 2.199113f, 2.261945f};
constexpr float kFanStep[kLevels] = {-0.628318f, -0.4398226f, -0.3769908f, -0.314159f,
                                     -0.2199113f, -0.1570795f, -0.1099557f};
constexpr float kFanLaunch[kLevels] = {1.0f, 1.2f, 1.5f, 1.5f, 2.0f, 2.5f, 3.0f};
constexpr int32_t kBeamPeriod[kLevels] = {180, 150, 130, 105, 90, 80, 70};
constexpr int32_t kBeamLife[kLevels] = {120, 120, 120, 100, 90, 80, 70};
constexpr uint16_t kBeamWarning[kLevels] = {90, 90, 80, 70, 65, 55, 45};

// The pairs fly out about 108 degrees to either side of the aim.
constexpr float kPairsOpening = 1.884954f;
// Graphics: the pairs' and fans' bullets; the beam is the plain wide one.
constexpr uint16_t kPairBullet = 301, kFanBullet = 302;
constexpr int32_t kBeamType = 7;

}  // namespace

void Boss_Sollvane1::AimedPairsFansAndBeam() {
    const int32_t af = attackFrames;
    const int32_t l = EffectiveLevel();

    // Aimed pairs: every I frames of a window W that opens every P frames.
    if (af > kPairsStart[l]) {
        const int32_t t = (af - kPairsStart[l]) % kPairsPeriod[l];
        if (t < kPairsWindow[l]) {
            if (t == 1) aimA = AimAngleFrom(x, y);
            if (t % kPairsInterval[l] == 1) {
                for (int32_t k = kPairsRowFrom[l]; k <= kPairsRowTo[l]; ++k) {
                    for (float s : {-1.0f, 1.0f}) {
                        EShotDesc d = BulletAlong(x, y, static_cast<float>(k) * kPairsSpeedUnit[l],
                                                  aimA + s * kPairsOpening, kPairBullet, 19, 2);
                        d.p1 = kPairsReaimSpeed[l];
                        d.p2 = kPairsReaimSpread[l];
                        d.k1 = 22;
                        d.k2 = 60;
                        FireShot(d);
                    }
                }
            }
        }
    }

    // Curving fans: C2 fans a period, each turned a step further toward the aim.
    const int32_t t = af % kPairsPeriod[l];
    if (t == 1) aimB = AimAngleFrom(x, y);
    for (int32_t j = 0; j < kFans[l]; ++j) {
        if (t != kFanSpacing[l] * j + 1) continue;
        for (int32_t k = 3; k <= 5; ++k) {
            for (float s : {-1.0f, 1.0f}) {
                const float th = s * (kFanBase[l] + static_cast<float>(j) * kFanStep[l]) + aimB;
                EShotDesc d = BulletAlong(x, y, 0.01f, th, kFanBullet, 26, 1);
                d.p1 = th;
                d.p2 = s * -1.570795f;
                d.p3 = kFanLaunch[l];
                d.k1 = static_cast<int32_t>(45.0f * static_cast<float>(k));
                d.k2 = 60;
                FireShot(d);
            }
        }
    }

    // The beam at the ship, from a little in front of her.
    if (af % kBeamPeriod[l] == 1) {
        const float a = AimAngleFrom(x, y);
        FixedBeam(x + 50.0f * SinF(a), y + 50.0f * CosF(a), a, kBeamLife[l], kBeamWarning[l], 10.0f, kBeamStream,
                  kBeamType);
    }
}
