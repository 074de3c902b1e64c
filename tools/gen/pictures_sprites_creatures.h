// The crow, dragonfly, hair spirit and yin-yang orb, drawn at the fairies'
// scale with outlines and cel shading like them.
#pragma once

#include "canvas.h"

// A crow flying to the right (side view), centred on (cx, cy); frame 0..2 is
// the wing up, level and down. `sheen` is the light on its feathers.
void DrawCrowSprite(Canvas& c, double cx, double cy, Rgba body, Rgba sheen, int frame);
// The crow's silhouette blurred into a soft halo, as light (for additive cells).
void DrawCrowAura(Canvas& c, double cx, double cy, int frame);

// A dragonfly seen from above, head down, centred on (cx, cy).
void DrawDragonflyBody(Canvas& c, double cx, double cy, Rgba colour, int frame);
// Its four wings, beating through frames 0..2.
void DrawDragonflyWings(Canvas& c, double cx, double cy, int frame);

// A floating tangle of hair with eyes, its strands swirling through frames 0..5.
void DrawHairSpirit(Canvas& c, double cx, double cy, double r, int frame);

// A glossy yin-yang orb of radius r, its pattern turned by angle.
void DrawYinYangOrb(Canvas& c, double cx, double cy, double r, double angle, Rgba light, Rgba dark);
