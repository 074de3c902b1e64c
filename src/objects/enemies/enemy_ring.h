// The hazard ring some enemies carry (a Barrier of the barrier list): created
// when the enemy first wants it, placed on the enemy every frame it wants it
// (which keeps it grown), left to fade by itself once it stops.
#pragma once

#include <cstdint>

class Character;
class Task;

struct EnemyRing {
    Task* ring = nullptr;  // the ring's node while this enemy's ring lives in it
};

// Places the carrier's ring at its position with this radius, topping it up;
// without a ring (or once its ring has faded) a new one is made, when
// mayCreate, from a free node of the barrier list (none free: next frame).
void KeepRing(EnemyRing& r, const Character& carrier, float radius, int32_t colour, bool mayCreate = true);
// Moves the ring with the carrier without topping it up, so it fades.
void FollowRing(EnemyRing& r, const Character& carrier);
