/*
 * Brings a carrier down to its stop line, lets it fire and sends it away, with its ring kept up
 * throughout. Update runs the three states and hands the timer to Beams, which is virtual:
 * Dummy2_5 replaces only that step and shares the movement, the ring and Beam with Dummy2_2.
 */
#include "objects/enemies/laser_carriers.h"

#include <algorithm>

#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"
#include "objects/bullets/eshot_field.h"
#include "objects/beams/plaser_generator.h"

namespace {

constexpr int kBeams[6] = {1, 1, 1, 3, 3, 5};
constexpr double kBeamSpacing[6] = {0, 0, 0, 0.8, 0.7, 0.45};
constexpr int32_t kDuration[6] = {40, 40, 44, 48, 52, 55};
constexpr double kSpeed[6] = {7.0, 8.0, 8.5, 9.0, 9.0, 9.0};
constexpr int kStarEvery[6] = {20, 12, 8, 5, 3, 2};
constexpr int16_t kFireFrames = 210;
constexpr float kMuzzle = 45.0f;  // the beams start this far out

}  // namespace

Dummy2_2::Dummy2_2(TaskList& list, float x0, float stop, bool variant)
    : Dummy2_2(list, EnemyKind::kDummy2_2, x0, stop, variant) {}

Dummy2_2::Dummy2_2(TaskList& list, EnemyKind kind, float x0, float stop, bool variant)
    : Enemy(list, kind, x0, -60.0f, 2200 + 200 * ClampedDifficulty(), 4, variant), stopY(stop), state(0), timer(-1) {
    vy = 3.0f;
}

void Dummy2_2::Update() {
    switch (state) {
        case 0:
            // From 3.0, at 0.075 a frame, the speed lasts about 40 frames and 60 pixels, which is
            // the braking distance passed here.
            if (BrakeToLine(*this, stopY, 60.0f, 0.075)) state = 1;
            break;
        case 1: {
            const int16_t before = timer;
            Beams(before);
            timer = static_cast<int16_t>(timer + 1);
            // before runs from -1 to 210, so Beams is called 212 times, the last time in the frame
            // that starts the departure.
            if (before >= kFireFrames) {
                state = 2;
                vx = 1.5f;
                vy = 0.0f;
            }
            break;
        }
        default:
            vy = static_cast<float>(vy - 0.1);
            break;
    }
    // As the ghosts do: a ring is made only inside the field, then kept.
    KeepRing(ring, *this, static_cast<float>(std::min(count, 16) + 32), Variant() ? 0 : 1, InsideField(x, y, -10.0f));
}

// The third frame of state 1: an aimed volley.
void Dummy2_2::Beams(int16_t t) {
    if (t != 1) return;
    const int d = ClampedDifficulty();
    const float aim = AimFrom(*this);
    const int n = kBeams[d];
    for (int i = 0; i < n; ++i) Beam(aim + FanOffset(i, n, kBeamSpacing[d]));
}

void Dummy2_2::Beam(float angle) {
    const int d = ClampedDifficulty();
    CreateBeamGenerator(x + kMuzzle * SinF(angle), y + kMuzzle * CosF(angle), angle, kDuration[d], 1,
                        static_cast<float>(kSpeed[d]), kBeamWhip, Variant() ? 1 : 0, kBeamFixed, 0.0f);
}

Dummy2_5::Dummy2_5(TaskList& list, float x0, float stop, bool variant)
    : Dummy2_2(list, EnemyKind::kDummy2_5, x0, stop, variant), spiral(static_cast<uint16_t>(Random(10))) {}

void Dummy2_5::Beams(int16_t t) {
    // Read unsigned, so the first frame's -1 is 65535.
    const uint16_t frame = static_cast<uint16_t>(t);
    // 65535 divides by 5 and by 3, so on difficulty 3 and 4 the first frame already sends a beam;
    // on the others the first comes at 0.
    if (frame % ByDifficulty(kStarEvery) != 0) return;
    Random(100);  // drawn and not used
    const float j = RandomSigned();
    // 18.84954 is three full turns, so each step is three sevenths of a turn, about 154 degrees,
    // and seven beams close the star, jitter aside.
    Beam(static_cast<float>(spiral * 18.84954 / 7 + j * 0.3));
    spiral = static_cast<uint16_t>(spiral + 1);  // also when no beam could be made
}

void Dummy2_2::DrawUnit() { DrawTurret(*this); }
