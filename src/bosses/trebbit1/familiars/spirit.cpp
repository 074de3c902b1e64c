// Trebbit's spirits: they wait in a row beside the boss, then drift off
// sideways bobbing, wrapping round the field, and drop rows of bullets all
// on the same frames. Their tables go by difficulty (D0..D5).
#include <algorithm>

#include "app/assets/picture_table.h"
#include "bosses/trebbit1/boss_trebbit1.h"
#include "kit/kit.h"
#include "objects/bullets/eshot.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr int kDifficulties = 6;
constexpr float kSpeed[kDifficulties] = {2, 2, 2, 1.8f, 1.6f, 1.4f};
constexpr float kSpeedSpread[kDifficulties] = {0, 0.5f, 0.1f, 0.24f, 0.35f, 0.4f};
constexpr int32_t kPeriod[kDifficulties] = {120, 110, 100, 110, 120, 130};
constexpr int32_t kRow[kDifficulties] = {6, 6, 7, 7, 8, 8};
constexpr float kJitter[kDifficulties] = {6, 8, 10, 11, 12, 13};
constexpr float kRowSpacing[kDifficulties] = {14, 14, 14, 13, 13, 13};

constexpr const char* kSheet = "img\\enemy_spirit.bmp";
KitImage Glow(int c) { return PictureCell(kSheet, 40 * c, 80, 40, 40); }
KitImage Body(int c) { return PictureCell(kSheet, 40 * c, 120, 40, 40); }
KitImage Shadow(int c) { return PictureCell(kSheet, 40 * c, 160, 40, 40); }

}  // namespace

Trebbit1_Spirit::Trebbit1_Spirit(TaskList& list, float x0, float y0, float drift, int32_t birth, int32_t wait)
    : Enemy(list, EnemyKind::kFamiliar, x0, y0, 1, 3, false), driftX(drift), birthFrame(birth), delay(wait) {
    flags = kUnitNoHit | kUnitScripted | kUnitNoDamage;
    damageRate = 1.0f;
}

void Trebbit1_Spirit::Update() {
    // Nothing is fired during the wait, even on a frame when the moving spirits drop their rows.
    if (delay > 0) {
        vx = vy = 0.0f;
        delay -= 1;
    } else {
        vx = driftX;
        // One bob takes 45 counts; vy swings between 2 and -2 and cancels out over a full bob, so
        // the spirit keeps its mean height.
        vy = 2.0f * CosF(static_cast<float>(count) * 6.28318f / 45.0f);
        Fire();
    }
    // Each edge is tested only for spirits heading towards it, so one just moved to the far side
    // isn't sent straight back.
    if (vx < 0.0f && x < -40.0f) x = 460.0f;
    if (vx > 0.0f && x > 460.0f) x = -40.0f;
}

void Trebbit1_Spirit::Fire() {
    const int d = ClampedDifficulty();
    // The speed is drawn on each call, even when no row is due, so moving this below the test
    // would change the numbers later draws get.
    const float speed = kSpeed[d] + kSpeedSpread[d] * RandomSigned();
    // Adding birthFrame puts all spirits on the boss's clock. With a period of 120, those born on
    // frames 22 and 30 both fire at 361, at counts 339 and 331.
    if ((birthFrame + count) % kPeriod[d] != 1) return;
    const int32_t n = kRow[d];
    for (int32_t i = 0; i < n; ++i) {
        const float dy = kJitter[d] * RandomSigned();
        // Centres the row on the spirit: 6 bullets 14 apart run from -35 to 35.
        const float dx = (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * kRowSpacing[d];
        FireBullet(*this, speed, 0.0f, 202, 3, dx, dy);
    }
}

void Trebbit1_Spirit::DrawUnit() {
    const int32_t n = count, k = std::max(n - 1, 0);
    const float fx = x, fy = y;
    const float left = static_cast<float>(static_cast<int>(x) - 9), top = static_cast<float>(static_cast<int>(y) - 9);
    // The shadow deepens by 2 per count and stays at 64 from count 32.
    SetBlendMode(kBlendSubtract, std::min(2 * n, 64));
    DrawImageRotated(fx + 13.0f, fy + 21.0f, 1.3, 0.0, Shadow((k / 12) % 4), true);
    if (n < 60) {
        // Appearing: a rising wisp and a glow that grows to full size.
        SetBlendMode(kBlendAdd, 128 - 128 * n / 60);
        DrawImageRotated(fx + 10.0f, fy + 10.0f - 0.2f * static_cast<float>(n), 0.06 * n, 0.0, Glow((k / 120) % 4),
                         true);
        SetBlendMode(kBlendAdd, 255 * n / 60);
        DrawImageRotated(fx + 10.0f, fy + 10.0f, n / 60.0, 0.0, Glow((k / 5) % 4), true);
        // This mode stays in force for the body drawn after the branch, so the body fades in with
        // the glow: 127 at count 30.
        SetBlendMode(kBlendAlpha, 255 * n / 60);
    } else {
        SetBlendMode(kBlendAdd, 255);
        DrawImage(left, top, Glow((k / 5) % 4), true);
        SetBlendMode(kBlendNone, 255);
    }
    // Counts 1 to 8 show cell 0, 9 to 16 cell 1, and after cell 3 it starts over at count 33.
    // Count 0 is handled apart because the formula would give cell -1.
    const int body = n == 0 ? 0 : ((n + 7) / 8 - 1) % 4;
    DrawImage(left, top, Body(body), true);
    SetBlendMode(kBlendNone, 255);
}
