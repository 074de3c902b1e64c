// The illustrations behind the ending: four scenes for each heroine
// ("img\ending1.jpg" .. "img\ending3.jpg", 800x600 cells two by two), each
// step's scene following her story, cross-fading where it changes. The scene
// lays a soft shade under the typed story and the credits so they read over it.
#pragma once

#include <cstdint>

constexpr int kEndingScenes = 4;
constexpr int32_t kEndingSceneFade = 90;   // frames of a cross-fade between scenes
constexpr int32_t kEndingSceneRise = 240;  // the first scene's fade-in in step 0

// The scene (0..3) shown in a step (0..18) of a character's ending.
int EndingSceneOf(int character, int step);
// Alpha (0..255) of the step's own scene over what was before it.
int EndingSceneAlpha(int character, int step, int32_t stepFrames);
// Draws the scene(s) of the step on the current target.
void DrawEndingScenery(int character, int step, int32_t stepFrames);
