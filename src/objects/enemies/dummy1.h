// A fixed laser turret: two seconds after it appears it unfolds two fans of
// whip beams around itself, one of each colour, starting from the ship.
#pragma once

#include "objects/enemies/enemy_base.h"

class Dummy1 : public Enemy {
public:
    Dummy1(TaskList& list, float x, float y);

    void Update() override;
    void DrawUnit() override;

    float aimStored;
};
