// Every ordinary enemy and boss familiar; all live in the stage's enemy list.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_kinds.h"
#include "objects/tasks/unit.h"

class TaskList;

class Enemy : public Unit {
public:
    uint8_t drawLayer;    // drawn from layer 12 down to 0: lower numbers lie on top
    uint8_t killRequest;  // non-zero: the kill pass destroys it with full rewards
    EnemyKind kind;       // the row of constants the class answers with

    Enemy(TaskList& owner, EnemyKind kind, float x, float y, int32_t hp, uint8_t drawLayer, bool variant)
        : Unit(owner, x, y, hp, variant ? kUnitVariant : 0), drawLayer(drawLayer), killRequest(0), kind(kind) {}
    // An enemy without a row of its own: no radius, points, items or explosion.
    Enemy(TaskList& owner, float x, float y, int32_t hp, uint8_t drawLayer, bool variant = false)
        : Enemy(owner, EnemyKind::kNone, x, y, hp, drawLayer, variant) {}

    double HitRadius() override { return TraitsOf(kind).hitRadius; }
    // Slots 7 to 10. OnKilled runs after Kill, before the enemy is removed.
    virtual void OnKilled() {}
    virtual int32_t ScoreValue() { return TraitsOf(kind).scoreValue; }   // negative: none
    virtual int32_t DropPattern() { return TraitsOf(kind).dropPattern; }  // item drop pattern + 1; 0 = no drop
    virtual int32_t DeathEffect() { return TraitsOf(kind).deathEffect; }  // explosion kind 1..4; 0 = none

    // The death: unless silent, the kill counters, the items, the points and
    // the crash sound; the explosion always. The caller removes the enemy.
    void Kill(bool silent);

    bool Variant() const { return (flags & kUnitVariant) != 0; }
};

// Bosses under every enemy, then the enemies from draw layer 12 down to 0,
// so lower layer numbers lie on top; list order within a layer.
void DrawEnemyLayers(TaskList& bosses, TaskList& enemies);
