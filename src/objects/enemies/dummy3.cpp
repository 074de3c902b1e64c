#include "objects/enemies/dummy3.h"

#include <cmath>

#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"

namespace {

constexpr int32_t kFountainAt = 121;
constexpr int kPairs[6] = {5, 8, 12, 16, 24, 40};

}  // namespace

Dummy3::Dummy3(TaskList& list, float x0, float y0) : Enemy(list, EnemyKind::kDummy3, x0, y0, 500, 4, false) {}

void Dummy3::Update() {
    if (count != kFountainAt) return;
    for (int n = 0; n < ByDifficulty(kPairs); ++n) {
        Random(100);  // drawn and not used
        const float q1 = static_cast<float>(Random(100)) / 100.0f;
        const float q2 = static_cast<float>(Random(100)) / 100.0f;
        // Up, leaning out by at most 45 degrees, most of them steeply.
        const float a = static_cast<float>(3.12588205 - std::fabs(q1 * q2) * 0.7853975);
        const float s = RandomSigned() * 0.6f + 2.4f;
        for (int k = -1; k <= 1; k += 2) {
            // Falls back under a gravity of 0.05 a frame.
            EShotDesc b = BulletAt(*this, k < 0 ? 108 : 107, 15, 1);
            b.vx = k * s * SinF(a);
            b.vy = s * CosF(a);
            b.p1 = 0.05f;
            Fire(b);
        }
    }
}

void Dummy3::DrawUnit() { DrawTurret(*this); }
