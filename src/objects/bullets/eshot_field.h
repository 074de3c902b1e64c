// Where bullets look for the ship, and the field tests their scripts use.
#pragma once

// The ship's position; the ship's start point while the stage has no ship.
void ShipPosition(float& x, float& y);
float AimAngleFrom(float x, float y);
float DistanceToShip(float x, float y);
// Strictly inside the field shrunk by m on every side.
bool InsideField(float x, float y, float m);
