// The spell-card backdrop: the playfield mesh bent by slow waves over the
// seven-treasures pattern. A stage boss steps it while a card is declared or
// fought and adds it behind the field's objects.
#pragma once

#include <cstdint>

// Bends the mesh for the boss's frame count (drawing state only: nothing of
// play depends on it).
void StepSpellBackdrop(int32_t count);
// Draws the bent mesh into the current target, opaque; leaves blend none.
void DrawSpellBackdrop();
