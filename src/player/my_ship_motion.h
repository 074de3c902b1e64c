// The ship's steering: stick to velocity, slow movement and the field edges.
// Kept apart from MyShip so the exact speeds can be checked on their own.
#pragma once

#include <cstdint>

// Per-character movement constants (0 Tessaly, 1 Pelliwen, 2 Morrit).
struct ShipMotion {
    float baseSpeed;   // units per frame at full stick
    float slowFactor;  // multiplier while slow is held
};
const ShipMotion& MotionOf(int character);

// Velocity for the stick bytes (StickX + 127, StickY + 127): a dead zone of 30,
// a linear ramp up to 100 and full speed beyond, with diagonals no faster than
// full speed; then the slow multiplier and speedFactor.
void StickVelocity(int character, uint8_t stickX, uint8_t stickY, bool slow, float speedFactor,
                   float& vx, float& vy);

// Shortens (vx, vy) so the ship's centre stays inside [18, 402] x [18, 522].
void ClampToField(float x, float y, float& vx, float& vy);

// Whether the shots fire this frame for the shot type (0 normal, 1 slow, 2 anti).
bool ShootingHeld(int shotType, bool shotHeld, bool slowHeld);
