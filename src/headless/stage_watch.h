// What the headless runner saw of the last running stage: the ship, the field,
// the bullets, enemies and items after the last loop pass a stage was present, for the
// state dump (the stage itself is gone by the time the dump is written).
#pragma once

#include <cstdint>

struct StageWatch {
    bool seen = false;         // a stage ran at some point
    int32_t stageState = 0;    // StageState
    int32_t stageFrame = 0;    // the script's clock
    int32_t playFrames = 0;    // the ship's count: play frames of this stage
    bool shipPresent = false;  // the ship is taken on the first play frame
    int32_t shipState = 0;     // ShipState
    int32_t shipStateTimer = 0;
    float shipX = 0.0f, shipY = 0.0f;
    uint16_t supportB = 0;
    uint32_t fieldGauge = 0;
    int32_t bullets = 0;       // enemy bullets in the list
    int32_t beamSegments = 0;  // beam segments in the list
    int32_t rings = 0;         // barrier rings in the list
    int32_t enemies = 0;       // enemies and familiars in the list
    int32_t items = 0;         // items in the list
    // The boss in play, if any (class empty when none).
    const char* bossClass = "";
    int32_t bossAttack = 0;    // attacks already ended
    int32_t bossPhase = 0;     // entry of its phase table
    int32_t bossHp = 0;
    int32_t bossTimer = 0;     // frames left in the running attack, 0 outside one
    int32_t bossesMet = 0;     // bosses that appeared over the whole run
    // Counted over the whole run, one per loop pass in which it began.
    int32_t shipHits = 0;      // the ship entered its Hit window
    int32_t maxBullets = 0;
    int32_t maxBeamSegments = 0;
    int32_t maxRings = 0;
    int32_t maxEnemies = 0;
    int32_t maxItems = 0;
    // FNV-1a over the bits of every moving object's position, velocity and
    // frame count, list by list in update order: two runs that agree here
    // agree on every float of the field.
    uint32_t objectsDigest = 0;
    int32_t objects = 0;
    uint32_t randomDigest = 0;  // RandomStateDigest after the last loop pass

    // Looks at CurrentStage; call once after every loop pass.
    void Observe();

private:
    const void* lastBoss_ = nullptr;  // only compared, never followed
};
