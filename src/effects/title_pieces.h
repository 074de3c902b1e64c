// The stage-title pieces (particle types 43, the chapter, and 44, the title):
// where each piece of the picture goes in the field picture. Japanese letters
// stand one to a piece down columns, where the notice placed them; an
// English line is cut into slices that stand side by side across the field,
// wherever the piece was placed.
#pragma once

#include "app/language.h"

struct TitlePieceRect {
    bool shown = false;
    int cellX = 0, cellY = 0, cellW = 0, cellH = 0;  // in the piece's picture
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;             // in the field picture
};

// The piece of particle type 43 or 44 with this parameter at frame count of
// its life, placed at (fieldX, fieldY) (the particle's truncated position).
// A piece opens from its middle over its first 25 frames and closes over
// its last 25.
TitlePieceRect TitlePieceAt(int type, int param, int count, int fieldX, int fieldY, GameLanguage language);
