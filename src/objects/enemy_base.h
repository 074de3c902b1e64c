// Every ordinary enemy and boss familiar; all live in the stage's enemy list.
#pragma once

#include <cstdint>

#include "objects/unit.h"

class Enemy : public Unit {
public:
    uint8_t drawLayer;   // drawn from layer 12 down to 0: lower numbers lie on top
    uint8_t killRequest; // non-zero: the kill pass destroys it with full rewards

    Enemy(TaskList& owner, float x, float y, int32_t hp, uint8_t drawLayer, bool variant = false)
        : Unit(owner, x, y, hp, variant ? kUnitVariant : 0), drawLayer(drawLayer), killRequest(0) {}

    // Slots 7 to 10. The defaults are those of familiars and generators:
    // nothing on death, no points, no drop, no explosion.
    virtual void OnKilled() {}
    virtual int32_t ScoreValue() { return 0; }   // negative: none
    virtual int32_t DropPattern() { return 0; }  // item drop pattern + 1; 0 = no drop
    virtual int32_t DeathEffect() { return 0; }  // explosion kind 1..4; 0 = none
};
