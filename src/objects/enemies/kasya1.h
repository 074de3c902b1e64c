// The fire cart: a cat spirit riding a burning wheel that halts where it
// appears and, after two seconds, turns out two spirals of ring bursts
// against each other.
#pragma once

#include "objects/enemies/twin_spirals.h"
#include "objects/enemies/enemy_base.h"

class Kasya1 : public Enemy {
public:
    Kasya1(TaskList& list, float x, float y);

    void Update() override;
    void DrawUnit() override;

    TwinSpirals spirals;
};
