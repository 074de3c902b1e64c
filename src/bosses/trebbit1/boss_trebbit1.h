// Trebbit, stage 1's mid-boss: two turning rings, then rain and aimed bursts
// with a row of floating spirits, and off upward leaving a shower of items.
#pragma once

#include <cstdint>

#include "bosses/framework/mid_boss.h"
#include "objects/enemies/enemy_base.h"

class Boss_Trebbit1 : public MidBoss {
public:
    explicit Boss_Trebbit1(TaskList& list);

    void Update() override;
    void DrawUnit() override;
    void SetupAttack() override;

private:
    void Exit();
    void Rings();
    void SummonSpirits();
    void RainAndBursts();
};

// The mid-boss's familiar: waits, then drifts sideways bobbing and drops rows
// of bullets; only the boss's enemy-clearing waves take it away.
class Trebbit1_Spirit : public Enemy {
public:
    Trebbit1_Spirit(TaskList& list, float x, float y, float driftX, int32_t birthFrame, int32_t delay);

    void Update() override;
    bool CheckAlive() override { return true; }
    void DrawUnit() override;

    float driftX;        // sideways speed once it moves
    int32_t birthFrame;  // the boss's attackFrames at its creation
    int32_t delay;       // frames it waits before moving and firing

private:
    void Fire();
};
