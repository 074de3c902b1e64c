// The menu panel: a dark rounded box with a gold rim, stretched to any size
// behind questions, choices and settings rows.
#pragma once

// Draws the panel filling (x1, y1)-(x2, y2) with alpha blending at `alpha`
// (0..255); leaves the blend mode at alpha with that parameter.
void DrawMenuPanel(int x1, int y1, int x2, int y2, int alpha);
// A dark shade with soft edges over (x1, y1)-(x2, y2), under text laid over
// a picture; the same blend as the panel.
void DrawSoftShade(int x1, int y1, int x2, int y2, int alpha);
