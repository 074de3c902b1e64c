// The ship against enemy bullets (absorb, graze and hit) and against barrier
// rings, once per frame in the stage's collision passes.
#pragma once

class MyShip;
class TaskList;

// Tests every bullet of the bullet list, then of the beam list, against the
// ship; a hit ends the pass for this frame.
void ShipVersusBullets(MyShip& ship, TaskList& bullets, TaskList& beams);

// Tests every ring of the barrier list against the ship, in list order; the
// first that hurts it opens its hit window and ends the pass.
void ShipVersusBarriers(MyShip& ship, TaskList& rings);
