#include "objects/enemies/enemy_ring.h"

#include "effects/barrier.h"
#include "objects/tasks/character.h"

void KeepRing(EnemyRing& r, Character& carrier, float radius, int32_t colour, bool mayCreate) {
    // A ring that faded out (its node perhaps holding another carrier's ring
    // by now) is no longer this enemy's.
    if (HoldsBarrier(r.ring, &carrier)) {
        PlaceBarrier(*r.ring, radius, carrier.x, carrier.y);
        return;
    }
    r.ring = mayCreate ? CreateBarrier(&carrier, colour, radius) : nullptr;
}

void FollowRing(EnemyRing& r, const Character& carrier) {
    if (!HoldsBarrier(r.ring, &carrier)) {
        r.ring = nullptr;
        return;
    }
    r.ring->x = carrier.x;
    r.ring->y = carrier.y;
}
