// The runner's ship fixture "invulnerable": enemy bullets pass through the
// ship, while its circle absorbs and it grazes as usual. Only the headless
// runner (and tests) turn it on; a game started any other way never has it.
#pragma once

void SetShipInvulnerable(bool on);
bool ShipInvulnerable();
