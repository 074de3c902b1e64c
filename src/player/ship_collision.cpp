#include "player/ship_collision.h"

#include "player/ship_invulnerable.h"
#include "app/play_state.h"
#include "effects/barrier.h"
#include "effects/particle.h"
#include "objects/tasks/attack.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "player/gauge_field.h"
#include "player/my_ship.h"

namespace {

constexpr int32_t kParticleAbsorbA = 34, kParticleAbsorbB = 35;
constexpr int32_t kParticleCircleA = 38, kParticleCircleB = 39;

void Absorb(MyShip& ship, Attack& bullet) {
    CreditAbsorb(*ship.stage, bullet.AbsorbValue(), true);
    AddCapped(PlayState.itemValue, 1);
    AddCapped(PlayState.itemValueAll, 1);
    const bool colourA = bullet.colourA != 0;
    CreateParticle(colourA ? kParticleAbsorbA : kParticleAbsorbB, bullet.x, bullet.y);
    // A flash on the circle where the bullet went in; it rides with the ship.
    const float theta = WrapAngle(AngleTo(ship.x, ship.y, bullet.x, bullet.y));
    const float r = ship.SupportRadius();
    CreateParticle(colourA ? kParticleCircleA : kParticleCircleB, ship.x + r * SinF(theta),
                   ship.y + r * CosF(theta), 0.0f, 0.0f, 0, static_cast<int32_t>(theta * 1000.0f),
                   &ship);
    bullet.Destroy(1);
}

// One list; false once the ship has been hit (the pass ends for the frame).
bool TestList(MyShip& ship, TaskList& list) {
    bool hit = false;
    MyShip::BulletReach reach = ship.Reach();
    list.ForEach([&](Task& t) {
        if (hit) return;
        Attack& bullet = static_cast<Attack&>(t);
        switch (ship.TestBullet(&bullet, reach)) {
            case 1:
                // The runner's invulnerable fixture: the bullet flies on through.
                if (ShipInvulnerable()) break;
                ship.HitShip();
                if (!(bullet.noHit & kAttackPersists)) bullet.Destroy(1);
                hit = true;
                break;
            case 2:
                Absorb(ship, bullet);
                reach = ship.Reach();  // the gauge it fills may change the field
                break;
            default:
                break;
        }
    });
    return !hit;
}

}  // namespace

void ShipVersusBullets(MyShip& ship, TaskList& bullets, TaskList& beams) {
    if (TestList(ship, bullets)) TestList(ship, beams);
}

void ShipVersusBarriers(MyShip& ship, TaskList& rings) {
    bool hit = false;
    rings.ForEach([&](Task& t) {
        if (hit) return;
        const Barrier& ring = static_cast<const Barrier&>(t);
        if (!ship.TestBarrier(ring.x, ring.y, ring.radius, ring.growth, ring.colour)) return;
        if (ShipInvulnerable()) return;  // the runner's fixture: the ring passes over
        ship.HitShip();
        hit = true;
    });
}
