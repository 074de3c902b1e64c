/*
 * Nothing is stored between frames: the row to fire is worked out from count and difficulty alone.
 * Update finds the place in the current cycle and fires the row whose turn it is, if there is one.
 */
#include "objects/enemies/dummy5.h"

#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"

namespace {

constexpr int32_t kStartAfter = 120;
constexpr int32_t kFireUntil[6] = {340, 380, 400, 420, 440, 440};
constexpr int kCycle[6] = {180, 200, 140, 150, 160, 165};
constexpr int kRows[6] = {6, 7, 9, 13, 15, 25};
constexpr int kRowGap[6] = {10, 9, 8, 7, 6, 5};
constexpr int kWidth[6] = {6, 6, 6, 8, 8, 9};
constexpr double kSpacing[6] = {0.35, 0.3, 0.27, 0.25, 0.23, 0.2};  // of pi
constexpr double kSpeed[6] = {1.8, 1.9, 1.9, 2.0, 2.1, 2.2};

}  // namespace

Dummy5::Dummy5(TaskList& list, float x0, float y0, bool variant)
    : Enemy(list, EnemyKind::kDummy5, x0, y0, 1500, 4, variant) {}

void Dummy5::Update() {
    if (count <= kStartAfter) return;
    const int d = ClampedDifficulty();
    const int t = count - kStartAfter;
    if (t > kFireUntil[d]) return;
    const int q = t % kCycle[d];
    for (int i = 0; i < kRows[d]; ++i) {
        // At difficulty 0 the six rows go out at q = 1, 11, 21, 31, 41 and 51, then it pauses
        // until the 180-frame cycle restarts. The limit of 340 leaves room for two such sets.
        if (q != i * kRowGap[d] + 1) continue;
        const int w = kWidth[d];
        for (int j = 0; j < w; ++j) {
            EShotDesc b = BulletAt(*this, Variant() ? 202 : 201, 0, 4);
            Along(b, static_cast<float>(kSpeed[d]), FanOffset(j, w, kSpacing[d] * 3.14159));
            Fire(b);
        }
    }
}

void Dummy5::DrawUnit() { DrawTurret(*this); }
