// A spirit that materialises where it is placed (untouchable meanwhile),
// wakes after a second with a burst of bullets that shoot out and slow down,
// and later drifts off across the field.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_base.h"

class Spirit1 : public Enemy {
public:
    // ringOffset: the burst's first spoke points straight down; otherwise
    // half a spoke aside.
    Spirit1(TaskList& list, float x, float y, bool ringOffset, bool variant);

    void Update() override;
    void DrawUnit() override;

    uint8_t side;  // placed right of the middle: it drifts left
    uint8_t ringOffset;

private:
    void Burst();
};
