// What each kind of player shot is: how far it reaches when hitting, how much
// damage it does, and how it is drawn.
#pragma once

#include <cstdint>

struct ShotKindTraits {
    double radius;                 // added to the unit's radius for a hit
    double base, perRelease, perFrame;  // damage base + perRelease * releases - perFrame * age
    int blend;                     // KitBlend and its parameter for drawing
    int blendParam;
    double scale;
};

// The largest radius of any kind: no shot strikes a unit farther than this
// beyond the unit's own radius.
constexpr float kLongestShotReach = 48.0f;

// The traits of a kind, or null for a number that is no shot kind.
const ShotKindTraits* ShotTraits(int32_t kind);
