// The speakers' portraits beside the dialogue boxes: cells of
// "img\portraits.png", 240x300, four expressions to a speaker.
#pragma once

#include <cstdint>

constexpr int kPortraitWidth = 240;
constexpr int kPortraitHeight = 300;

struct PortraitCell {
    int x, y;
};

// The portrait of a speaker group (the name plate's group) with the box's
// expression digit: 0..3 are the calm, smiling, fierce and beaten faces; the
// digits 7..9, which hide the name plate, show the faces 0..2. False for the
// groups without a portrait.
bool DialoguePortrait(uint8_t group, uint8_t expression, PortraitCell* cell);
