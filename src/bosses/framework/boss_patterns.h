// Pieces the bosses' patterns share: a bullet described by its speed along an
// angle, fired plain, with its own draw layers or hardened; a beam that does
// not turn; and the walk along a row of waypoints toward the ship's side.
#pragma once

#include <cstdint>

#include "objects/bullets/eshot_desc.h"

class Boss;
class EShot;
class PLaserGenerator;

// A bullet at (x, y) moving at `speed` along `angle`; the script values are
// left at 0 for the caller.
EShotDesc BulletAlong(float x, float y, float speed, float angle, uint16_t graphic, int32_t moveKind,
                      int32_t absorbKind);
// Fires the bullet from a node of the stage's bullet list, with its graphic's
// draw layers or, when given, these (body, body marked, shadow, shadow
// marked); null when the list has no room.
EShot* FireShot(const EShotDesc& desc, const uint8_t* layers = nullptr);
// The same, hardened: only the clearing waves that take hardened bullets
// remove it.
EShot* FireHardenedShot(const EShotDesc& desc, const uint8_t* layers = nullptr);

// A beam that keeps its angle, with the usual 30-frame shutdown; null when
// the generator list has no room.
PLaserGenerator* FixedBeam(float x, float y, float angle, int32_t life, uint16_t warning, float speed,
                           int32_t segmentMode, int32_t beamType);

// A row of `count` waypoints from x0 in steps of dx, each scattered by one
// draw for x (times xSpread), then one for y (y0 plus ySpread times it);
// the middle one (index 2) is where the boss stands, and the walk starts
// there with a pause.
void LayWaypointRow(Boss& boss, int32_t count, float x0, float dx, float xSpread, float y0, float ySpread);
// One step of the walk, whenever no move is under way: a pause of
// `pauseFrames` on the waypoint, then a decelerating step of `stepFrames` to
// the neighbour on the ship's side (turning back at both ends of the row
// 0..lastIndex), and so on.
void WalkTowardShip(Boss& boss, int32_t lastIndex, int32_t stepFrames, int32_t pauseFrames);
