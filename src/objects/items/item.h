// Gauge items: the pieces shot-down enemies and bosses scatter. They pop out,
// fall, fly to the ship once it comes close or goes up to the top of the
// field, and feed the gauge when picked up.
#pragma once

#include <cstdint>

#include "objects/tasks/character.h"

class MyShip;
class TaskList;

class Item : public Character {
public:
    // A scattered item bursts out at 5 along angle; any other pops upward.
    Item(TaskList& list, float x, float y, bool scatter, float angle, uint8_t variant);

    void Update() override;
    // Items leave only through the bottom (x is kept on the field).
    bool CheckAlive() override { return y <= 668.0f; }
    void Draw() override;

    uint8_t attracted;   // flying to the ship
    uint8_t scattering;  // slowing down from its burst
    uint8_t variant;     // picture 0..7
};

// Builds an item in a node taken from the stage's item list (null stays
// null) and counts it in PlayState.itemsSpawned.
Item* InitItem(void* node, float x, float y, bool scatter, float angle, uint8_t variant);

// Whether the ship picks the item up now; a pick-up counts the item and
// credits the gauge.
bool PickUpTest(const Item& item, MyShip& ship);
// The stage's pick-up pass: at most one item a frame, the first in list
// order that the ship reaches, is picked up and removed.
void ItemPickUpPass(TaskList& items, TaskList& ships);
