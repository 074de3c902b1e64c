/*
 * Keeps one program-wide flag, off until set, that ship_collision.cpp asks before calling HitShip.
 */
#include "player/ship_invulnerable.h"

namespace {

bool g_shipInvulnerable = false;

}  // namespace

void SetShipInvulnerable(bool on) { g_shipInvulnerable = on; }

bool ShipInvulnerable() { return g_shipInvulnerable; }
