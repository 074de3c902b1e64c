// A spiral turret: the fire cart's two counter-rotating spirals of ring
// bursts from a fuzzball that stays where it appears.
#pragma once

#include "objects/enemies/twin_spirals.h"
#include "objects/enemies/enemy_base.h"

class Dummy4 : public Enemy {
public:
    Dummy4(TaskList& list, float x, float y);

    void Update() override;
    void DrawUnit() override;

    TwinSpirals spirals;
};
