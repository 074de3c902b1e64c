// Hooks of the bullets' drawing that belong to other objects.
#pragma once

class Character;

// The visibility radius of the owner of a fading bullet (graphics 401..412):
// set by the boss that fires them; without it the radius counts as 0.
extern float (*EShotFadeRadius)(const Character& owner);
