// The ship against enemy bullets: absorb, graze and hit, once per frame in the
// stage's collision passes.
#pragma once

class MyShip;
class TaskList;

// Tests every bullet of the bullet list, then of the beam list, against the
// ship; a hit ends the pass for this frame.
void ShipVersusBullets(MyShip& ship, TaskList& bullets, TaskList& beams);
