/*
 * Sinks at 1.8 a frame until it is below the ship, stops, and ten updates later picks its sliding
 * side once, from where the ship is then.
 */
#include "objects/enemies/dummy2.h"

#include <algorithm>

#include "effects/barrier.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/bullets/eshot_field.h"

Dummy2::Dummy2(TaskList& list, float x0) : Enemy(list, EnemyKind::kDummy2, x0, -40.0f, 1, 4, false), state(0), pause(0) {
    vy = 1.8f;
    flags = kUnitNoHit | kUnitScripted;
}

void Dummy2::Update() {
    float sx, sy;
    ShipPosition(sx, sy);
    if (state == 0) {
        if (y > sy) {
            vx = vy = 0.0f;
            state = 1;
        }
    } else if (pause < 10) {
        pause += 1;
        if (pause == 10) {
            vx = sx < x ? -1.0f : 1.0f;
            pause = 11;
        }
    }
    // The size handed to the ring grows by 1 a frame to 40 at count 12 and then stays.
    KeepRing(ring, *this, static_cast<float>(std::min(count, 12) + 28), kRingPurple);
}

void Dummy2::DrawUnit() { DrawTurret(*this); }
