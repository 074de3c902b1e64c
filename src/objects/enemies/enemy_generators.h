// Invisible spawners that send a file of enemies into the field from one
// place: neither shots, bombs nor the ship's aim notice them, they draw
// nothing, give nothing, and go once their file is complete.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_base.h"

// A file of twelve Elf2 of one mode, alternating plain and variant; any
// pattern but 1..4 sends none.
class Elf2Generator : public Enemy {
public:
    Elf2Generator(TaskList& list, float x, float y, uint8_t pattern, bool alternate);

    void Update() override;
    bool CheckAlive() override;

    uint8_t alternate;  // the variant flag of the next elf
    uint8_t mode;       // of the elves
    int32_t interval;   // frames between elves
    int32_t spawned;    // elves sent (or meant to be, when the list was full)
    int32_t total;
};

// A file of `total` Kedama2 from above x, in pairs swapping sides 20 pixels
// around it, every 20 frames (every 30 with lane bit 1); they turn off
// away from the middle of the field, or toward it with lane bit 0 set.
class Kedama2Generator : public Enemy {
public:
    Kedama2Generator(TaskList& list, uint8_t lane, float x, uint8_t total, bool variant);

    void Update() override;
    bool CheckAlive() override;

    uint8_t lane;
    int32_t interval;
    int32_t spawned;
    int32_t total;
};
