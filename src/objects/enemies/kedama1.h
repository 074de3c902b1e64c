// A small fuzzball that drifts down and curves off to one side, or hangs
// still, firing a few aimed bullets while it is well inside the field.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_base.h"

class Kedama1 : public Enemy {
public:
    // path 0 curves left, 1 curves right, any other value stays put.
    Kedama1(TaskList& list, float x, float y, uint8_t path, bool variant);

    void Update() override;
    void DrawUnit() override;

    uint8_t direction;
    int32_t phase;

protected:
    // For the fuzzballs that fly and fire alike but fire from elsewhere.
    Kedama1(TaskList& list, EnemyKind kind, float x, float y, uint8_t path, bool variant);
    // The path: down at 2, then curving off below y 180.
    void Drift();
    // The aimed volley, in the frames of its interval.
    void Volley();
};
