// img\spell_result.png: the spell-card result banners. Each result shows a
// tall vertical ribbon and two round medallions; several results share pieces.
#include <cmath>
#include <string>

#include "pictures_ui_files.h"
#include "pictures_ui_style.h"

namespace {

const char* const kFile = "img\\spell_result.png";

// The banner is drawn in its own 160 by 320 coordinates and then copied to (x, y), so the shape
// stays the same wherever its cell sits on the sheet.
void Ribbon(Canvas& c, int x, int y, const char* text, Rgba colour, const std::string& label) {
    Canvas r(160, 320);
    // A hanging banner with a swallow-tail end.
    r.fillPolygon({{30, 4}, {130, 4}, {130, 300}, {80, 270}, {30, 300}}, Mix(colour, ui::kInk, 0.35));
    // Drawn inset over the darker shape, which stays visible as a border; the notch rises to row
    // 262 here against 270 behind.
    r.fillPolygon({{36, 10}, {124, 10}, {124, 288}, {80, 262}, {36, 288}}, colour);
    r.gradientRect(36, 10, 88, 60, {255, 255, 255, 70}, {255, 255, 255, 0});
    r.fillRect(42, 14, 2, 250, {255, 220, 140, 200});
    r.fillRect(116, 14, 2, 250, {255, 220, 140, 200});
    EnglishLettering latin;
    // The text box ends at row 256, just above the notch, so the last character keeps cloth behind
    // it.
    DrawTextVertical(r, text, 40, 16, 80, 240, 60, ui::kWhite, ui::kInk, 3);
    c.copyFrom(r, x, y);
    RegisterCell(kFile, x, y, 160, 320, label);
}

void Medallion(Canvas& c, int x, int y, const char* line1, const char* line2, Rgba colour, const std::string& label) {
    Canvas m(200, 200);
    m.fillCircle(100, 100, 92, Mix(colour, ui::kInk, 0.5));
    m.fillCircle(100, 100, 86, colour);
    m.strokeCircle(100, 100, 76, 3, {255, 230, 160, 230});
    // Twelve studs, 30 degrees apart, at radius 82: between the ring at 76 and the disc's edge at
    // 86. For example, k = 3 lands at (100, 182).
    for (int k = 0; k < 12; ++k) {
        double a = k * M_PI / 6;
        m.fillCircle(100 + 82 * std::cos(a), 100 + 82 * std::sin(a), 3, {255, 240, 200, 255});
    }
    m.glow(80, 70, 60, {255, 255, 255, 60});
    // The 48 and 30 are upper limits: GradientLabel fits the size to the box, counting the edge
    // width as margin.
    ui::GradientLabel(m, line1, 20, 52, 160, 52, 48, ui::kWhite, {255, 230, 170, 255}, ui::kInk, 3);
    ui::GradientLabel(m, line2, 30, 106, 140, 40, 30, ui::kWhite, {255, 230, 170, 255}, ui::kInk, 2);
    c.copyFrom(m, x, y);
    RegisterCell(kFile, x, y, 200, 200, label);
}

}  // namespace

bool WriteSpellResultPicture(const GenContext& ctx) {
    // Five ribbons of 160 fill the 800 width, and two rows of four 200-pixel medallions fill rows
    // 320 to 719, so another piece needs a larger sheet.
    Canvas c(800, 720);
    const Rgba gold{214, 150, 40, 255}, grey{110, 110, 130, 255}, blue{60, 110, 200, 255}, green{50, 160, 110, 255},
               violet{150, 70, 200, 255};
    Ribbon(c, 0, 0, ui::Words("御札獲得", "Spell Get"), gold, "captured (1)");
    Ribbon(c, 160, 0, ui::Words("取得失敗", "Failed"), grey, "failed (2)");
    Ribbon(c, 320, 0, ui::Words("時間切れ", "Time Out"), blue, "time out (3)");
    Ribbon(c, 480, 0, ui::Words("吸収成功", "Absorbed"), green, "absorbed (4, 5)");
    Ribbon(c, 640, 0, ui::Words("完全吸収", "Full Absorb"), violet, "full absorb (5)");
    // Results 2 and 4 share this pair, so its colour lies halfway between their ribbons' grey and
    // green, about (80, 135, 120).
    Medallion(c, 0, 320, "Spell", "Card", Mix(grey, green, 0.5), "result (2, 4)");
    Medallion(c, 200, 320, "Bonus", "Result", Mix(grey, green, 0.5), "bonus (2, 4)");
    Medallion(c, 400, 320, "Time", "Out", blue, "time (3)");
    Medallion(c, 600, 320, "Over", "Limit", blue, "over (3)");
    Medallion(c, 0, 520, "Full", "Absorb", violet, "full (5)");
    Medallion(c, 200, 520, "Great", "Bonus", violet, "great (5)");
    Medallion(c, 400, 520, "Get", "Spell", gold, "get (1)");
    Medallion(c, 600, 520, "Spell", "Card", gold, "card (1)");
    return WritePicture(ctx, kFile, c);
}
