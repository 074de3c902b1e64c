/*
 * Leaves its behaviour to its spirals member, stepped once an Update, and draws itself from two
 * cells of one picture.
 */
#include "objects/enemies/kasya1.h"

#include <cmath>

#include "app/assets/picture_table.h"
#include "kit/kit.h"

Kasya1::Kasya1(TaskList& list, float x0, float y0) : Enemy(list, EnemyKind::kKasya1, x0, y0, 500, 4, false) {}

void Kasya1::Update() { spirals.Step(*this); }

void Kasya1::DrawUnit() {
    constexpr const char* kFile = "img\\enemy_kasya.png";
    // Whole pixels, so wheel and rider shift together.
    const float cx = std::trunc(x + 10.0f), cy = std::trunc(y + 10.0f);
    // The wheel turns under its rider.
    DrawImageRotated(cx, cy, 1.0, count * 0.03, PictureCell(kFile, 120, 0, 120, 120), true);
    DrawImage(cx - 60.0f, cy - 62.0f, PictureCell(kFile, 0, 0, 120, 120), true);
}
