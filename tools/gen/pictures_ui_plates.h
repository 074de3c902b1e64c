// The speakers' name plates and the heroines' names of img\chars.png, in the
// language of the picture.
#pragma once

#include "canvas.h"

// The 16 dialogue name plates, by speaker group.
void DrawNamePlates(Canvas& c);
// A heroine's name (0 Tessaly, 1 Pelliwen, 2 Morrit) lettered into w x h.
void DrawHeroineName(Canvas& c, int character, int x, int y, int w, int h);
