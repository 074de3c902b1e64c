// A great ghost that drifts in on a slow curve, sends out rings of bullets
// that burst out, pause and speed away, and leaves a line of spirits across
// the field as it passes the middle.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_base.h"

class Ghost2 : public Enemy {
public:
    // The mirrored ghost comes in from the right and turns the other way.
    Ghost2(TaskList& list, bool mirror, float x, float y, bool variant);

    void Update() override;
    void DrawUnit() override;

    float turnRate;  // degrees a second
    uint8_t mirror;
    int32_t phase;
    int32_t spawnTimer;  // 0 until it first passes its mark, then counts up from 1

private:
    void Ring();
    void Spirits();
};
