// What the headless runner saw of the last running stage: the ship, the field
// and the bullets after the last loop pass a stage was present, for the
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
    // Counted over the whole run, one per loop pass in which it began.
    int32_t shipHits = 0;      // the ship entered its Hit window
    int32_t maxBullets = 0;
    // FNV-1a over the bits of every moving object's position, velocity and
    // frame count, list by list in update order: two runs that agree here
    // agree on every float of the field.
    uint32_t objectsDigest = 0;
    int32_t objects = 0;
    uint32_t randomDigest = 0;  // RandomStateDigest after the last loop pass

    // Looks at CurrentStage; call once after every loop pass.
    void Observe();
};
