/*
 * Keeps a spirit out of play until count 60, then in one step makes it hittable and fires its only
 * burst; after count 240 it gathers speed downward and toward the middle of the field. The wake
 * test is an equality, so a count that skipped 60 would leave the spirit asleep for good.
 */
#include "objects/enemies/spirit1.h"

#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"

namespace {

constexpr int kSpokes[6] = {6, 8, 6, 8, 8, 8};
constexpr int kPerSpoke[6] = {1, 1, 2, 2, 3, 4};
constexpr double kSpokeSpread[6] = {0, 0, 0.4, 0.3, 0.2, 0.16};
constexpr double kEndSpread[6] = {0, 0, 0.3, 0.3, 0.24, 0.2};
constexpr int32_t kWake = 60;
constexpr int32_t kDriftAfter = 240;

}  // namespace

Spirit1::Spirit1(TaskList& list, float x0, float y0, bool offset, bool variant)
    : Enemy(list, EnemyKind::kSpirit1, x0, y0, 120, 8, variant), side(x0 > 210.0f ? 1 : 0), ringOffset(offset ? 1 : 0) {
    // Neither hit nor aimed at until it wakes.
    flags = static_cast<uint8_t>(flags | kUnitNoHit | kUnitScripted);
}

void Spirit1::Update() {
    if (count == kWake) {
        flags = static_cast<uint8_t>(flags & ~(kUnitNoHit | kUnitScripted));
        Burst();
    }
    if (count > kDriftAfter) {
        vy = static_cast<float>(vy + 0.01);
        vx = static_cast<float>(vx + 0.03 * (side ? -1 : 1));
    }
}

void Spirit1::Burst() {
    const int d = ClampedDifficulty();
    const int spokes = kSpokes[d];
    for (int i = 0; i < spokes; ++i) {
        // Without ringOffset the spokes sit half a step round: with 8 of them the first is at 22.5
        // degrees instead of 0.
        const double base = (i + (ringOffset ? 0.0 : 0.5)) * kTwoPiD / spokes;
        for (int j = 0; j < kPerSpoke[d]; ++j) {
            // Leaves at 10 and slows to e over 10 frames.
            const double e = j * kEndSpread[d] * (side ? 1 : -1) + 1.0;
            EShotDesc b = BulletAt(*this, Variant() ? 232 : 231, 13, 0);
            b.p1 = static_cast<float>(j * kSpokeSpread[d] + base);
            b.p2 = 10.0f;
            // The loss per frame that brings 10 down to e: for e = 1.6 it is 0.84, and 10 - 10 *
            // 0.84 = 1.6.
            b.p3 = static_cast<float>((10 - e) / 10);
            b.k1 = 10;
            Fire(b);
        }
    }
}

void Spirit1::DrawUnit() { DrawSpirit(*this); }
