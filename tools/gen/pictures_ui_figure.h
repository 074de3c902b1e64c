// A simple bust figure for portraits, cut-ins and icons, drawn from shapes.
#pragma once

#include "canvas.h"

enum class Who { Tessaly, Pelliwen, Morrit, Orlenne, Haskett, Fennick, Brevalle, Sollvane, Trebbit, Lavirre, Quorrel };

// Draws the bust of who with the head's centre at (cx, cy); scale is the head
// radius in pixels (the bust reaches about 6.5 radii below the head centre and
// 1.6 above it, 2.8 to either side).
void DrawFigure(Canvas& c, Who who, double cx, double cy, double scale);

// The figure's main colour, for backdrops and frames that go with it.
Rgba FigureColour(Who who);
