// Lavirre's staring eyes: they fly out from her turning (or straight, the
// second kind), carry a ring and fire fading bullets that split in two.
#include "app/play_state.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "effects/barrier.h"
#include "kit/kit.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"

// Flies an eye out from its start, keeps a ring on it and lets it fire splitting bullets while
// inside the field. Update turns the heading for the first turnFrames frames, then calls the
// virtual Fire, through which the second kind swaps in its own bullet. Both kinds meet in
// FireSplitting, which sends the shot along the current heading.
Lavirre1_IllStared1::Lavirre1_IllStared1(TaskList& list, Character* boss, float x0, float y0, float spd, float h,
                                         float turn, int32_t frames, int32_t lv, bool variant)
    : Enemy(list, x0, y0, 1, kLavirreFamiliarLayer, variant),
      level(LavirreFamiliarLevel(lv, 3)),
      owner(boss),
      heading(h),
      speed(spd),
      turnRate(turn),
      turnFrames(frames) {
    flags = static_cast<uint8_t>(kLavirreFamiliarFlags | (variant ? kUnitVariant : 0));
    vx = speed * SinF(heading);
    vy = speed * CosF(heading);
}

void Lavirre1_IllStared1::Update() {
    if (turnFrames > count) {
        heading += turnRate;
        vx = speed * SinF(heading);
        vy = speed * CosF(heading);
    }
    const float m = 50.0f - 10.0f * static_cast<float>(level);
    if (InsideField(x, y, m)) Fire();
    const float lf = static_cast<float>(level);
    // A ring that is missing or no longer held is created anew at a radius 8 smaller than the one
    // it is given from the next frame on.
    if (HoldsBarrier(ring, this)) {
        PlaceBarrier(*ring, 8.0f * lf + 44.0f, x, y);
    } else {
        ring = CreateBarrier(this, 2, 8.0f * lf + 36.0f);
    }
}

void Lavirre1_IllStared1::FireSplitting(int32_t moveKind, float split) {
    const int32_t period = 44 - 4 * PlayState.difficulty;
    // The period falls from 44 by 4 per difficulty step; the first test also keeps the modulo from
    // dividing by zero.
    if (period <= 0 || count % period != 1) return;
    FireLavirreShot(x, y,
                    {static_cast<uint16_t>(Variant() ? 406 : 405), moveKind, 6, 1.0f, heading, split, 60,
                     Variant() ? 412 : 411},
                    owner);
}

void Lavirre1_IllStared1::Fire() { FireSplitting(34, 0.0f); }

void Lavirre1_IllStared1::DrawUnit() { DrawLavirreFamiliar(*this, 4); }

// Passes 0 for both turn values, so the velocity set by the base constructor stays unchanged by
// Update.
Lavirre1_IllStared2::Lavirre1_IllStared2(TaskList& list, Character* boss, float x0, float y0, float spd, float h,
                                         float split, int32_t lv, bool variant)
    : Lavirre1_IllStared1(list, boss, x0, y0, spd, h, 0.0f, 0, lv, variant), splitAngle(split) {}

void Lavirre1_IllStared2::Fire() { FireSplitting(35, splitAngle); }
