// Small figures shared by the enemy and boss pictures: a winged girl (fairies,
// tengu and the bosses) and a few creatures. Coordinates are in the cell;
// scale 1 is a figure about 36 pixels tall.
#pragma once

#include "canvas.h"

enum class Headwear { None, Ribbon, Ears, CatEars, Hat, Horns, Tokin, Veil };
enum class Wings { None, Fairy, Feather, Bat, Insect };

struct GirlLook {
    Rgba hair, dress, trim, skin = {255, 226, 206, 255};
    Headwear head = Headwear::None;
    Wings wings = Wings::None;
    Rgba wingColour = {200, 230, 255, 160};
    bool longHair = false;
};

// pose: 0 facing front, 1 flying to the right (leaning), 2 arms raised (casting);
// frame 0..2 moves the wings and the hem; mirror the result for the left side.
void DrawGirl(Canvas& c, double cx, double cy, double scale, const GirlLook& look, int pose, int frame);

// A fuzzball with eyes, body radius r, its fur ruffled by frame.
void DrawKedama(Canvas& c, double cx, double cy, double r, Rgba fur, int frame, bool squash);
// A ghost: round head and a wavy tail, frame 0..2.
void DrawGhost(Canvas& c, double cx, double cy, double scale, Rgba body, int frame);
