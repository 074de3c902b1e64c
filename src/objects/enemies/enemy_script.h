// What every enemy script shares: difficulty tables, fans and rings of
// bullets, jitter, the ship's direction and the support it has selected.
#pragma once

#include <cstdint>

#include "objects/tasks/character.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_desc.h"
#include "objects/tasks/game_math.h"

// A constant of six columns, Easy to Overdrive: its value for the difficulty
// being played (ClampedDifficulty).
template <class T>
T ByDifficulty(const T (&table)[6]) {
    return table[ClampedDifficulty()];
}

// Offset of bullet j of a fan of w with spacing s, stored before it is added.
inline float FanOffset(int j, int w, double s) {
    return static_cast<float>((j - (w - 1) * 0.5) * s);
}
// Angle of bullet j of a ring of n from angle a.
inline float RingAngle(float a, int j, int n) {
    return static_cast<float>(a + j * kTwoPiD / n);
}

// The arrival of the enemies that drop in to a stop line: once within
// brakeFrom pixels of the line they lose braking of speed a frame; true in
// the frame in which they come to rest (their velocity is then 0).
bool BrakeToLine(Character& c, float stopY, float brakeFrom, double braking);

// From (x, y) to the ship.
float AimFrom(float x, float y);
inline float AimFrom(const Character& c) { return AimFrom(c.x, c.y); }
// True while the ship has support B selected (colour B is the one it absorbs).
bool ShipOnSupportB();

// A fresh bullet description at the character's position, standing still.
EShotDesc BulletAt(const Character& c, uint16_t graphic, int32_t moveKind, int32_t absorbKind);
// Sets the description's velocity to speed along angle.
void Along(EShotDesc& d, float speed, float angle);
// Fires the bullet; skipped silently when no node is free.
EShot* Fire(const EShotDesc& d);
