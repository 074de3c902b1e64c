#include "objects/enemies/enemy_ring.h"

// The rings live in the barrier list, whose ring class (with its creation,
// placement, step, drawing and the ship's pass against it) is built apart
// from the enemies. Until it joins, an enemy has no ring: both calls keep
// r.ring null and the carriers simply fly without one.
void KeepRing(EnemyRing& r, const Character& carrier, float radius, int32_t colour, bool mayCreate) {
    (void)carrier;
    (void)radius;
    (void)colour;
    (void)mayCreate;
    r.ring = nullptr;
}

void FollowRing(EnemyRing& r, const Character& carrier) {
    (void)carrier;
    r.ring = nullptr;
}
