// Lavirre's human cages: they cross the field from either side, turning
// slowly, and fire fading bullets square to their heading. None can be shot;
// her clearing waves take them away when the card ends.
#include "bosses/lavirre1/boss_lavirre1.h"
#include "kit/kit.h"
#include "objects/tasks/game_math.h"

namespace {

// The volleys by the cage's level (0..3).
constexpr int32_t kVolleyBullets[4] = {2, 3, 4, 5};
constexpr float kVolleySpeed[4] = {3.0f, 3.6f, 4.5f, 5.0f};
constexpr int32_t kPlainEvery[4] = {1, 10, 7, 4};  // 1: never plain

}  // namespace

Lavirre1_HumanCage1::Lavirre1_HumanCage1(TaskList& list, Character* boss, float x0, float y0, float heading,
                                         bool variant, int32_t lv)
    : Enemy(list, x0, y0, 1, kLavirreFamiliarLayer, variant), level(LavirreFamiliarLevel(lv, 3)), owner(boss) {
    flags = static_cast<uint8_t>(kLavirreFamiliarFlags | (variant ? kUnitVariant : 0));
    const float r = RandomSigned();
    const float r2 = RandomSigned();
    volleyCount = Random(13);
    const float lf = static_cast<float>(level);
    const float speed = 2.8f - 0.2f * lf + (0.15f * lf + 0.2f) * r;
    vx = speed * SinF(heading);
    vy = speed * CosF(heading);
    turnRate = (0.04f * r2 + 0.05f) * 3.14159f / 60.0f;
    if (!(x0 < 210.0f)) turnRate = -turnRate;
}

void Lavirre1_HumanCage1::Update() {
    RotateVelocity(vx, vy, turnRate);
    if (!(x > -20.0f && x < 440.0f && y > -20.0f && y < 560.0f)) return;
    if (count % 8 != 0) return;
    const uint16_t graphic = volleyCount % kPlainEvery[level] == 1 ? 203 : (Variant() ? 412 : 411);
    const float b = Atan2F(vx, vy) + 1.570795f;  // square to its heading
    const int32_t n = kVolleyBullets[level];
    for (int32_t i = 0; i < n; ++i)
        FireLavirreShot(x, y,
                        {graphic, 13, 1, b + 6.28318f * static_cast<float>(i) / static_cast<float>(n), 1.0f,
                         (kVolleySpeed[level] - 1.0f) / -120.0f, 120, 0},
                        owner);
    volleyCount += 1;
}

void Lavirre1_HumanCage1::DrawUnit() { DrawLavirreFamiliar(*this, 2); }

