// Sollvane's last spell card: two great rings closing in on the bottom of
// the field, then volleys from her once she walks. Its tables go by
// difficulty, and it adds bullets while the boss is powered.
#include <algorithm>

#include "app/play_state.h"
#include "bosses/framework/boss_patterns.h"
#include "bosses/sollvane1/boss_sollvane1.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"

namespace {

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
