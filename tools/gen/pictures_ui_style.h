// The look shared by the interface pictures: palette and text treatments.
#pragma once

#include <string>

#include "canvas.h"

namespace ui {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kInk{16, 16, 24, 255};
constexpr Rgba kGold{255, 214, 120, 255};
constexpr Rgba kAmber{236, 150, 60, 255};
constexpr Rgba kCrimson{196, 58, 48, 255};
constexpr Rgba kPaleBlue{190, 215, 255, 255};
constexpr Rgba kNight{14, 12, 28, 255};
constexpr Rgba kClear{0, 0, 0, 0};

// Text in the rectangle with a vertical colour gradient and a dark edge;
// bold thickens the strokes by that many pixels.
void GradientLabel(Canvas& c, const std::string& utf8, int x, int y, int w, int h, int maxSize, Rgba top,
                   Rgba bottom, Rgba edge = kInk, int edgeWidth = 2, Align align = Align::Center, int bold = 0);
// A GradientLabel at the given size, narrowed (down to minScale of its width)
// rather than made smaller when it is too wide for w; only past that does the
// size give way. Returns the width the text takes in the cell.
int NarrowedLabel(Canvas& c, const std::string& utf8, int x, int y, int w, int h, int size, double minScale, Rgba top,
                  Rgba bottom, Align align = Align::Center, Rgba edge = kInk, int edgeWidth = 2);

// An autumn evening: dusk sky with stars, two ridges and dark rice fields.
Canvas DuskLandscape(int w, int h, uint32_t seed);
// A maple leaf of radius r centred at (cx, cy), turned by angle (radians):
// five pointed lobes in fill with veins in vein.
void MapleLeaf(Canvas& c, double cx, double cy, double r, double angle, Rgba fill, Rgba vein);
// Scatters small leaves over the canvas at the given alpha.
void FallingLeaves(Canvas& c, int count, uint32_t seed, uint8_t alpha);

// The words of a picture in the language being drawn.
inline const char* Words(const char* japanese, const char* english) {
    return PictureLanguage() == kLanguageEnglish ? english : japanese;
}

// Registers a cell for the contact sheet and returns nothing; a short alias
// used by every writer.
inline void Cell(const char* file, int x, int y, int w, int h, const std::string& label) {
    RegisterCell(file, x, y, w, h, label);
}

}  // namespace ui
