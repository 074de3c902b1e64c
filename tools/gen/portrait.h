// Bust portraits of the speakers, drawn from their designs: the one look of
// the dialogue portraits, the character select, the cut-ins, the story cards,
// the scene backgrounds and the ending's illustrations.
#pragma once

#include "canvas.h"
#include "portrait_design.h"

struct PortraitPose {
    double cx, cy;  // pixel between the eyes
    double scale;   // pixels per head unit (the face's half width at the eyes)
    int facing = 1; // +1 turned towards the screen's right, -1 its left
    Expression expression = Expression::Calm;
};

// Draws the bust: hair, wings and headwear around a head and shoulders that
// reach about 2 units above the eyes, 4.6 below and 2.3 to either side.
void DrawPortrait(Canvas& c, const PortraitDesign& design, const PortraitPose& pose);
