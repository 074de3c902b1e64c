// The fixed look of every bullet graphic number: colour, layers, radius.
#pragma once

#include <cstdint>

struct EShotGraphicInfo {
    uint8_t colourA = 0, colourB = 0;
    uint8_t noHit = 0;
    uint8_t layers[4] = {0, 0, 0, 0};  // body, body marked, shadow, shadow marked
    double radius = 0.0;               // hit radius in pixels
};

EShotGraphicInfo EShotGraphic(uint16_t graphic);
