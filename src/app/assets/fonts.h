// The six program fonts, named by their pixel size.
#pragma once

#include "kit/kit.h"

constexpr int kProgramFontCount = 6;
constexpr int kProgramFontSizes[kProgramFontCount] = {24, 14, 20, 16, 40, 32};  // creation order
extern KitFont ProgramFonts[kProgramFontCount];

// Creates the fonts in order with the default face; false at the first that fails.
bool CreateFonts();
void DeleteFonts();
// The program font of that pixel size (24 for the 24-pixel font); -1 when
// there is none of that size or it is not created.
KitFont FontOfSize(int size);
