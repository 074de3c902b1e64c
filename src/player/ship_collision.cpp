// Placeholder body until the ship's bullet test lands.
#include "player/ship_collision.h"

void ShipVersusBullets(MyShip&, TaskList&, TaskList&) {}
