#include "stage/tally_panel.h"

#include <algorithm>

#include "app/assets/picture_table.h"
#include "app/config.h"
#include "app/language.h"
#include "kit/kit.h"

namespace {

constexpr const char* kLabels = "img\\report_string.bmp";

// One counter column: its x, its heading cell (60 wide) and the heading's
// drawn height.
struct TallyColumn {
    int x;
    int cellX, cellY, cellH;
    int drawH;
};

// Right to left: misses, bombs, items, absorbed, graze, releases.
constexpr TallyColumn kColumns[6] = {
    {247, 180, 0, 240, 120}, {209, 120, 0, 300, 150}, {171, 60, 0, 120, 60},
    {133, 60, 120, 120, 60}, {95, 0, 0, 120, 60},     {57, 0, 120, 180, 90},
};

void LabelInto(int cx, int cy, int w, int h, int x1, int y1, int x2, int y2) {
    KitImage cell = PictureCell(kLabels, cx, cy, w, h);
    if (cell != -1) DrawImageStretched(float(x1), float(y1), float(x2), float(y2), cell, true);
}

KitImage TallyDigit(int d) {
    return d < 5 ? PictureCell("img\\chars.png", 160, 50 * d, 60, 50)
                 : PictureCell("img\\chars.png", 220, 50 * (d - 5), 60, 50);
}

void DigitsDownwards(int x, int32_t value) {
    int digits[4];
    const int n = TallyDigits(value, digits);
    for (int i = 0; i < n; ++i) {
        KitImage cell = TallyDigit(digits[i]);
        // The digits keep their rows: a short value starts lower down.
        const int y = 310 + 25 * (4 - n + i);
        if (cell != -1) DrawImageStretched(float(x), float(y), float(x + 30), float(y + 25), cell, true);
    }
}

// The English card reads across: its labels are lines of the English
// picture, drawn at 0.7 of their size, and each counter's digits end at the
// card's right margin.
constexpr float kCardScale = 0.7f;
constexpr int kCardRight = 404;

void CardLabel(int cx, int cy, int w, int h, float x, float y) {
    LabelInto(cx, cy, w, h, int(x), int(y), int(x + kCardScale * float(w)), int(y + kCardScale * float(h)));
}

void DigitsAcross(int y, int32_t value) {
    int digits[4];
    const int n = TallyDigits(value, digits);
    for (int i = 0; i < n; ++i) {
        KitImage cell = TallyDigit(digits[i]);
        const float x = float(kCardRight - 30 + 6 - 14 * (n - 1 - i));
        if (cell != -1) DrawImageStretched(x, float(y), x + 30, float(y + 25), cell, true);
    }
}

// Alpha of the panel and its headings: they fade in one after another (the
// heading's delay given) and out together once the tally closes.
struct TallyFade {
    int32_t t, k;
    int closing() const { return std::max(0, 244 - 6 * k); }
    int panel() const { return k == 0 ? std::min(8 * t, 255) : closing(); }
    int heading(int32_t delay) const { return k == 0 ? std::clamp(8 * (t - delay), 0, 255) : closing(); }
    int counter(int m) const { return k == 0 ? std::clamp(8 * (t - 30 * m) - 1400, 0, 255) : closing(); }
};

void DrawPanelPicture(const TallyFade& fade) {
    SetBlendMode(kBlendAlpha, fade.panel());
    KitImage panel = PictureCell("img\\info_result.png", 0, 0, 800, 600);
    if (panel != -1) DrawImageStretched(10, 110, 430, 425, panel, true);
}

// Japanese: the title and the stage down the right, the six counters in
// columns to their left, each with its digits written downwards.
void DrawTallyColumns(const TallyFade& fade, const PlayStateRecord& play, const int32_t values[6]) {
    SetBlendMode(kBlendSubtract, fade.heading(60));
    LabelInto(540, 0, 60, 240, 345, 120, 390, 300);
    SetBlendMode(kBlendSubtract, fade.heading(120));
    if (play.stage == 1) {
        LabelInto(480, 0, 60, 60, 305, 185, 335, 215);
        LabelInto(480, 60, 60, 240, 305, 230, 335, 350);
        LabelInto(420, 0, 60, 120, 305, 350, 335, 410);
    } else {
        // Stages 2 and 3 have their names at (240, 0) and (300, 0).
        LabelInto(480, 0, 60, 60, 305, 245, 335, 275);
        if (play.stage == 2 || play.stage == 3) LabelInto(240 + 60 * (play.stage - 2), 0, 60, 240, 305, 290, 335, 410);
    }
    for (int m = 0; m < 6; ++m) {
        const TallyColumn& c = kColumns[m];
        SetBlendMode(kBlendSubtract, fade.counter(m));
        LabelInto(c.cellX, c.cellY, 60, c.cellH, c.x, 155, c.x + 30, 155 + c.drawH);
        DigitsDownwards(c.x, values[m]);
    }
}

// English: the title, then the stage line (mark, name, and "Cleared" at the
// right), then one row per counter in the same order: label left, number right.
void DrawTallyRows(const TallyFade& fade, const PlayStateRecord& play, const int32_t values[6]) {
    SetBlendMode(kBlendSubtract, fade.heading(60));
    CardLabel(0, 0, 360, 60, 40, 128);
    SetBlendMode(kBlendSubtract, fade.heading(120));
    LabelInto(480, 0, 60, 60, 36, 173, 62, 199);
    if (play.stage >= 1 && play.stage <= 3) {
        CardLabel(300, 60 + 40 * (play.stage - 1), 300, 40, 66, 172);
        CardLabel(300, 180, 300, 40, float(kCardRight) - kCardScale * 300, 172);
    }
    for (int m = 0; m < 6; ++m) {
        const int y = 208 + 33 * m;
        SetBlendMode(kBlendSubtract, fade.counter(m));
        CardLabel(0, 60 + 40 * m, 300, 40, 40, float(y));
        DigitsAcross(y + 1, values[m]);
    }
}

}  // namespace

// The scan stops at index 3, so 0 still yields one digit. 307 splits into 0, 3, 0, 7, first
// becomes 1, and digits holds 3, 0, 7 with 3 returned; entries past the count are left unwritten.
int TallyDigits(int32_t value, int digits[4]) {
    value = std::clamp(value, 0, 9999);
    const int all[4] = {value / 1000, value / 100 % 10, value / 10 % 10, value % 10};
    int first = 0;
    while (first < 3 && all[first] == 0) ++first;
    for (int i = first; i < 4; ++i) digits[i - first] = all[i];
    return 4 - first;
}

void DrawTallyPanel(int32_t timer, int32_t closeTimer, const PlayStateRecord& play) {
    const TallyFade fade{timer, closeTimer};
    DrawPanelPicture(fade);
    // Misses, bombs, items, absorbed, graze, releases: the order both cards
    // read them in.
    const int32_t values[6] = {play.misses, play.bombsUsed, play.itemsCollected, play.itemValueAll, play.graze,
                               play.releaseCount};
    if (GameConfig.language == kLanguageEnglish)
        DrawTallyRows(fade, play, values);
    else
        DrawTallyColumns(fade, play, values);
    SetBlendMode(kBlendNone, 255);
}
