// A fuzzball that drops in quickly, brakes below y 200 and turns off
// sideways, sending out aimed fans of bullets that start fast and settle.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_base.h"

class Kedama2 : public Enemy {
public:
    // path 0 turns off to the right, 1 to the left, any other value stays put.
    Kedama2(TaskList& list, float x, float y, uint8_t path, bool variant);

    void Update() override;
    void DrawUnit() override;

    // Where the second-stage fuzzballs may fire from: on the field, not
    // too low for the difficulty and not on top of the ship.
    static bool MayFire(const Enemy& e);

    uint8_t direction;
    int32_t phase;

private:
    void Fan();
};
