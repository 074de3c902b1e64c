// Pictures made at start-up from the loaded picture files.
#pragma once

#include "kit/kit.h"

// Makes the label strip and the filtered spell-result copies. Kit failures
// leave the affected picture at -1 (drawing it then does nothing).
void MakeSpecialPictures();
void ReleaseSpecialPictures();

// The 360x60 render target holding the two 180x60 labels of "img\chars.png"
// at (360, 880) and (360, 940) side by side.
KitImage LabelStrip();
// One half of the strip: 0 the left label, 1 the right one.
KitImage LabelStripCell(int index);

// Filtered (kind 4) copies of "img\spell_result.png" cells: 0 the 200x200 cell
// at (0, 520), 1 the 200x200 at (200, 520), 2 the 160x320 at (640, 0), 3 the
// 160x320 at (480, 0).
constexpr int kFilteredSpellPictures = 4;
KitImage FilteredSpellPicture(int index);
