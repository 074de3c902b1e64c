// Program-wide pictures, sounds, models and fonts, loaded once at start-up.
#pragma once

#include "kit/kit.h"

bool LoadImages();
bool MakeSpecialImages();
bool LoadSounds();
bool LoadBaseModels();
bool LoadObjectModels();
bool CreateFonts();
void ReleaseImages();

// Start-up's warm-up pass and caution fade use this picture file directly.
constexpr const char* kCautionPicture = "dat\\caution.png";

// The cell (x, y, w, h) of a loaded picture file, named as the game names it
// ("img\chars.png"). Cut on first use and kept; -1 when the file is not loaded.
KitImage PictureCell(const char* file, int x, int y, int w, int h);
// The whole of a loaded picture file; -1 when it is not loaded.
KitImage Picture(const char* file);
