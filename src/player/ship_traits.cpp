#include "player/ship_traits.h"

namespace {

constexpr ShipTraits kTraits[3] = {
    // circle     hit radius    graze  window bomb  counter release
    {13.0f, 35.0f, 3.0f, -0.5f, 20.0f, 10, 360, 60, 70},  // Tessaly
    {10.0f, 40.0f, 2.6f, -0.8f, 22.5f, 16, 300, 0, 70},   // Pelliwen
    {27.0f, 25.0f, 3.2f, -0.3f, 10.0f, 7, 240, 12, 50},   // Morrit
};

}  // namespace

int ValidCharacter(int c) { return c >= 0 && c < 3 ? c : 0; }

const ShipTraits& TraitsOf(int character) { return kTraits[ValidCharacter(character)]; }
