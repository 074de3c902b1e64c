// Sollvane's first spell card: dashes between the halves of the field with
// arrowheads at the ship from each stop, a ring with the third, and a flower
// when she is back in the middle. Tables by effective level (L0..L6).
#include <cmath>

#include "bosses/framework/boss_patterns.h"
#include "bosses/sollvane1/boss_sollvane1.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"

namespace {

// The functions below index these tables with EffectiveLevel unclamped, so it has to stay within 0
// to kLastEffectiveLevel.
constexpr int kLevels = kLastEffectiveLevel + 1;

// Row n leaves on frame 2n of a stop and the caller passes only frames below 20, so nine rows, the
// last on frame 18, is the most that fits.
constexpr int32_t kArrowRows[kLevels] = {5, 5, 6, 7, 8, 9, 9};
// Depth from the edge at which bullets turn plain. With at most six rows the depth never exceeds
// 2, so 5.5 leaves the whole head coloured on L0 to L2.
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
// Used as a divisor, so it must not be 0. A value of 1 gives no odd petals, since m % 1 is never
// 1; 20 with 14 petals marks only m = 1, and 8 with 16 marks m = 1 and 9.
constexpr int32_t kOddPetal[kLevels] = {1, 1, 20, 8, 8, 7, 6};

constexpr uint16_t kArrowColoured = 252, kArrowPlain = 254, kRingBullet = 108, kPetal = 201, kOddPetalBullet = 204;
constexpr uint8_t kOddPetalLayers[4] = {9, 0, 0, 0};

}  // namespace

void Boss_Sollvane1::DashAndArrowheads() {
    const int32_t i = CycleIndex(), f = CycleFrame();
    // Stops of 20 frames and dashes of 55, three times, alternating halves;
    // then back to the middle, and a rest while the flower opens.
    if (i == 0) {
        if (f % 75 < 20) vx = vy = 0.0f;
        if (f % 75 == 20) {
            // The sides flip three times in a cycle, on frames 20, 95 and 170. From side = 0 that
            // is left, right, left, and as the count is odd the next cycle would open to the
            // right.
            side = !side;
            const int32_t e = Random(40);
            const float tx = side ? static_cast<float>(e + 80) : static_cast<float>(340 - e);
            const float ty = static_cast<float>(Random(20) + 80);
            // 55 frames from frame 20 bring her to the stop just as the next block of 75 begins.
            MoveTo(55, tx, ty);
        }
    } else if (i == 1) {
        // Waits until the last arrowhead, fired during frames 0 to 19, is out.
        if (f == 20) MoveTo(55, 210.0f, 120.0f);
    } else if (i == 2) {
        vx = vy = 0.0f;
    }

    if (i == 0) {
        const int32_t m = f % 75;
        // f > 20 skips the opening stop, before she has dashed anywhere. The volleys here fall on
        // f = 75 to 94 and 150 to 169, and the second of them is the narrowed one.
        if (f > 20 && m < 20) Arrowhead(m, f / 75 == 2);
    } else if (i == 1 && f < 20) {
        Arrowhead(f, false);
    } else if (i == 2 && f < 20) {
        Flower(f);
    }
}

void Boss_Sollvane1::Arrowhead(int32_t g, bool narrowed) {
    const int32_t l = EffectiveLevel();
    // The aim is taken once and held in aimA, so that all rows and the ring share one axis even if
    // the ship moves. It must come before the first row, which leaves at g = 2.
    if (g == 1) aimA = AimAngleFrom(x, y);
    for (int32_t n = 1; n <= kArrowRows[l]; ++n) {
        if (g != 2 * n) continue;
        // Row n has n bullets; the later rows are slower, so the rows build
        // the head, and the bullets deep inside it are plain.
        const float ctr = static_cast<float>(n - 1) / 2.0f;
        for (int32_t m = 0; m < n; ++m) {
            const float d = static_cast<float>(m) - ctr;
            // Counts bullets in from the nearer end of the row. On L3 the row of seven gives 0, 1,
            // 2, 3, 2, 1, 0, and against 1.75 the middle three are plain.
            const float h = ctr - std::abs(d);
            const uint16_t graphic = h < kArrowInner[l] ? kArrowColoured : kArrowPlain;
            const float w = narrowed ? kArrowNarrow[l] : 1.0f;
            // On L0 row 3 spans 0.09 radians either side of the aim, or 0.027 when narrowed; speed
            // drops from 5.0 in row 1 to 4.6 in row 5.
            FireShot(BulletAlong(x, y, kArrowSpeed[l] - kArrowSlow[l] * static_cast<float>(n - 1),
                                 aimA + w * kArrowSpread[l] * d, graphic, 0, 2));
        }
    }
    if (g == 8) {
        // Mirrors the twist between the layers according to her half of the field. It shows only
        // from L4 up: on L6 the layers run at 5.6, 4.8 and 4.0, each turned 0.08 further.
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
        // Bursts leave on frames 10 and 15 up to L2, and on 10, 14 and 18 above; all must stay
        // below the caller's limit of 20.
        if (g != kBurstSpacing[l] * q + 10) continue;
        for (int32_t j = 0; j < arms; ++j) {
            for (int32_t m = 0; m < petals; ++m) {
                // Arm j starts at j / arms of a circle and its petals sweep on from there. A twist
                // of 1 spreads all bullets evenly, 100 of them 3.6 degrees apart on L0; above 1 an
                // arm reaches over into the next.
                const float phi = 6.28318f * (kPetalTwist[l] * static_cast<float>(m) + static_cast<float>(petals * j)) /
                                  static_cast<float>(petals * arms);
                // Alternate bursts run their petals' speeds the other way.
                const int32_t r = q % 2 == 0 ? petals - m : m;
                // Must stay above zero when the tables change; the slowest petals now have about
                // 0.41. On L0 the first burst rises from 0.6 to 1.41 along an arm and the second
                // falls from 1.3 to 0.49.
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
