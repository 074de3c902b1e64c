#include "stage/tally_panel.h"

#include <algorithm>

#include "app/assets/picture_table.h"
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

void DigitsDownwards(int x, int32_t value) {
    int digits[4];
    const int n = TallyDigits(value, digits);
    for (int i = 0; i < n; ++i) {
        const int d = digits[i];
        KitImage cell = d < 5 ? PictureCell("img\\chars.png", 160, 50 * d, 60, 50)
                              : PictureCell("img\\chars.png", 220, 50 * (d - 5), 60, 50);
        // The digits keep their rows: a short value starts lower down.
        const int y = 310 + 25 * (4 - n + i);
        if (cell != -1) DrawImageStretched(float(x), float(y), float(x + 30), float(y + 25), cell, true);
    }
}

}  // namespace

int TallyDigits(int32_t value, int digits[4]) {
    value = std::clamp(value, 0, 9999);
    const int all[4] = {value / 1000, value / 100 % 10, value / 10 % 10, value % 10};
    int first = 0;
    while (first < 3 && all[first] == 0) ++first;
    for (int i = first; i < 4; ++i) digits[i - first] = all[i];
    return 4 - first;
}

void DrawTallyPanel(int32_t timer, int32_t closeTimer, const PlayStateRecord& play) {
    const int32_t t = timer, k = closeTimer;
    const int closing = std::max(0, 244 - 6 * k);
    // The panel and its headings fade in one after another, and out together.
    auto alpha = [&](int32_t delayed) { return k == 0 ? std::clamp(8 * delayed, 0, 255) : closing; };

    SetBlendMode(kBlendAlpha, k == 0 ? std::min(8 * t, 255) : closing);
    KitImage panel = PictureCell("img\\info_result.png", 0, 0, 800, 600);
    if (panel != -1) DrawImageStretched(10, 110, 430, 425, panel, true);

    SetBlendMode(kBlendSubtract, alpha(t - 60));
    LabelInto(540, 0, 60, 240, 345, 120, 390, 300);
    SetBlendMode(kBlendSubtract, alpha(t - 120));
    if (play.stage == 1) {
        LabelInto(480, 0, 60, 60, 305, 185, 335, 215);
        LabelInto(480, 60, 60, 240, 305, 230, 335, 350);
        LabelInto(420, 0, 60, 120, 305, 350, 335, 410);
    } else {
        // Stages 2 and 3 have their names at (240, 0) and (300, 0).
        LabelInto(480, 0, 60, 60, 305, 245, 335, 275);
        if (play.stage == 2 || play.stage == 3) LabelInto(240 + 60 * (play.stage - 2), 0, 60, 240, 305, 290, 335, 410);
    }

    const int32_t values[6] = {play.misses, play.bombsUsed, play.itemsCollected, play.itemValueAll, play.graze,
                               play.releaseCount};
    for (int m = 0; m < 6; ++m) {
        const TallyColumn& c = kColumns[m];
        SetBlendMode(kBlendSubtract, k == 0 ? std::clamp(8 * (t - 30 * m) - 1400, 0, 255) : closing);
        LabelInto(c.cellX, c.cellY, 60, c.cellH, c.x, 155, c.x + 30, 155 + c.drawH);
        DigitsDownwards(c.x, values[m]);
    }
    SetBlendMode(kBlendNone, 255);
}
