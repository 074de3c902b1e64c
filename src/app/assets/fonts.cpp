// Creating the program fonts.
#include "app/assets/fonts.h"

// Needs one -1 for each font: an entry left out would start as 0, which DeleteFonts takes for a
// live handle.
KitFont ProgramFonts[kProgramFontCount] = {-1, -1, -1, -1, -1, -1};

namespace {
constexpr int kNormalThickness = -1;
constexpr int kAntialiased = 2;
}  // namespace

void DeleteFonts() {
    for (KitFont& font : ProgramFonts) {
        if (font != -1) DeleteFont(font);
        font = -1;
    }
}

bool CreateFonts() {
    DeleteFonts();
    for (int i = 0; i < kProgramFontCount; ++i) {
        ProgramFonts[i] = CreateFontToHandle("", kProgramFontSizes[i], kNormalThickness, kAntialiased);
        // Fonts created before the failure stay in the table until the next DeleteFonts or
        // CreateFonts frees them.
        if (ProgramFonts[i] == -1) return false;
    }
    return true;
}

KitFont FontOfSize(int size) {
    for (int i = 0; i < kProgramFontCount; ++i)
        if (kProgramFontSizes[i] == size) return ProgramFonts[i];
    return -1;
}
