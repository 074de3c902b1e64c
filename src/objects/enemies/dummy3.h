// A one-shot fountain: two seconds after it appears it throws mirrored
// pairs of bullets up into the air, which fall back around it.
#pragma once

#include "objects/enemies/enemy_base.h"

class Dummy3 : public Enemy {
public:
    Dummy3(TaskList& list, float x, float y);

    void Update() override;
    void DrawUnit() override;
};
