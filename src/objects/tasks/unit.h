// Enemies and bosses: a character with hit points that player shots damage.
#pragma once

#include <cstdint>

#include "objects/tasks/character.h"

// Unit::flags bits.
constexpr uint8_t kUnitVariant = 0x01;     // set by the constructor's variant flag
constexpr uint8_t kUnitNoHit = 0x02;       // not hit by shots or bombs; not a homing target
constexpr uint8_t kUnitScripted = 0x04;    // set and cleared by scripts with 0x02 and 0x08
constexpr uint8_t kUnitNoDamage = 0x08;    // shots strike but do no damage; not a homing target
constexpr uint8_t kUnitIdle = 0x20;        // a boss between attacks: none of the above applies
constexpr uint8_t kUnitFlashing = 0x40;    // a flashing boss: no damage

class Unit : public Character {
public:
    int32_t hp;
    uint8_t flags;
    float damageRate;  // applied to player shot damage; 1.0 at construction

    Unit(TaskList& owner, float x, float y, int32_t hp = 0, uint8_t flags = 0)
        : Character(owner, x, y), hp(hp), flags(flags), damageRate(1.0f) {}

    // Slots 5 and 6.
    virtual void DrawUnit() {}
    // Radius of the circle player shots, bombs and the ship test against.
    virtual double HitRadius() { return 0.0; }

    // Not hit by player shots or bombs.
    bool Untouchable() const { return (flags & (kUnitNoHit | kUnitIdle)) != 0; }
    // Struck by shots without taking damage.
    bool Undamageable() const { return (flags & (kUnitNoDamage | kUnitIdle | kUnitFlashing)) != 0; }
    // Left out of the ship's search for the nearest unit.
    bool Untargetable() const { return (flags & (kUnitNoHit | kUnitNoDamage | kUnitIdle)) != 0; }
};
