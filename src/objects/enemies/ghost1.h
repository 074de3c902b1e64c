// A ghost sweeping across the field in a wide arc inside its ring, leaving
// bullets that hang and then drift off sideways from its path.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_ring.h"
#include "objects/enemies/enemy_base.h"

class Ghost1 : public Enemy {
public:
    // The mirrored ghost starts down-left and turns the other way.
    Ghost1(TaskList& list, bool mirror, float x, float y, bool variant);

    void Update() override;
    void DrawUnit() override;

    float turnRate;  // degrees a second
    uint8_t mirror;
    EnemyRing ring;
    int32_t volleys;

private:
    void Volley();
};
