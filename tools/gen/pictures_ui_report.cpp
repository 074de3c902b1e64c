// img\report_string.bmp (the tally labels, drawn subtractive: down columns in
// Japanese, across in English) and
// img\info_result.png (the stage-clear tally panel they are drawn on).
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures_ui_files.h"
#include "pictures_ui_style.h"

namespace {

// Subtracting this cool colour from the light panel leaves a dark brown ink.
constexpr Rgba kSubtractInk{150, 185, 225, 255};

// The tally's marks: a filled diamond (also the stage title's mark) and an
// open one. The English face has no diamonds: drawn as shapes there.
void ReportMark(Canvas& c, int x, int y, bool open) {
    if (PictureLanguage() != kLanguageEnglish) {
        DrawTextVertical(c, open ? "◇" : "◆", x, y, 60, 60, 52, kSubtractInk);
        return;
    }
    const double cx = x + 30, cy = y + 30, r = 20;
    c.fillPolygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, kSubtractInk);
    if (open) c.fillPolygon({{cx, cy - r + 6}, {cx + r - 6, cy}, {cx, cy + r - 6}, {cx - r + 6, cy}}, {0, 0, 0, 255});
}

// Japanese: each label written down a 60-pixel column.
void JapaneseReportLabels(Canvas& c, const char* file) {
    struct Label { int x, y, h; const char* text; const char* what; };
    // Stage 1 is the Village of the Evening Glow here as everywhere else.
    const Label labels[] = {
        {0, 0, 120, "擦弾", "graze"},
        {0, 120, 180, "解放数", "releases"},
        {60, 0, 120, "回収", "items"},
        {60, 120, 120, "吸収", "absorbed"},
        {120, 0, 300, "ボム使用", "bombs"},
        {180, 0, 240, "被弾回数", "misses"},
        {240, 0, 240, "紅森踏破", "stage 2"},
        {300, 0, 240, "月夜踏破", "stage 3"},
        {360, 60, 180, "総合計", "total"},
        {420, 0, 120, "突破", "cleared"},
        {480, 60, 240, "夕映えの里", "stage 1"},
        {540, 0, 240, "戦果報告", "title"},
    };
    for (const Label& l : labels) {
        DrawTextVertical(c, l.text, l.x, l.y, 60, l.h, 52, kSubtractInk);
        RegisterCell(file, l.x, l.y, 60, l.h, l.what);
    }
}

// English: the report card reads across, so each label is a line of its own:
// the title, the six counters down the left half (in the order the card
// lists them), the stage names, "Cleared" (set to the right, where the card
// puts it) and "Total" down the right half.
void EnglishReportLabels(Canvas& c, const char* file) {
    EnglishLettering latin;
    DrawTextIn(c, "Battle Report", 0, 0, 360, 60, 48, kSubtractInk, Align::Left);
    RegisterCell(file, 0, 0, 360, 60, "title");
    struct Label { int x, y; const char* text; Align align; const char* what; };
    const Label labels[] = {
        {0, 60, "Times Hit", Align::Left, "misses"},
        {0, 100, "Bombs Used", Align::Left, "bombs"},
        {0, 140, "Items", Align::Left, "items"},
        {0, 180, "Absorbed", Align::Left, "absorbed"},
        {0, 220, "Graze", Align::Left, "graze"},
        {0, 260, "Releases", Align::Left, "releases"},
        {300, 60, "Evening Glow Village", Align::Left, "stage 1"},
        {300, 100, "Crimson Forest", Align::Left, "stage 2"},
        {300, 140, "Moonlit Night", Align::Left, "stage 3"},
        {300, 180, "Cleared", Align::Right, "cleared"},
        {300, 220, "Total", Align::Left, "total"},
    };
    for (const Label& l : labels) {
        DrawTextIn(c, l.text, l.x, l.y, 300, 40, 30, kSubtractInk, l.align);
        RegisterCell(file, l.x, l.y, 300, 40, l.what);
    }
}

