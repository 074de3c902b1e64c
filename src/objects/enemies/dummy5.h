// A fan turret: two seconds after it appears it sends down rows of wide
// fans, row after row, for a few seconds, and then falls silent.
#pragma once

#include "objects/enemies/enemy_base.h"

class Dummy5 : public Enemy {
public:
    Dummy5(TaskList& list, float x, float y, bool variant);

    void Update() override;
    void DrawUnit() override;
};
