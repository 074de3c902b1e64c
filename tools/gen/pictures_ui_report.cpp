// img\report_string.bmp (vertical tally labels, drawn subtractive) and
// img\info_result.png (the stage-clear tally panel they are drawn on).
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures_ui_files.h"
#include "pictures_ui_style.h"

namespace {

// Subtracting this cool colour from the light panel leaves a dark brown ink.
constexpr Rgba kSubtractInk{150, 185, 225, 255};

bool WriteReportStrings(const GenContext& ctx) {
    const char* const file = "img\\report_string.bmp";
    // Black is the transparent colour of a BMP and subtracts nothing.
    Canvas c(600, 300, {0, 0, 0, 255});
    struct Label { int x, y, h; const char* japanese; const char* english; const char* what; };
    // Stage 1 is the Village of the Evening Glow here as everywhere else.
    const Label labels[] = {
        {0, 0, 120, "擦弾", "Graze", "graze"},
        {0, 120, 180, "解放数", "Releases", "releases"},
        {60, 0, 120, "回収", "Items", "items"},
        {60, 120, 120, "吸収", "Absorbed", "absorbed"},
        {120, 0, 300, "ボム使用", "Bombs Used", "bombs"},
        {180, 0, 240, "被弾回数", "Times Hit", "misses"},
        {240, 0, 240, "紅森踏破", "Crimson Forest", "stage 2"},
        {300, 0, 240, "月夜踏破", "Moonlit Night", "stage 3"},
        {360, 0, 60, "◇", nullptr, "mark 2"},
        {360, 60, 180, "総合計", "Total", "total"},
        {420, 0, 120, "突破", "Cleared", "cleared"},
        {480, 0, 60, "◆", nullptr, "mark"},
        {480, 60, 240, "夕映えの里", "Evening Glow", "stage 1"},
        {540, 0, 240, "戦果報告", "Battle Report", "title"},
    };
    const bool english = PictureLanguage() == kLanguageEnglish;
    EnglishLettering latin;
    for (const Label& l : labels) {
        if (english && !l.english) {
            // The English face has no diamonds: drawn as shapes, filled or open.
            const double cx = l.x + 30, cy = l.y + 30, r = 20;
            c.fillPolygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, kSubtractInk);
            if (std::string(l.japanese) == "◇")
                c.fillPolygon({{cx, cy - r + 6}, {cx + r - 6, cy}, {cx, cy + r - 6}, {cx - r + 6, cy}}, {0, 0, 0, 255});
        } else {
            DrawTextVertical(c, english ? l.english : l.japanese, l.x, l.y, 60, l.h, english ? 36 : 52, kSubtractInk);
        }
        RegisterCell(file, l.x, l.y, 60, l.h, l.what);
    }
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
    // Ruled lines between the six tally columns and around the title.
    const int rules[] = {82, 154, 227, 299, 371, 444, 516};
    for (int x : rules) c.fillRect(x, 60, 1, 480, {200, 170, 130, 255});
    c.fillRect(82, 370, 434, 1, {200, 170, 130, 255});
    c.fillRect(620, 40, 1, 520, {200, 170, 130, 255});
    // A maple leaf in the corner, faint.
    for (int k = 0; k < 5; ++k) {
        double a = -1.2 + 0.6 * k;
        c.fillEllipse(700 + 40 * std::sin(a), 500 - 40 * std::cos(a), 26, 10, a + 1.5708, {220, 150, 90, 110});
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
