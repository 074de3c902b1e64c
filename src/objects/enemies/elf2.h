// A fairy that swoops in along a curve (modes 1 and 2) or dashes in, brakes
// and doubles back (modes 3 and 4), firing single aimed bullets that start
// slow and speed up. Never fires on Easy.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_base.h"

class Elf2 : public Enemy {
public:
    // mode 1 swoops down-right, 2 down-left, 3 dashes right, 4 left; other
    // modes stand still.
    Elf2(TaskList& list, float x, float y, uint8_t mode, bool variant);

    void Update() override;
    void DrawUnit() override;

    uint8_t mode;
    int32_t phase;
};
