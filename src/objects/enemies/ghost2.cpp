#include "objects/enemies/ghost2.h"

#include <cmath>

#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"
#include "objects/enemies/spirit2.h"
#include "objects/tasks/task_list.h"

namespace {

constexpr int kRingEvery[6] = {180, 150, 135, 115, 100, 90};
constexpr int kRingSize[6] = {12, 16, 18, 20, 24, 28};
constexpr double kRingLeave[6] = {2.4, 3.2, 4.0, 4.8, 5.0, 5.2};
constexpr int kSpirits[6] = {3, 4, 6, 8, 12, 16};
constexpr int kSpiritGap[6] = {20, 16, 13, 10, 7, 4};
constexpr double kSpiritSpread[6] = {120, 150, 175, 180, 180, 180};
constexpr double kSpiritJitter[6] = {30, 35, 40, 45, 50, 55};

// The ring's turn: a multiple of 3.14159 (so nearly straight down or up)
// whose drift from a true multiple of pi grows with the number drawn, up to
// about five degrees. Reduced exactly, so the sines stay precise.
float RingBase() {
    const double turns = static_cast<double>(Random(32768)) * 3.14159;
    return static_cast<float>(std::remainder(turns, 2.0 * 3.14159265358979323846));
}

}  // namespace

Ghost2::Ghost2(TaskList& list, bool m, float x0, float y0, bool variant)
    : Enemy(list, EnemyKind::kGhost2, x0, y0, 850 + 70 * ClampedDifficulty(), 3, variant),
      turnRate(RandomSigned() * 0.7f + 9.0f),
      mirror(m ? 1 : 0),
      phase(0),
      spawnTimer(0) {
    const float a = static_cast<float>(1.256636 * (mirror ? -1 : 1));
    vx = 1.5f * SinF(a);
    vy = 1.5f * CosF(a);
    phase = Random(120);
}

void Ghost2::Update() {
    if (count < 600) RotateVelocityDeg(vx, vy, turnRate * (mirror ? 1.0f : -1.0f));
    if (spawnTimer > 0)
        spawnTimer += 1;
    else if (mirror ? x < 280.0f : x > 140.0f)
        spawnTimer = 1;
    if (-20.0f < x && x < 440.0f && -20.0f < y && y < 560.0f) {
        Ring();
        Spirits();
    }
}

void Ghost2::Ring() {
    if (!(0.0f < x && x < 420.0f && 0.0f < y && y < 540.0f)) return;
    const int d = ClampedDifficulty();
    if ((phase + count) % kRingEvery[d] != 1) return;
    const float base = RingBase();
    const int n = kRingSize[d];
    for (int i = 0; i < n; ++i) {
        // Bursts out at 10, stands for a moment and then speeds away.
        EShotDesc b = BulletAt(*this, d <= 1 ? 204 : 210, 31, 1);
        b.p1 = RingAngle(base, i, n);
        b.p2 = 10.0f;
        b.p3 = static_cast<float>(kRingLeave[d]);
        b.k1 = 10;
        b.k2 = 100;
        Fire(b);
        // And a slow one between each two.
        FireBullet(*this, 1.2f, static_cast<float>((i + 0.5) * kTwoPiD / n + base), Variant() ? 201 : 202, 0);
    }
}

// A line of spirits across the field, one after another from the side it
// came in on, each a little above or below its own height.
void Ghost2::Spirits() {
    const int d = ClampedDifficulty();
    const int q = kSpirits[d];
    const float m = static_cast<float>(q - 1) / 2.0f;
    for (int v = 0; v < q; ++v) {
        if (v * kSpiritGap[d] != spawnTimer - 1) continue;
        void* node = list->TakeNode();
        if (node == nullptr) continue;  // no room: no spirit and no draw
        const float sx =
            static_cast<float>((v - m) / m * kSpiritSpread[d] * (mirror ? -1 : 1) + 210);
        const float sy = static_cast<float>(y + kSpiritJitter[d] * RandomSigned());
        ConstructInNode<Spirit2>(*list, node, sx, sy, Variant());
    }
}

void Ghost2::DrawUnit() { DrawGhost(*this); }
