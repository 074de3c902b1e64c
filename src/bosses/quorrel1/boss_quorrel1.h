// Quorrel, stage 2's mid-boss: she drops in on a thread, spins webs of
// hanging bullets from four posts with an aimed fan, then bursts of webs and
// winding spirals, and climbs away leaving a shower of items. Her bullets
// come mostly from invisible familiars that lay them as they go.
#pragma once

#include <cstdint>

#include "bosses/framework/mid_boss.h"
#include "objects/enemies/enemy_base.h"

class Boss_Quorrel1 : public MidBoss {
public:
    explicit Boss_Quorrel1(TaskList& list);

    void Update() override;
    void DrawUnit() override;
    void SetupAttack() override;

private:
    void Exit();
    void WebsAndFan();
    void BurstAndSpirals();
};

// A web: an invisible runner shot from a post that speeds up across the
// field and leaves a widening trail of bullets that hang, then fly off along
// its heading. Web2 spins attack 0's webs, Web1 bursts from the boss in
// attack 1. The constructor draws the heading's jitter.
class Quorrel1_Web2 : public Enemy {
public:
    Quorrel1_Web2(TaskList& list, float x, float y, float baseHeading, float jitter, bool variant);
    void Update() override;

    float heading;
};

class Quorrel1_Web1 : public Enemy {
public:
    Quorrel1_Web1(TaskList& list, float x, float y, float baseHeading, float jitter);
    void Update() override;

    float heading;
};

// Winds a tightening spiral of bullets around the point where it sits; the
// first laid wait the longest, so the whole spiral flies off at once.
class Quorrel1_Spiral : public Enemy {
public:
    Quorrel1_Spiral(TaskList& list, float x, float y, bool variant);
    void Update() override;
    bool CheckAlive() override;

    float heading;
    uint8_t turnSign;  // always 1: the spiral turns clockwise
};
