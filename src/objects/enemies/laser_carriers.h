// The laser carriers: a heavy fuzzball that drops in inside its ring, stops
// for three and a half seconds and fires whip beams of its colour, then
// drifts off to the right and up. Dummy2_2 sends one aimed volley; Dummy2_5
// turns out a seven-pointed star of beams, one at a time.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_ring.h"
#include "objects/enemies/enemy_base.h"

class Dummy2_2 : public Enemy {
public:
    Dummy2_2(TaskList& list, float x, float stopY, bool variant);

    void Update() override;
    void DrawUnit() override;

    float stopY;
    uint8_t state;  // 0 arriving, 1 firing, 2 leaving
    int16_t timer;  // frames of state 1, from -1
    EnemyRing ring;

protected:
    Dummy2_2(TaskList& list, EnemyKind kind, float x, float stopY, bool variant);
    // State 1's beams, with the timer before this frame's increment.
    virtual void Beams(int16_t t);
    // One whip beam of the carrier's colour from 45 pixels out along angle.
    void Beam(float angle);
};

class Dummy2_5 : public Dummy2_2 {
public:
    Dummy2_5(TaskList& list, float x, float stopY, bool variant);

    uint16_t spiral;  // beams sent: each turns the star a further point

protected:
    void Beams(int16_t t) override;
};
