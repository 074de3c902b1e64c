// The per-character numbers of the ship that are not about steering: circle,
// hit radius, graze margin, the counter-bomb window, the bomb's length, the
// starting support counter and the gauge level that allows a release.
#pragma once

#include <cstdint>

struct ShipTraits {
    float circleField, circleBase;  // circle radius = FieldFactor * field part + base part
    float hitRadius, hitRadiusField;  // without / with a running field
    float grazeMargin;
    int32_t hitWindow;      // frames of the counter-bomb window
    int32_t bombFrames;     // how long the character's own bomb keeps it Bombing
    int32_t supportCounter; // at construction
    int32_t releaseThreshold;  // gauge percent
};

// 0 Tessaly, 1 Pelliwen, 2 Morrit; anything else is taken as Tessaly.
int ValidCharacter(int character);
const ShipTraits& TraitsOf(int character);
