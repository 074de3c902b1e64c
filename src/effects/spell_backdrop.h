// The spell-card backdrop: the playfield mesh bent by slow waves over the
// seven-treasures pattern. A stage boss steps it while a card is declared or
// fought and adds it behind the field's objects.
#pragma once

#include <cstdint>

// The boss's frame count the mesh is bent for (drawing state only: nothing of
// play depends on it). Cheap: the mesh itself is bent when next drawn.
void StepSpellBackdrop(int32_t count);
// Bends the mesh for the last step's count if it has not been yet, and draws
// it into the current target, opaque; leaves blend none.
void DrawSpellBackdrop();
