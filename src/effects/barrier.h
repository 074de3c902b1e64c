// Barrier rings: a glowing ring a boss or an enemy carries around itself as a
// hazard. It grows while its carrier places it every frame, hurts the ship
// once grown (MyShip::TestBarrier) and fades away by itself once the carrier
// stops placing it.
#pragma once

#include <cstdint>

#include "objects/tasks/task.h"

class Character;
class TaskList;

// Ring colours: red rings spare support A, blue ones support B, purple spares nobody.
constexpr int32_t kRingRed = 0, kRingBlue = 1, kRingPurple = 2;
// Growth: +2 per placing, -1 per frame, at most 60; it hurts from 40 on.
constexpr int32_t kRingGrowthMax = 60;
constexpr int32_t kRingGrowthHurts = 40;

class Barrier : public Task {
public:
    Barrier(TaskList& list, Character* owner, int32_t colour, float radius);

    Character* owner;  // the carrier; only the carrier's own bookkeeping reads it
    float x, y;        // centre, field coordinates
    float radius;      // the pictures are drawn at radius / 200
    int32_t growth;    // 0..60; the ring goes when it falls below 0
    int32_t count;     // frames since creation
    int32_t colour;
};

// --- What carriers call --------------------------------------------------

// A ring in the stage's barrier list with growth 2, centred on the owner
// until it is first placed (at 0, 0 without an owner); null when the list
// has no free node (the carrier then has no ring and places none).
Barrier* CreateBarrier(Character* owner, int32_t colour, float radius);
// Called by the carrier every frame it wants the ring: growth + 2 (at most
// 60), and the ring's radius and centre.
void PlaceBarrier(Barrier& ring, float radius, float x, float y);
// Whether ring is still the live ring this owner created: a ring that has
// faded out is gone, and its node may already hold another carrier's ring.
bool HoldsBarrier(const Barrier* ring, const Character* owner);
// An enemy's ring kept for one more frame: placed about the owner when it
// still holds it, else a new ring (null when the list is full; try again
// next frame). Returns the ring to keep.
Barrier* KeepBarrier(Barrier* ring, Character& owner, int32_t colour, float radius);

// --- What the stage calls ------------------------------------------------

// The barrier list's step: every ring counts a frame and loses one growth;
// a ring whose growth falls below 0 is destroyed.
void StepBarriers(TaskList& rings);
// The dark glow under a ring, and its three swelling coloured rings.
void DrawBarrierGlow(const Barrier& ring);
void DrawBarrierRings(const Barrier& ring);
// The glow pass over the whole list, then the ring pass.
void DrawBarriers(TaskList& rings);
