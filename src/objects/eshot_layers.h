// The stage's bullet draw pass, layer by layer.
#pragma once

class TaskList;

// Layers lo..hi of the beam generators, the bullets and the beam segments,
// each list in creation order. Bullets the active support can absorb are
// "marked" and drawn in their marked layers with the player's settings.
void DrawAttackLayers(int lo, int hi);

// One layer of one list of Attack objects.
void DrawAttackLayer(TaskList& attacks, int layer, bool colourAActive, bool colourBActive);