bool WriteReportStrings(const GenContext& ctx) {
    const char* const file = "img\\report_string.bmp";
    // Black is the transparent colour of a BMP and subtracts nothing.
    Canvas c(600, 300, {0, 0, 0, 255});
    if (PictureLanguage() == kLanguageEnglish)
        EnglishReportLabels(c, file);
    else
        JapaneseReportLabels(c, file);
    // The marks keep their places in both: the stage title draws the filled one.
    ReportMark(c, 360, 0, true);
    RegisterCell(file, 360, 0, 60, 60, "mark 2");
    ReportMark(c, 480, 0, false);
    RegisterCell(file, 480, 0, 60, 60, "mark");
    return WritePicture(ctx, file, c);
}

// A red seal with one character, for the four 200x200 stamps.
void Seal(Canvas& c, int x, int y, const char* text) {
    const Rgba red{200, 40, 36, 235};
    c.fillRoundRect(x + 20, y + 20, 160, 160, 24, red);
    c.fillRoundRect(x + 32, y + 32, 136, 136, 16, {250, 238, 214, 255});
    c.fillRoundRect(x + 38, y + 38, 124, 124, 12, red);
    DrawTextIn(c, text, x + 40, y + 40, 120, 120, 104, {250, 238, 214, 255});
}

bool WriteInfoResult(const GenContext& ctx) {
    const char* const file = "img\\info_result.png";
    Canvas c(800, 800);
    // The panel: light paper so the subtractive labels and digits read as ink.
    c.fillRoundRect(0, 0, 800, 600, 36, {120, 84, 40, 255});
    c.fillRoundRect(10, 10, 780, 580, 30, {246, 236, 214, 255});
    for (int y = 10; y < 590; ++y)
        for (int x = 10; x < 790; ++x) {
            Rgba p = c.get(x, y);
            if (p.a < 255) continue;
            // Paper fibre: a little low-frequency unevenness.
            double n = FractalNoise(x / 40.0, y / 40.0, 3, 77) - 0.5;
            int d = int(n * 28);
            c.set(x, y, {uint8_t(std::clamp(p.r + d, 0, 255)), uint8_t(std::clamp(p.g + d, 0, 255)),
                         uint8_t(std::clamp(p.b + d, 0, 255)), 255});
        }
    c.strokeRect(26, 26, 748, 548, 2, {170, 130, 80, 255});
    const Rgba rule{200, 170, 130, 255};
    // A maple leaf, faint: in the corner under the last column, or beside
    // the English title, where the English rows leave room.
    auto leaf = [&](double x, double y) {
        for (int k = 0; k < 5; ++k) {
            double a = -1.2 + 0.6 * k;
            c.fillEllipse(x + 40 * std::sin(a), y - 40 * std::cos(a), 26, 10, a + 1.5708, {220, 150, 90, 110});
        }
    };
    if (PictureLanguage() == kLanguageEnglish) {
        // Rules across: under the title and stage line, and between the six
        // counter rows (the game draws the panel at 0.525 of this size).
        c.fillRect(49, 178, 702, 2, {170, 130, 80, 255});
        for (int y : {245, 308, 371, 434, 497}) c.fillRect(49, y, 702, 1, rule);
        leaf(700, 100);
    } else {
        // Ruled lines between the six tally columns and around the title.
        const int rules[] = {82, 154, 227, 299, 371, 444, 516};
        for (int x : rules) c.fillRect(x, 60, 1, 480, rule);
        c.fillRect(82, 370, 434, 1, rule);
        c.fillRect(620, 40, 1, 520, rule);
        leaf(700, 500);
    }
    RegisterCell(file, 0, 0, 800, 600, "tally panel");
    EnglishLettering latin;
    const char* seals[] = {ui::Words("秀", "S"), ui::Words("優", "A"), ui::Words("良", "B"), ui::Words("可", "C")};
    for (int k = 0; k < 4; ++k) {
        Seal(c, 200 * k, 600, seals[k]);
        RegisterCell(file, 200 * k, 600, 200, 200, std::string("seal ") + seals[k]);
    }
    return WritePicture(ctx, file, c);
}

}  // namespace

bool WriteReportPictures(const GenContext& ctx) { return WriteReportStrings(ctx) && WriteInfoResult(ctx); }
