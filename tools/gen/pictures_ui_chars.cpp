// img\chars.png: digits, name glyphs, menu items, labels, plates and banners.
// Every rectangle here is where the game cuts it; the contact sheet outlines them.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "pictures_ui_chars.h"
#include "pictures_ui_files.h"
#include "pictures_ui_plates.h"
#include "pictures_ui_style.h"

namespace {

// Paints a 1024x1024 sheet of lettering and interface art, then writes it. WriteCharsPicture owns
// the canvas and passes it to one painter per section. Each painter draws at fixed coordinates and
// registers the same rectangles with Cell under this file name. The game cuts by those
// coordinates, so art, Cell call and the game's own rectangle must move together.
const char* const kFile = "img\\chars.png";

using ui::Cell;

// A digit-set entry: text drawn to fill the cell.
void Digit(Canvas& c, const std::string& text, int x, int y, int w, int h, int size, Rgba top, Rgba bottom,
           int edge, const std::string& label) {
    ui::GradientLabel(c, text, x, y, w, h, size, top, bottom, ui::kInk, edge);
    Cell(kFile, x, y, w, h, label);
}

// Three sizes of digits, each four to a row. Digit 7 is column 3, row 1, which gives (120, 60) in
// the large set, (60, 210) in the medium and (142, 200) in the small. Digits 8 and 9 fill only
// half of the third row, and the punctuation goes into the rest of it.
void DigitSets(Canvas& c) {
    const Rgba top{255, 255, 255, 255}, bottom{255, 200, 120, 255};
    for (int d = 0; d < 10; ++d) {
        std::string s(1, char('0' + d));
        Digit(c, s, 40 * (d % 4), 60 * (d / 4), 40, 60, 58, top, bottom, 3, "L" + s);
        Digit(c, s, 20 * (d % 4), 180 + 30 * (d / 4), 20, 30, 30, top, bottom, 2, "M" + s);
        Digit(c, s, 100 + 14 * (d % 4), 180 + 20 * (d / 4), 14, 20, 20, top, {200, 225, 255, 255}, 1, s);
    }
    // Entry 10 is the thousands separator, 11 a decimal point, 12 a multiplication sign.
    Digit(c, ",", 80, 120, 20, 60, 58, top, bottom, 3, "L,");
    Digit(c, ".", 100, 120, 20, 60, 58, top, bottom, 3, "L.");
    Digit(c, "×", 120, 120, 40, 60, 44, top, bottom, 3, "Lx");
    Digit(c, ",", 40, 240, 10, 30, 30, top, bottom, 2, ",");
    Digit(c, ".", 50, 240, 10, 30, 30, top, bottom, 2, ".");
    Digit(c, "×", 60, 240, 20, 30, 22, top, bottom, 2, "x");
    // The percent sign exists only in the medium set. It sits in a fifth column at x = 80,
    // directly under the character icons, which end at y = 240.
    Digit(c, "%", 80, 240, 20, 30, 26, top, bottom, 2, "%");
    Digit(c, ",", 128, 220, 7, 20, 20, top, {200, 225, 255, 255}, 1, ",");
    Digit(c, ".", 135, 220, 7, 20, 20, top, {200, 225, 255, 255}, 1, ".");
    Digit(c, "×", 142, 220, 14, 20, 16, top, {200, 225, 255, 255}, 1, "x");
}

void NameGlyphs(Canvas& c) {
    for (int g = 0; g < 76; ++g) {
        // The cell follows from the glyph code alone, eleven to a row: code 27, "a", is column 5,
        // row 2, so (380, 60). Reordering the codes in NameGlyphText therefore moves cells here.
        // The last row ends at y = 210, where the command keys begin.
        int x = 280 + 20 * (g % 11), y = 30 * (g / 11);
        std::string text = NameGlyphText(g);
        // Code 0 has no text. Its cell stays transparent but is still registered, under the label
        // "_", so that the numbering has no hole.
        if (!text.empty())
            ui::GradientLabel(c, text, x, y, 20, 30, 24, ui::kWhite, {190, 215, 255, 255}, ui::kInk, 2);
        Cell(kFile, x, y, 20, 30, g == 0 ? "_" : text);
    }
    const char* commands[] = {"SP", "←", "DEL", "END"};
    for (int k = 0; k < 4; ++k) {
        int x = 280 + 40 * k;
        c.fillRoundRect(x + 1, 212, 38, 26, 5, {60, 70, 110, 200});
        ui::GradientLabel(c, commands[k], x + 2, 213, 36, 24, 18, ui::kWhite, {190, 215, 255, 255}, ui::kInk, 1);
        Cell(kFile, x, 210, 40, 30, commands[k]);
    }
}

// A menu word: the normal picture is plain white (the title tints it grey),
// the selected one gold with a warm glow behind it.
void MenuWord(Canvas& c, const std::string& text, int x, int y, int w, int h, bool selected, int size) {
    // The glow is drawn on a canvas of the word's own size, which clips its wide outline at the
    // cell instead of letting it run into the next menu row. It has to be placed before the sharp
    // word, which would otherwise be covered.
    if (selected) {
        Canvas glow(w, h);
        DrawTextIn(glow, text, 0, 0, w, h, size, {255, 150, 40, 140}, Align::Left, {255, 120, 30, 90}, 4);
        c.blit(glow, x, y);
        ui::GradientLabel(c, text, x, y, w, h, size, {255, 250, 220, 255}, ui::kGold, {70, 30, 10, 255}, 2,
                          Align::Left);
    } else {
        ui::GradientLabel(c, text, x, y, w, h, size, ui::kWhite, {200, 200, 215, 255}, {20, 20, 40, 255}, 2,
                          Align::Left);
    }
}

// The Japanese edition keeps the genre's own Latin menu; the English one is
// lettered in the English face, in words an English player reads at once
// (the high scores are "Records", not "Result").
void TitleMenu(Canvas& c) {
    const char* japanese[] = {"Game Start", "Extra Start", "Practice Start", "Replay",
                              "Result",     "Option",      "Music Room",     "Quit"};
    const char* english[] = {"Start Game", "Extra Stage", "Practice", "Replays",
                             "Records",    "Options",     "Music Room", "Quit"};
    const bool inEnglish = PictureLanguage() == kLanguageEnglish;
    EnglishLettering latin;
    for (int j = 0; j < 8; ++j) {
        const char* item = inEnglish ? english[j] : japanese[j];
        MenuWord(c, item, 840 + 4, 240 + 40 * j, 176, 40, false, 28);
        Cell(kFile, 840, 240 + 40 * j, 180, 40, std::string("menu ") + japanese[j]);
        MenuWord(c, item, 840 + 4, 560 + 40 * j, 176, 40, true, 28);
        Cell(kFile, 840, 560 + 40 * j, 180, 40, std::string("sel ") + japanese[j]);
    }
}

// Difficulty plates: the selected plate is the one the panel and the result
// show too, so it carries the difficulty's own colour at full strength.
void DifficultyPlates(Canvas& c) {
    const char* names[] = {"Easy", "Simple", "Normal", "Hard", "Lunatic", "Overdrive"};
    const Rgba colours[] = {{80, 200, 110, 255}, {70, 190, 210, 255}, {80, 120, 235, 255},
                            {235, 150, 50, 255}, {220, 60, 120, 255}, {170, 70, 230, 255}};
    for (int i = 0; i < 6; ++i) {
        for (int sel = 0; sel < 2; ++sel) {
            // The selected plates form the left column at x = 120 and the unselected ones the
            // right column at x = 240. Names and colours are matched by index, one row of 40
            // pixels per difficulty.
            int x = sel ? 120 : 240, y = 480 + 40 * i;
            Rgba base = colours[i];
            Rgba top = sel ? Mix(base, ui::kWhite, 0.35) : Mix(base, ui::kInk, 0.45);
            Rgba bottom = sel ? Mix(base, ui::kInk, 0.25) : Mix(base, ui::kInk, 0.75);
            Canvas plate(120, 40);
            // This black shape serves only as a mask. Its alpha decides which pixels receive the
            // gradient below, and its colour is replaced.
            plate.fillRoundRect(2, 4, 116, 32, 8, {0, 0, 0, 255});
            for (int j = 0; j < 40; ++j)
                for (int k = 0; k < 120; ++k) {
                    Rgba p = plate.get(k, j);
                    // The blend runs from 0 at row 4 to 1 at row 35, the first and last rows of
                    // the 32-pixel shape. Skipping transparent pixels keeps rows outside it, where
                    // the fraction would leave 0 to 1, out of the calculation. Passing on the
                    // mask's alpha keeps the rounded corners.
                    if (p.a) plate.set(k, j, WithAlpha(Mix(top, bottom, (j - 4) / 31.0), p.a / 255.0));
                }
            c.blit(plate, x, y);
            c.fillRoundRect(x + 2, y + 4, 116, 2, 1, {255, 255, 255, uint8_t(sel ? 160 : 60)});
            ui::GradientLabel(c, names[i], x + 4, y + 4, 112, 32, 24, ui::kWhite,
                              sel ? Rgba{255, 245, 220, 255} : Rgba{170, 170, 185, 255}, ui::kInk, 2);
            Cell(kFile, x, y, 120, 40, std::string(sel ? "sel " : "") + names[i]);
        }
    }
}

void Characters(Canvas& c) {
    EnglishLettering latin;
    const char* nameLines[] = {ui::Words("テッサリー ― 秋風の剣士", "Tessaly - Swordswoman of the Wind"),
                               ui::Words("ペリウェン ― 森の射手", "Pelliwen - Archer of the Forest"),
                               ui::Words("モリット ― 三人旅の奏者", "Morrit - Minstrel of Three")};
    const char* desc1[] = {ui::Words("素早く揺らめく一筋の連射。", "A quick, swaying stream of shots."),
                           ui::Words("ゆっくり加速して追尾する四連弾。", "Four homing shots that speed up."),
                           ui::Words("五方向に広がる扇状の弾幕。", "A fan of shots in five directions.")};
    const char* desc2[] = {ui::Words("支援：オルレンヌ／ハスケット", "Support: Orlenne / Haskett"),
                           ui::Words("支援：オルレンヌ／ハスケット", "Support: Orlenne / Haskett"),
                           ui::Words("仲間：フェニック／ブレヴァル　解放50%", "Band: Fennick / Brevalle, release at 50%")};
    for (int k = 0; k < 3; ++k) {
        ui::GradientLabel(c, nameLines[k], 520, 420 + 30 * k, 320, 30, 24, ui::kWhite, ui::kGold, ui::kInk, 2,
                          Align::Left);
        Cell(kFile, 520, 420 + 30 * k, 320, 30, std::string("name ") + std::to_string(k));
        int y = 240 + 60 * k;
        DrawTextIn(c, desc1[k], 522, y + 2, 316, 28, 20, ui::kWhite, Align::Left, ui::kInk, 2);
        DrawTextIn(c, desc2[k], 522, y + 30, 316, 28, 18, {210, 220, 240, 255}, Align::Left, ui::kInk, 2);
        Cell(kFile, 520, y, 320, 60, std::string("desc ") + std::to_string(k));
    }
    // Character icons for the records' spell view: a coloured medallion with the initial.
    const Rgba iconCol[] = {{230, 120, 60, 255}, {80, 170, 90, 255}, {130, 100, 210, 255}};
    const char* initial[] = {ui::Words("テ", "T"), ui::Words("ペ", "P"), ui::Words("モ", "M")};
    for (int j = 0; j < 3; ++j) {
        int y = 180 + 20 * j;
        c.fillCircle(90, y + 10, 9, ui::kInk);
        c.fillCircle(90, y + 10, 8, iconCol[j]);
        c.fillCircle(88, y + 7, 3, {255, 255, 255, 90});
        DrawTextIn(c, initial[j], 80, y, 20, 20, 14, ui::kWhite, Align::Center, ui::kInk, 1);
        Cell(kFile, 80, y, 20, 20, "icon " + std::to_string(j));
    }
    // Arrows shown above and below the character description.
    for (int k = 0; k < 2; ++k) {
        double x = 280 + 40 * k, tip = k == 0 ? 984 : 1016, base = k == 0 ? 1012 : 988;
        std::vector<std::pair<double, double>> tri = {{x + 20, tip}, {x + 36, base}, {x + 4, base}};
        c.fillPolygon(tri, ui::kInk);
        std::vector<std::pair<double, double>> inner = {
            {x + 20, tip + (k == 0 ? 4 : -4)}, {x + 32, base + (k == 0 ? -2 : 2)}, {x + 8, base + (k == 0 ? -2 : 2)}};
        c.fillPolygon(inner, ui::kGold);
        Cell(kFile, int(x), 980, 40, 40, k == 0 ? "up" : "down");
    }
}

// Stage labels of the practice menu, the replay menu's stage choice and the
// practice records. The replay menu lays them over its veiled slot lines, so
// each sits on a dark plate of its own.
void StageLabels(Canvas& c) {
    EnglishLettering latin;
    const char* stages[] = {ui::Words("Stage 1　夕映えの里", "Stage 1  Evening Glow Village"),
                            ui::Words("Stage 2　紅の森", "Stage 2  Crimson Forest")};
    const Rgba plate{12, 10, 24, 200};
    for (int s = 0; s < 2; ++s) {
        int y = 820 + 40 * s;
        c.fillRoundRect(0, y + 3, 320, 34, 8, plate);
        c.fillRect(10, y + 34, 300, 1, {255, 214, 120, 120});
        ui::GradientLabel(c, stages[s], 4, y, 316, 40, 26, ui::kWhite, ui::kGold, ui::kInk, 2, Align::Left);
        Cell(kFile, 0, y, 320, 40, std::string("stage ") + std::to_string(s + 1));
    }
    c.fillRoundRect(0, 903, 200, 34, 8, plate);
    ui::GradientLabel(c, ui::Words("Stage ?　未到達", "Stage ?  Not reached"), 4, 900, 196, 40, 26, {170, 170, 180, 255}, {110, 110, 125, 255},
                      ui::kInk, 2, Align::Left);
    Cell(kFile, 0, 900, 200, 40, "not reached");
}

void PanelLabels(Canvas& c) {
    // Drawn shrunk into about 60x20 on the panel, so large bold words.
    const char* labels[] = {"HiScore", "Score", "Next", "Player", "Bomb", "Item", "Absorb", "Graze"};
    for (int k = 0; k < 8; ++k) {
        int y = 480 + 40 * k;
        ui::GradientLabel(c, labels[k], 0, y, 120, 40, 34, ui::kWhite, {170, 200, 255, 255}, ui::kInk, 3,
                          Align::Left);
        Cell(kFile, 0, y, 120, 40, labels[k]);
    }
    // How a boss's non-spell attack ended (notice kinds 7 to 11), shown with its bonus.
    const char* bonus[] = {"Break", "Fail", "Time", "Absorb"};
    for (int k = 0; k < 4; ++k) {
        ui::GradientLabel(c, bonus[k], 150 + 60 * k, 250, 60, 30, 20, ui::kWhite, ui::kGold, ui::kInk, 2);
        Cell(kFile, 150 + 60 * k, 250, 60, 30, bonus[k]);
    }
    ui::GradientLabel(c, "Full Absorb", 390, 250, 120, 30, 20, ui::kWhite, ui::kGold, ui::kInk, 2);
    Cell(kFile, 390, 250, 120, 30, "Full Absorb");
    // Capture and attempt labels of the spell records.
    EnglishLettering latin;
    DrawTextIn(c, ui::Words("取得", "Get"), 100, 240, 50, 20, 16, ui::kWhite, Align::Center, ui::kInk, 1);
    Cell(kFile, 100, 240, 50, 20, "get");
    DrawTextIn(c, ui::Words("挑戦", "Try"), 100, 260, 50, 20, 16, ui::kWhite, Align::Center, ui::kInk, 1);
    Cell(kFile, 100, 260, 50, 20, "try");
}

// The dialogue's name plates, and the box they sit on.
void Dialogue(Canvas& c) {
    DrawNamePlates(c);
    // Dialogue box backdrop, drawn subtractive: bright where the field should darken.
    Canvas box(400, 100);
    box.fillRoundRect(4, 4, 392, 92, 16, {200, 200, 190, 255});
    for (int j = 0; j < 100; ++j)
        for (int i = 0; i < 400; ++i) {
            Rgba p = box.get(i, j);
            if (!p.a) continue;
            // Stronger towards the speaker's side so the text stands out there.
            double f = 0.75 + 0.25 * (1 - i / 400.0);
            box.set(i, j, {uint8_t(p.r * f), uint8_t(p.g * f), uint8_t(p.b * f), p.a});
        }
    c.blit(box, 540, 880);
    Cell(kFile, 540, 880, 400, 100, "dialogue backdrop (subtractive)");
}

void TallyDigits(Canvas& c) {
    // Drawn subtractive over the light tally panel: a cool colour darkens to brown ink.
    for (int d = 0; d < 10; ++d) {
        // Two columns of five, read downwards: 0 to 4 at x = 160 and 5 to 9 at x = 220. Digit 7 is
        // at (220, 100).
        int x = d < 5 ? 160 : 220, y = 50 * (d % 5);
        // Subtracting this colour from white leaves (105, 65, 25), the brown of the ink. Making it
        // brighter here makes the digit darker in the game.
        DrawTextIn(c, std::string(1, char('0' + d)), x, y, 60, 50, 48, {150, 190, 230, 255});
        Cell(kFile, x, y, 60, 50, "tally " + std::to_string(d));
    }
}

void ResultLabels(Canvas& c) {
    const char* labels[] = {"Player", "Level", "Stage", "Score"};
    for (int k = 0; k < 4; ++k) {
        ui::GradientLabel(c, labels[k], 500, 30 * k, 120, 30, 26, ui::kWhite, ui::kPaleBlue, ui::kInk, 2,
                          Align::Left);
        Cell(kFile, 500, 30 * k, 120, 30, labels[k]);
    }
    for (int k = 0; k < 3; ++k) {
        DrawHeroineName(c, k, 620, 30 * k, 80, 30);
        Cell(kFile, 620, 30 * k, 80, 30, "heroine " + std::to_string(k));
    }
    ui::GradientLabel(c, "―", 700, 60, 80, 30, 24, ui::kWhite, ui::kGold, ui::kInk, 2);
    Cell(kFile, 700, 60, 80, 30, "stage 0");
    ui::GradientLabel(c, "Stage 1", 500, 120, 180, 30, 26, ui::kWhite, ui::kGold, ui::kInk, 2, Align::Left);
    Cell(kFile, 500, 120, 180, 30, "result stage 1");
    ui::GradientLabel(c, "Stage 2", 500, 150, 180, 30, 26, ui::kWhite, ui::kGold, ui::kInk, 2, Align::Left);
    Cell(kFile, 500, 150, 180, 30, "result stage 2");
    ui::GradientLabel(c, "All Clear", 680, 150, 100, 30, 22, ui::kWhite, ui::kGold, ui::kInk, 2);
    Cell(kFile, 680, 150, 100, 30, "all clear");
}

void Ranks(Canvas& c) {
    const char* ranks[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    for (int r = 0; r < 10; ++r) {
        // Ranks run across in pairs: the 6th, r = 5, is at (460, 340).
        int x = 400 + 60 * (r % 2), y = 280 + 30 * (r / 2);
        // The test for the first place comes first, so r < 3 matches only 2nd and 3rd, which share
        // the silver tones.
        Rgba top = r == 0 ? Rgba{255, 240, 150, 255} : r < 3 ? Rgba{235, 235, 245, 255} : ui::kWhite;
        Rgba bottom = r == 0 ? ui::kAmber : r < 3 ? Rgba{150, 160, 190, 255} : Rgba{190, 200, 220, 255};
        ui::GradientLabel(c, ranks[r], x, y, 60, 30, 24, top, bottom, ui::kInk, 2);
        Cell(kFile, x, y, 60, 30, ranks[r]);
    }
}

// Marks that fan out above the ship: "OPEN" when the gauge can be released,
// "FULL" when it is full.
void GaugeMarks(Canvas& c) {
    const char* words[] = {"OPEN", "FULL"};
    for (int w = 0; w < 2; ++w)
        for (int j = 0; j < 4; ++j) {
            // k counts the letters of both words from 0 to 7, four to a row. The second word's
            // third letter is k = 6, at (400, 500). The doubled L gets two cells, so each letter
            // can be found from its position in the word.
            int k = 4 * w + j, x = 360 + 20 * (k % 4), y = 480 + 20 * (k / 4);
            Rgba col = w == 0 ? Rgba{150, 255, 190, 255} : Rgba{255, 200, 90, 255};
            c.fillCircle(x + 10, y + 10, 9.5, {20, 20, 40, 150});
            DrawTextIn(c, std::string(1, words[w][j]), x, y, 20, 20, 17, col, Align::Center, ui::kInk, 1);
            Cell(kFile, x, y, 20, 20, std::string(1, words[w][j]));
        }
}

// The two 180x60 labels the game also joins side by side into a 360x60 strip:
// each half reads on its own, together they make one ribbon.
void SpellBanner(Canvas& c) {
    Canvas banner(360, 60);
    // The ribbon is notched at the left, where the outline turns in to x = 14, and pointed at the
    // right, at x = 360.
    std::vector<std::pair<double, double>> ribbon = {{0, 10}, {340, 10}, {360, 30}, {340, 50}, {0, 50}, {14, 30}};
    banner.fillPolygon(ribbon, {110, 20, 30, 220});
    banner.fillRect(16, 14, 330, 2, {255, 214, 120, 200});
    banner.fillRect(16, 44, 330, 2, {255, 214, 120, 200});
    // The first text box ends at x = 176 and the second starts at 184, so the cut at 180 passes
    // between the words.
    ui::GradientLabel(banner, "Spell Card", 16, 12, 160, 36, 30, ui::kWhite, ui::kGold, ui::kInk, 2);
    ui::GradientLabel(banner, "Attack!!", 184, 12, 150, 36, 30, ui::kWhite, ui::kGold, ui::kInk, 2);
    Canvas left(180, 60), right(180, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 180; ++x) {
            // Column x of the right half comes from banner column 180 + x. The halves are stored
            // one above the other, and line up again when drawn side by side.
            left.set(x, y, banner.get(x, y));
            right.set(x, y, banner.get(180 + x, y));
        }
    c.copyFrom(left, 360, 880);
    c.copyFrom(right, 360, 940);
    Cell(kFile, 360, 880, 180, 60, "strip left");
    Cell(kFile, 360, 940, 180, 60, "strip right");
}

// The boss's life and absorb bars, cut to width as the fight goes on.
void BossBars(Canvas& c) {
    // Both bars end at x = 350, short of the banner halves at 360, and 4 empty rows separate them.
    c.gradientRect(0, 944, 350, 12, {255, 240, 200, 255}, {220, 80, 60, 255});
    Cell(kFile, 0, 944, 350, 12, "life bar");
    c.gradientRect(0, 960, 350, 8, {200, 240, 255, 255}, {60, 120, 230, 255});
    Cell(kFile, 0, 960, 350, 8, "absorb bar");
}

}  // namespace

// Gives the text for a name code, or an empty string for 0 and anything outside 1 to 75. The
// ranges are tested in rising order, so each needs only its upper bound, and the first code of a
// range is subtracted to get the offset: 40 gives 'a' + 13, "n". Code 75 reaches the last of the
// 13 symbols, so a longer table needs a higher limit here and more cells in NameGlyphs.
std::string NameGlyphText(int code) {
    // 0 blank, 1-26 A-Z, 27-52 a-z, 53-62 0-9, 63-75 symbols.
    static const char* const symbols[] = {".", "!", "?", "-", "/", ":", ",", "&", "+", "*", "#", "♪", "☆"};
    if (code <= 0 || code > 75) return "";
    if (code <= 26) return std::string(1, char('A' + code - 1));
    if (code <= 52) return std::string(1, char('a' + code - 27));
    if (code <= 62) return std::string(1, char('0' + code - 53));
    return symbols[code - 63];
}

bool WriteCharsPicture(const GenContext& ctx) {
    Canvas c(1024, 1024);
    DigitSets(c);
    NameGlyphs(c);
    TitleMenu(c);
    DifficultyPlates(c);
    Characters(c);
    StageLabels(c);
    PanelLabels(c);
    Dialogue(c);
    TallyDigits(c);
    ResultLabels(c);
    Ranks(c);
    GaugeMarks(c);
    SpellBanner(c);
    BossBars(c);
    return WritePicture(ctx, kFile, c);
}
