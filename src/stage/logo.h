// The game's logo, assembled from the pieces of "img\titlelogo.png"; the
// title shows it large, the information panel small.
#pragma once

// Draws the logo with its top-left at (x, y), every piece scaled by `scale`.
// With glow > 0 the two halo pieces are drawn again, additively and grown by
// glow / 8 pixels, so the logo pulses while a field is open. Leaves blend none;
// the caller's tint applies to every piece.
void DrawLogo(int glow, float x, float y, float scale);
