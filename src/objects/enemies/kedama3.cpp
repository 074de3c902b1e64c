/*
 * Runs the inherited drift first, then lets Kedama2's firing test decide whether the inherited
 * volley is tried.
 */
#include "objects/enemies/kedama3.h"

#include "objects/enemies/kedama2.h"

Kedama3::Kedama3(TaskList& list, float x0, float y0, uint8_t path, bool variant)
    : Kedama1(list, EnemyKind::kKedama3, x0, y0, path, variant) {}

void Kedama3::Update() {
    Drift();
    if (Kedama2::MayFire(*this)) Volley();
}
