/*
 * The constructor turns the lane into a launch direction at speed 8; Update then only brakes and
 * nudges that velocity. The two volleys are set off by position, not by time, and shotDone lets
 * each happen once. Volley serves both, taking its numbers from the matching entry of kVolleys.
 */
#include "objects/enemies/elf1.h"

#include <cmath>

#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"

namespace {

// The two volleys: fan width, rows, base speed, speed per row, aim jitter,
// fan spacing; Easy to Overdrive.
struct VolleyTable {
    int w[6], rows[6];
    double base[6], step[6], jitter[6], spacing[6];
};
constexpr VolleyTable kVolleys[2] = {
    {{3, 5, 8, 8, 10, 12},
     {1, 1, 1, 2, 2, 2},
     {1.8, 1.8, 2.0, 1.2, 1.2, 0.9},
     {0, 0, 0, 1.4, 1.4, 1.4},
     {0.2, 0.2, 0.2, 0.25, 0.3, 0.3},
     {0.12, 0.12, 0.12, 0.14, 0.14, 0.14}},
    {{0, 0, 1, 3, 5, 5},
     {0, 0, 1, 1, 1, 2},
     {0, 0, 2, 2, 2, 2},
     {0, 0, 0, 0, 0, 0.3},
     {0, 0, 0, 0, 0, 0.1},
     {0, 0, 0, 0, 0.3, 0.3}},
};

// Negative b dives left, zero and above dives right, and the two sides mirror each other. Both -1
// and 0 give one step, about 18.5 degrees from straight down, and -8 and 7 give eight, about 60
// degrees, so no lane goes straight down.
float LaunchAngle(int b) {
    const double side = b < 0 ? -1.0 : 1.0;
    const int steps = b < 0 ? -b : b + 1;
    return static_cast<float>((steps * 0.1032236714285714 + 0.2199113) * side);
}

}  // namespace

Elf1::Elf1(TaskList& list, uint8_t lane, float x0, bool variant)
    : Enemy(list, EnemyKind::kElf1, x0, -30.0f, 75, 3, variant), shotDone{0, 0} {
    // Lanes 1 to 16 become -8 to 7, the range LaunchAngle spreads evenly over both sides.
    const int b = lane != 0 ? lane - 9 : Random(15) - 8;
    const float a = LaunchAngle(b);
    vx = 8.0f * SinF(a);
    vy = 8.0f * CosF(a);
}

void Elf1::Update() {
    // Over these 84 frames the speed falls from 8 to about 0.1.
    if (count >= 6 && count <= 89) {
        vx = static_cast<float>(vx * 0.95);
        vy = static_cast<float>(vy * 0.95);
    }
    // Once slow, it drifts on sideways at a gently rising pace.
    if (count > 60 && std::fabs(vx) < 4.0f) vx = static_cast<float>(vx + 0.01 * (vx > 0.0f ? 1 : -1));
    // It starts at y = -30, so this holds the first spray back until it has entered the field.
    if (!shotDone[0] && y > 0.0f) {
        shotDone[0] = 1;
        Volley(0);
    }
    if (!shotDone[1] && (x <= 40.0f || x >= 380.0f)) {
        shotDone[1] = 1;
        Volley(1);
    }
}

void Elf1::Volley(int which) {
    const VolleyTable& t = kVolleys[which];
    const int d = ClampedDifficulty();
    // The jitter is drawn even for an empty volley.
    const float j = RandomSigned();
    // One jitter serves the whole volley: the fan is turned as a block and keeps its even spacing.
    const float a = static_cast<float>(AimFrom(*this) + j * t.jitter[d]);
    const uint16_t graphic = which == 1 ? 203 : (Variant() ? 202 : 201);
    for (int i = 0; i < t.rows[d]; ++i) {
        // At difficulty 3 the first volley has rows at 1.2 and 2.6 on the same angles, so the
        // second row pulls ahead.
        const float speed = static_cast<float>(i * t.step[d] + t.base[d]);
        for (int k = 0; k < t.w[d]; ++k) {
            EShotDesc b = BulletAt(*this, graphic, 0, 3);
            Along(b, speed, a + FanOffset(k, t.w[d], t.spacing[d]));
            Fire(b);
        }
    }
}

void Elf1::DrawUnit() {
    const int f = FrameOf(count, 9);
    const int column = (Variant() ? 120 : 0) + 40 * f;
    const float left = std::trunc(x) - 9.0f, top = std::trunc(y) - 9.0f;
    SetBlendMode(kBlendAdd, 255);
    DrawCell("img\\enemy_elf.png", column, 160, 40, 40, left, top, vx <= 0.0f);
    SetBlendMode(kBlendNone, 255);
    // The body has its own picture row for each direction, so it is never mirrored, unlike the
    // glow above.
    DrawCell("img\\enemy_elf.png", column, vx > 0.0f ? 80 : 40, 40, 40, left, top, false);
}
