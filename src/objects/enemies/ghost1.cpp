/*
 * Flies a ghost along an arc and strews bullets from its flank. The constructor sets the starting
 * velocity; each Update turns it during the first 600 frames, keeps the ring on the ghost and then
 * calls Volley while the ghost is in or near the field. Volley takes its heading from the velocity
 * just turned, a quarter turn to the side.
 */
#include "objects/enemies/ghost1.h"

#include <algorithm>
#include <cmath>

#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"
#include "objects/bullets/eshot_field.h"

namespace {

constexpr int kOtherColourEvery[6] = {0, 0, 0, 10, 8, 5};
constexpr int kInterval[6] = {3, 2, 3, 2, 2, 2};
constexpr int kRows[6] = {1, 1, 2, 2, 3, 4};
constexpr int kPerRow[6] = {1, 1, 2, 2, 3, 3};
constexpr double kRowSpeed[6] = {0, 0, 0.3, 0.3, 0.25, 0.25};
constexpr int kAccelerate[6] = {12, 12, 13, 15, 18, 22};

}  // namespace

Ghost1::Ghost1(TaskList& list, bool m, float x0, float y0, bool variant)
    : Enemy(list, EnemyKind::kGhost1, x0, y0, 450, 3, variant),
      turnRate(RandomSigned() * 3.0f + 30.0f),
      mirror(m ? 1 : 0),
      volleys(0) {
    const float a = static_cast<float>(0.7853975 * (mirror ? -1 : 1));
    vx = 2.2f * SinF(a);
    vy = 2.2f * CosF(a);
}

void Ghost1::Update() {
    if (count < 600) RotateVelocityDeg(vx, vy, turnRate * (mirror ? 1.0f : -1.0f));
    // A ring is made only inside the field; once made it stays with the ghost.
    KeepRing(ring, *this, static_cast<float>(std::min(count, 16) + 32), Variant() ? 0 : 1, InsideField(x, y, -10.0f));
    if (-20.0f < x && x < 440.0f && -20.0f < y && y < 560.0f) Volley();
}

void Ghost1::Volley() {
    const int d = ClampedDifficulty();
    int k = Variant() ? 1 : 0;
    // Every so often a volley of the other colour.
    const int every = kOtherColourEvery[d];
    // The zero test also keeps the remainder from dividing by zero. With every at 10 the volleys
    // numbered 1, 11 and 21, counted from 0, swap colour.
    if (every != 0 && volleys % every == 1) k = 1 - k;
    const int interval = kInterval[d];
    if (count % interval != 1) return;
    const bool odd = count % (2 * interval) != 1;
    const float heading = static_cast<float>(Atan2F(vx, vy) + kHalfPiD * (mirror ? 1 : -1));
    const float ox = mirror ? x - 10.0f : x + 10.0f, oy = y + 15.0f;
    for (int i = 0; i < kRows[d]; ++i) {
        // Even and odd rows take turns: on Overdrive count 1 fires rows 0 and 2, count 3 rows 1
        // and 3. With a single row the odd turns fire nothing but still raise volleys.
        if ((i % 2 == 1) != odd) continue;
        for (int j = 0; j < kPerRow[d]; ++j) {
            // Hangs at 0.1 for 45 frames, then speeds off sideways.
            EShotDesc b = BulletAt(*this, static_cast<uint16_t>(201 + k), 12, 3);
            b.x = ox;
            b.y = oy;
            b.p1 = 0.1f;
            b.p2 = RingAngle(heading, j, kPerRow[d]);
            b.p3 = static_cast<float>((i * kRowSpeed[d] + 1) * 0.1);
            b.k1 = 45;
            b.k2 = kAccelerate[d];
            Fire(b);
        }
    }
    volleys += 1;
}

void Ghost1::DrawUnit() { DrawGhost(*this); }
