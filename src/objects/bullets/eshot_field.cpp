/*
 * Locates the ship and answers bullet scripts' aim, distance and field questions; without a ship,
 * aim and distance are measured to its start point.
 */
#include "objects/bullets/eshot_field.h"

#include "app/scene.h"
#include "objects/tasks/character.h"
#include "objects/tasks/game_math.h"
#include "stage/scene_stage.h"

void ShipPosition(float& x, float& y) {
    x = kShipStartX;
    y = kShipStartY;
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return;
    // The ship list holds the ship alone.
    TaskList& ships = CurrentStage->lists[kListShip];
    if (ships.Empty()) return;
    const auto* ship = static_cast<const Character*>(ships.Sentinel()->next);
    x = ship->x;
    y = ship->y;
}

float AimAngleFrom(float x, float y) {
    float sx, sy;
    ShipPosition(sx, sy);
    return AngleTo(x, y, sx, sy);
}

float DistanceToShip(float x, float y) {
    float sx, sy;
    ShipPosition(sx, sy);
    return Distance(x, y, sx, sy);
}

bool InsideField(float x, float y, float m) {
    // The field is 420 by 540: with m = 10, x must lie strictly between 10 and 410.
    return m < x && x < 420.0f - m && m < y && y < 540.0f - m;
}
