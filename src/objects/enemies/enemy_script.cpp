/*
 * Small building blocks for enemy scripts: braking to a stop, aiming, and filling in a bullet
 * description. A shot runs from BulletAt, through Along or the caller's own field writes, to Fire.
 */
#include "objects/enemies/enemy_script.h"

#include "app/scene.h"
#include "objects/bullets/eshot_field.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

bool BrakeToLine(Character& c, float stopY, float brakeFrom, double braking) {
    if (!(c.y > stopY - brakeFrom)) return false;
    c.vy = static_cast<float>(c.vy - braking);
    // The stop comes when the speed runs out, not at stopY, so speed, braking and brakeFrom must
    // be chosen together.
    if (!(c.vy < 0.0f)) return false;
    c.vx = c.vy = 0.0f;
    return true;
}

float AimFrom(float x, float y) { return AimAngleFrom(x, y); }

bool ShipOnSupportB() {
    const MyShip* ship = CurrentStage != nullptr ? CurrentStage->ship : nullptr;
    return ship != nullptr && (ship->supportB & 1) != 0;
}

EShotDesc BulletAt(const Character& c, uint16_t graphic, int32_t moveKind, int32_t absorbKind) {
    EShotDesc d;
    d.x = c.x;
    d.y = c.y;
    d.graphic = graphic;
    d.moveKind = moveKind;
    d.absorbKind = absorbKind;
    return d;
}

void Along(EShotDesc& d, float speed, float angle) {
    d.vx = speed * SinF(angle);
    d.vy = speed * CosF(angle);
}

EShot* Fire(const EShotDesc& d) { return InitEShot(TakeEShot(), d, true, nullptr); }
