// Lavirre's blind loves: eyes bound with a ribbon that glide to their spot
// carrying a ring and after 240 frames burst into a flower of bullets.
#include "app/assets/picture_table.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "effects/barrier.h"
#include "kit/kit.h"
#include "objects/tasks/game_math.h"

namespace {

// The burst by the eye's level.
constexpr int32_t kGroup[kLavirreLevels] = {6, 7, 8, 8, 9, 9, 10};
// Each count is an even multiple of the group size in the same column, such as 96 = 16 x 6. Burst
// alternates rising and falling groups, so the pattern closes around the circle only while this
// holds.
constexpr int32_t kBullets[kLavirreLevels] = {96, 112, 128, 144, 162, 180, 200};
constexpr float kBaseSpeed[kLavirreLevels] = {0.98f, 1.12f, 1.19f, 1.19f, 1.33f, 1.47f, 1.54f};
constexpr float kSpeedStep[kLavirreLevels] = {0.155f, 0.16f, 0.165f, 0.175f, 0.175f, 0.19f, 0.19f};

}  // namespace

Lavirre1_BlindLove::Lavirre1_BlindLove(TaskList& list, Character* boss, int32_t lv, float x0, float y0, float tx,
                                       float ty, bool variant)
    : Enemy(list, x0, y0, 1, kLavirreFamiliarLayer, variant),
      level(LavirreFamiliarLevel(lv, kLavirreLevels - 1)),
      owner(boss),
      targetX(tx),
      targetY(ty) {
    flags = static_cast<uint8_t>(kLavirreFamiliarFlags | (variant ? kUnitVariant : 0));
    damageRate = 1.0f;
    vx = 0.0f;
    vy = 1.0f;
}

// Covers a hundredth of the remaining distance as velocity each frame, so it slows down without an
// arrival test.
void Lavirre1_BlindLove::Update() {
    // Glides toward its spot, ever slower.
    vx = 0.01f * (targetX - x);
    vy = 0.01f * (targetY - y);
    // The returned pointer must be stored, as it is handed back in on the next frame.
    ring = KeepBarrier(ring, *this, 2, 8.0f * static_cast<float>(level) + 36.0f);
}

// This check has a side effect: the call that finds count above lifeFrames fires the whole burst
// before reporting the eye as gone.
bool Lavirre1_BlindLove::CheckAlive() {
    if (lifeFrames >= count) return true;
    Burst();
    return false;  // gone without rewards
}

void Lavirre1_BlindLove::Burst() {
    const float a = RandomSigned() * 3.14159f;
    const int32_t n = kGroup[level], total = kBullets[level];
    const bool variant = Variant();
    for (int32_t i = 0; i < total; ++i) {
        const int32_t w = i % n;
        const bool marked = (i / n) % 2 == 0 ? variant : !variant;
        // One group climbs from 0 to n - 1 and the next falls from n to 1, which makes the petals.
        // At level 0 the third shot value swings between 0.98 and 1.91. Shots with w at 0, the
        // turning points, get their own graphic.
        const int32_t k = marked ? w : n - w;
        const uint16_t graphic = w == 0 ? 254 : (marked ? 412 : 411);
        // Starts five frames' worth of motion behind the eye.
        FireLavirreShot(x - 5.0f * vx, y - 5.0f * vy,
                        {graphic, 26, 2, a + 6.28318f * static_cast<float>(i) / static_cast<float>(total), 0.0f,
                         kSpeedStep[level] * static_cast<float>(k) + kBaseSpeed[level], 4 * level + 60, 60},
                        owner);
    }
}

void Lavirre1_BlindLove::DrawUnit() {
    const int z = (count / 8) % 4 + (Variant() ? 4 : 0);
    SetBlendMode(kBlendAlpha, 255);
    DrawImageRotatedAbout(x + 10.0f, y + 10.0f, 19.0f, 19.0f, 1.0, -Atan2F(vx, vy),
                          PictureCell("img\\particles.png", 30 * z, 900, 30, 60), true);
    SetBlendMode(kBlendNone, 255);
}

