#include "objects/enemies/dummy1.h"

#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"
#include "objects/beams/plaser_generator.h"

namespace {

constexpr int32_t kStartAfter = 120;
constexpr int kSteps[6] = {7, 9, 11, 15, 19, 25};
constexpr int kStepFrames[6] = {3, 2, 2, 2, 1, 1};
constexpr double kSlant[6] = {0.4, 0.5, 0.6, 0.8, 1.0, 1.8};
constexpr int32_t kDuration[6] = {120, 120, 120, 150, 150, 190};
constexpr float kMuzzle = 40.0f;

}  // namespace

Dummy1::Dummy1(TaskList& list, float x0, float y0)
    : Enemy(list, EnemyKind::kDummy1, x0, y0, 500, 4, false), aimStored(0.0f) {}

void Dummy1::Update() {
    if (count <= kStartAfter) return;
    const int t = count - kStartAfter;
    if (t == 1) aimStored = AimFrom(*this);
    const int d = ClampedDifficulty();
    const int q = kSteps[d];
    // Step i of each fan is turned i / q of a full circle from the aim, the
    // colour-A fan one way and the colour-B fan the other.
    for (int i = 1; i <= q; ++i) {
        if (t != i * kStepFrames[d]) continue;
        for (int k = -1; k <= 1; k += 2) {
            const float h = static_cast<float>(k * 2 * 3.14159 * i / q + aimStored);
            CreateBeamGenerator(x + kMuzzle * SinF(h), y + kMuzzle * CosF(h), static_cast<float>(kSlant[d] * k + h),
                                kDuration[d], 1, 3.0f, kBeamWhip, k < 0 ? 0 : 1, kBeamFixed, 0.0f);
        }
    }
}

void Dummy1::DrawUnit() { DrawTurret(*this); }
