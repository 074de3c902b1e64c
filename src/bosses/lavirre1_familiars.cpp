// Lavirre's familiars of her first card: the cages that cross the field and
// the staring eyes with their rings. None can be shot; her clearing waves
// take them away when the card ends.
#include <cmath>

#include "app/play_state.h"
#include "bosses/boss_lavirre1.h"
#include "effects/barrier.h"
#include "kit/kit.h"
#include "objects/eshot_field.h"
#include "objects/game_math.h"

namespace {

constexpr uint8_t kFamiliarFlags = kUnitNoHit | kUnitScripted;
constexpr uint8_t kFamiliarLayer = 3;

// The cage's volleys by its level (0..3).
constexpr int32_t kVolleyBullets[4] = {2, 3, 4, 5};
constexpr float kVolleySpeed[4] = {3.0f, 3.6f, 4.5f, 5.0f};
constexpr int32_t kPlainEvery[4] = {1, 10, 7, 4};  // 1: never plain

// Clamps to the four columns of the volley tables: -1 becomes 0 and 5 becomes 3.
int32_t LevelIndex(int32_t level) { return level < 0 ? 0 : (level > 3 ? 3 : level); }

}  // namespace

// The cage flies in a gentle curve at a random speed. Higher levels are slower on average but more
// varied: 2.8 with a spread of 0.2 at level 0, 2.2 with 0.65 at level 3.
Lavirre1_HumanCage1::Lavirre1_HumanCage1(TaskList& list, Character* boss, float x0, float y0, float heading,
                                         bool variant, int32_t lv)
    : Enemy(list, x0, y0, 1, kFamiliarLayer, variant), level(LevelIndex(lv)), owner(boss) {
    flags = static_cast<uint8_t>(kFamiliarFlags | (variant ? kUnitVariant : 0));
    const float r = RandomSigned();
    const float r2 = RandomSigned();
    // A random start for the counter keeps the plain volleys of different cages from coming
    // together.
    volleyCount = Random(13);
    const float lf = static_cast<float>(level);
    const float speed = 2.8f - 0.2f * lf + (0.15f * lf + 0.2f) * r;
    vx = speed * SinF(heading);
    vy = speed * CosF(heading);
    turnRate = (0.04f * r2 + 0.05f) * 3.14159f / 60.0f;
    // Cages from the right half, x0 = 210 included, curve the other way.
    if (!(x0 < 210.0f)) turnRate = -turnRate;
}

void Lavirre1_HumanCage1::Update() {
    // Turning comes before the field test, so a cage outside the field keeps to its curve.
    RotateVelocity(vx, vy, turnRate);
    if (!(x > -20.0f && x < 440.0f && y > -20.0f && y < 560.0f)) return;
    if (count % 8 != 0) return;
    const uint16_t graphic = volleyCount % kPlainEvery[level] == 1 ? 203 : (Variant() ? 412 : 411);
    // Two bullets leave to the left and right of the path; four add one straight ahead and one
    // straight back.
    const float b = Atan2F(vx, vy) + 1.570795f;  // square to its heading
    const int32_t n = kVolleyBullets[level];
    // Shots start at 1.0 and gain speed over 120 frames. The divisor is negative because this move
    // kind takes the step off the speed: (3 - 1) / -120 makes level 0 climb to 3.
    for (int32_t i = 0; i < n; ++i)
        FireLavirreShot(x, y,
                        {graphic, 13, 1, b + 6.28318f * static_cast<float>(i) / static_cast<float>(n), 1.0f,
                         (kVolleySpeed[level] - 1.0f) / -120.0f, 120, 0},
                        owner);
    // Counts only volleys fired inside the field, so time spent outside does not shift the plain
    // ones.
    volleyCount += 1;
}

void Lavirre1_HumanCage1::DrawUnit() { DrawLavirreFamiliar(*this, 2); }

Lavirre1_IllStared1::Lavirre1_IllStared1(TaskList& list, Character* boss, float x0, float y0, float spd, float h,
                                         float turn, int32_t frames, int32_t lv, bool variant)
    : Enemy(list, x0, y0, 1, kFamiliarLayer, variant),
      level(LevelIndex(lv)),
      owner(boss),
      heading(h),
      speed(spd),
      turnRate(turn),
      turnFrames(frames) {
    flags = static_cast<uint8_t>(kFamiliarFlags | (variant ? kUnitVariant : 0));
    vx = speed * SinF(heading);
    vy = speed * CosF(heading);
}

// Steers while turnFrames lasts, then flies straight on. Velocity is rebuilt from heading and
// speed, so heading stays valid for the shots, which use it directly.
void Lavirre1_IllStared1::Update() {
    if (turnFrames > count) {
        heading += turnRate;
        vx = speed * SinF(heading);
        vy = speed * CosF(heading);
    }
    // The margin shrinks from 50 at level 0 to 20 at level 3.
    const float m = 50.0f - 10.0f * static_cast<float>(level);
    if (InsideField(x, y, m)) Fire();
    const float lf = static_cast<float>(level);
    // The ring is made again whenever the eye no longer holds one. It is created at size 36 and
    // from the next frame placed at 44, each plus 8 per level.
    if (HoldsBarrier(ring, this)) {
        PlaceBarrier(*ring, 8.0f * lf + 44.0f, x, y);
    } else {
        ring = CreateBarrier(this, 2, 8.0f * lf + 36.0f);
    }
}

// Shared by both kinds of eye, which differ only in move kind and split angle.
void Lavirre1_IllStared1::FireSplitting(int32_t moveKind, float split) {
    // The rate follows the game's difficulty, not the eye's level: 44 frames at 0, 28 at 4. The
    // check below also keeps a period of zero out of the % operation.
    const int32_t period = 44 - 4 * PlayState.difficulty;
    if (period <= 0 || count % period != 1) return;
    FireLavirreShot(x, y,
                    {static_cast<uint16_t>(Variant() ? 406 : 405), moveKind, 6, 1.0f, heading, split, 60,
                     Variant() ? 412 : 411},
                    owner);
}

void Lavirre1_IllStared1::Fire() { FireSplitting(34, 0.0f); }

void Lavirre1_IllStared1::DrawUnit() { DrawLavirreFamiliar(*this, 4); }

// Passing 0 turn frames means the steering branch in Update() never runs, so this eye holds its
// first heading.
Lavirre1_IllStared2::Lavirre1_IllStared2(TaskList& list, Character* boss, float x0, float y0, float spd, float h,
                                         float split, int32_t lv, bool variant)
    : Lavirre1_IllStared1(list, boss, x0, y0, spd, h, 0.0f, 0, lv, variant), splitAngle(split) {}

// Timing and graphics stay those of the first eye; the shot gets kind 35 and this eye's own angle.
void Lavirre1_IllStared2::Fire() { FireSplitting(35, splitAngle); }
