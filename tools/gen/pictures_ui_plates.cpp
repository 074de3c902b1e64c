#include "pictures_ui_plates.h"

#include <algorithm>
#include <string>

#include "pictures_ui_style.h"

namespace {

const char* const kFile = "img\\chars.png";

struct Plate {
    int x, y, w;
    bool leftSide;  // the speaker talks from the field's left
    const char* japanese;
    const char* english;
};
// Speaker groups 0..15; the names are the ones the stories use.
constexpr Plate kPlates[] = {
    {0, 280, 120, false, "ソルヴァーヌ", "Sollvane"}, {120, 280, 80, true, "テッサリー", "Tessaly"},
    {200, 280, 120, true, "ペリウェン", "Pelliwen"},  {320, 280, 80, true, "モリット", "Morrit"},
    {0, 320, 80, true, "オルレンヌ", "Orlenne"},      {80, 320, 140, false, "トレビット", "Trebbit"},
    {220, 320, 180, false, "ラヴィール", "Lavirre"},  {0, 360, 120, false, "クォレル", "Quorrel"},
    {120, 360, 140, false, "？？？", "???"},          {260, 360, 120, false, "妖精", "Fairy"},
    {0, 400, 100, false, "精霊", "Spirit"},           {100, 400, 100, true, "ハスケット", "Haskett"},
    {200, 400, 140, true, "フェニック", "Fennick"},   {0, 440, 100, true, "ブレヴァル", "Brevalle"},
    {100, 440, 80, false, "カラス", "Crow"},          {180, 440, 100, false, "天狗", "Tengu"},
};
constexpr const char* kHeroines[3][2] = {{"テッサリー", "Tessaly"}, {"ペリウェン", "Pelliwen"}, {"モリット", "Morrit"}};

// The game draws a plate as large as its cell, so the letters are as tall as
// the cell's band allows; a long name in a narrow cell is narrowed a little
// instead of shrunk.
constexpr int kJapaneseSize = 20, kEnglishSize = 22;
constexpr double kNarrowest = 0.78;
constexpr int kBandTop = 5, kBandHeight = 30;

int LetteringSize() { return PictureLanguage() == kLanguageEnglish ? kEnglishSize : kJapaneseSize; }

// A dark band with a gold rim, shaded from top to bottom.
void Band(Canvas& c, int x, int y, int w) {
    c.fillRoundRect(x, y, w, kBandHeight, 7, WithAlpha(ui::kGold, 0.7));
    Canvas inner(w - 2, kBandHeight - 2);
    inner.fillRoundRect(0, 0, w - 2, kBandHeight - 2, 6, {0, 0, 0, 255});
    for (int j = 0; j < kBandHeight - 2; ++j)
        for (int i = 0; i < w - 2; ++i) {
            const Rgba p = inner.get(i, j);
            if (p.a) inner.set(i, j, WithAlpha(Mix({44, 34, 66, 255}, {12, 10, 24, 255}, j / 27.0), p.a / 255.0 * 0.9));
        }
    c.copyFrom(inner, x + 1, y + 1);
}

void DrawPlate(Canvas& c, const Plate& p, const std::string& name) {
    const int size = LetteringSize();
    const int room = p.w - 8;  // the band's rim and a little air each side
    const int natural = TextWidth(name, size) + 4;
    const int textW = std::min(natural, room);
    const int bandW = std::min(p.w - 2, std::max(textW + 22, 48));
    // The band sits at the cell's end where the game lines the plate up with
    // the box's text: the left end for a speaker at the left, else the right.
    const int bandX = p.leftSide ? p.x + 1 : p.x + p.w - 1 - bandW;
    Band(c, bandX, p.y + kBandTop, bandW);
    ui::NarrowedLabel(c, name, bandX + (bandW - textW) / 2, p.y + kBandTop, textW, kBandHeight - 2, size,
                      kNarrowest, ui::kWhite, {255, 226, 170, 255});
}

}  // namespace

void DrawNamePlates(Canvas& c) {
    EnglishLettering latin;
    ProportionalKana kana;
    for (int g = 0; g < 16; ++g) {
        const Plate& p = kPlates[g];
        const std::string name = ui::Words(p.japanese, p.english);
        DrawPlate(c, p, name);
        ui::Cell(kFile, p.x, p.y, p.w, 40, std::to_string(g) + " " + p.english);
    }
}

void DrawHeroineName(Canvas& c, int character, int x, int y, int w, int h) {
    EnglishLettering latin;
    ProportionalKana kana;
    ui::NarrowedLabel(c, ui::Words(kHeroines[character][0], kHeroines[character][1]), x, y, w, h, LetteringSize(),
                      kNarrowest, ui::kWhite, ui::kGold);
}
