/*
 * The turret only passes itself to its own TwinSpirals in each update.
 */
#include "objects/enemies/dummy4.h"

#include "objects/enemies/enemy_pictures.h"

Dummy4::Dummy4(TaskList& list, float x0, float y0) : Enemy(list, EnemyKind::kDummy4, x0, y0, 500, 4, false) {}

void Dummy4::Update() { spirals.Step(*this); }

void Dummy4::DrawUnit() { DrawTurret(*this); }
