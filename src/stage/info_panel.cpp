/*
 * Redraws the whole panel on each call, back to front, from the play state and the stage's field
 * gauge and frame count, none of which it changes. Small helpers cut cells out of the shared
 * pictures and skip a picture that is not there, while the Panel functions turn raw values into
 * what is shown. The blend mode is the state the parts share: the gauge and the field overlay
 * change it and set it back to none before the opaque parts that follow.
 */
#include "stage/info_panel.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/menus/digits.h"
#include "app/assets/picture_table.h"
#include "kit/kit.h"
#include "records/score_file.h"
#include "stage/logo.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr const char* kChars = "img\\chars.png";
constexpr const char* kParticles = "img\\particles.png";
constexpr int32_t kGaugeMax = 50000;
constexpr int32_t kFieldGaugeMax = 60000;
constexpr int kGaugeWidth = 300;
constexpr int kCharacterMorrit = 2;

// Takes the w by h cell at (cx, cy) and stretches it to the corners given, so the size on screen
// need not match the cell's.
void Cell(const char* file, int cx, int cy, int w, int h, float x1, float y1, float x2, float y2) {
    KitImage cell = PictureCell(file, cx, cy, w, h);
    if (cell != -1) DrawImageStretched(x1, y1, x2, y2, cell, true);
}

void Label(int cy, float x1, float y1, float x2, float y2) { Cell(kChars, 0, cy, 120, 40, x1, y1, x2, y2); }

// The left `width` pixels of a 300x100 gauge cell of the particle picture.
void GaugePart(int cy, int width) {
    KitImage sheet = Picture(kParticles);
    if (sheet == -1 || width <= 0) return;
    DrawImageRect(13, 160, 320, cy, std::min(width, kGaugeWidth), 100, sheet, true);
}

// The icons of a row: as many as the panel's box has room for, or past that
// one icon with the count beside it ("x 8").
void Icons(int cx, int count, int y) {
    KitImage icon = PictureCell(kParticles, cx, 120, 25, 25);
    if (icon == -1 || count <= 0) return;
    // Four icons stand at x 220, 245, 270 and 295; a count of 5 draws one icon at 220, the times
    // sign at 248 and the number from 264.
    if (count <= kPanelIconRoom) {
        for (int i = 0; i < count; ++i) DrawImage(float(220 + 25 * i), float(y), icon, true);
        return;
    }
    DrawImage(220, float(y), icon, true);
    KitImage times = DigitCell(kDigitsSmall, kDigitTimes);
    if (times != -1) DrawImage(248, float(y + 3), times, true);
    DrawNumber(count, 264, y + 3, kDigitsSmall, 14, 20, 2, kAlignLeft, false, false, 1.0f);
}

// In percent of the full gauge, to match the value it is compared with.
int32_t ReleaseThreshold(int character) { return character == kCharacterMorrit ? 50 : 70; }

// The high parts decide, and the low parts count only when those are equal: (1, 5) beats (0, 900).
// Equal scores are not higher.
bool Higher(int32_t highA, int32_t lowA, int32_t highB, int32_t lowB) {
    return highA > highB || (highA == highB && lowA > lowB);
}

}  // namespace

int32_t PanelHiScoreLow(const PlayStateRecord& play, int recordMode) {
    const ScoreRecord* best = recordMode == 1 ? PracticeRecord(play.character, play.difficulty, play.stage)
                                              : RunRecord(play.character, play.difficulty, 1);
    // The null test must stay first, as the comparison reads the record. With no record the
    // player's own score is shown; the high parts serve only to choose which low part is returned.
    if (best == nullptr || Higher(play.scoreHigh, play.scoreLow, best->scoreHigh, best->scoreLow))
        return play.scoreLow;
    return best->scoreLow;
}

int32_t PanelNextExtend(int32_t extendIndex) {
    // Guards the table on both sides; the panel takes the -1 as a sign to draw no number.
    if (extendIndex < 0 || extendIndex >= int32_t(std::size(kExtendThresholds))) return -1;
    return kExtendThresholds[extendIndex];
}

// The upper limit fits the four digits the panel draws: 12000 shows as 9999 and a negative value
// as 0.
int32_t PanelCounter(int32_t value) { return std::clamp(value, 0, 9999); }

void DrawInfoPanel(const PlayStateRecord& play, uint32_t fieldGauge, int32_t frameCount, int recordMode,
                   const PanelWindow* coveredWindow) {
    SetBlendMode(kBlendNone, 255);
    KitImage back = Picture("img\\stage_back.png");
    int backW = 0, backH = 0;
    // The strips need the picture's size for their right and bottom extents; if it cannot be read,
    // the whole picture is drawn instead. The side strips span only the window's height, so no
    // corner is drawn twice.
    if (back != -1 && coveredWindow != nullptr && GetImageSize(back, &backW, &backH) == 0) {
        // The four strips around the window, as the whole picture would show them.
        const PanelWindow& w = *coveredWindow;
        DrawImageRect(0, 0, 0, 0, backW, w.top, back, false);
        DrawImageRect(0, static_cast<float>(w.bottom), 0, w.bottom, backW, backH - w.bottom, back, false);
        DrawImageRect(0, static_cast<float>(w.top), 0, w.top, w.left, w.bottom - w.top, back, false);
        DrawImageRect(static_cast<float>(w.right), static_cast<float>(w.top), w.right, w.top, backW - w.right,
                      w.bottom - w.top, back, false);
    } else if (back != -1) {
        DrawImage(0, 0, back, false);
    }

    // Values above 5 share the cell at y 480 + 40 * 5 = 680.
    const int difficulty = std::min<int>(play.difficulty, 5);
    Cell(kChars, 120, 480 + 40 * difficulty, 120, 40, 110, 10, 230, 50);

    Label(480, 18, 56, 90, 80);
    DrawScore(PanelHiScoreLow(play, recordMode), 310, 50, kDigitsMedium, 20, 30, true, 1.0f);
    Label(520, 18, 96, 90, 120);
    DrawScore(play.scoreLow, 310, 90, kDigitsMedium, 20, 30, true, 1.0f);
    Label(560, 117, 127, 170, 144);
    if (int32_t next = PanelNextExtend(play.extendIndex); next >= 0)
        DrawScore(next, 310, 122, kDigitsSmall, 14, 20, true, 1.0f);

    // The gauge: dim until the release threshold, bright from it on.
    Cell(kParticles, 320, 440, 300, 100, 13, 160, 313, 260);
    const int32_t gauge = std::clamp(play.gauge, 0, kGaugeMax);
    // Whole percents, rounded down: 35000 gives 70 and lights the gauge for a threshold of 70,
    // while 34999 gives 69 and leaves it dim.
    const int32_t percent = gauge * 100 / kGaugeMax;
    SetBlendMode(kBlendAlpha, percent >= ReleaseThreshold(play.character) ? 255 : 96);
    GaugePart(540, int(int64_t(gauge) * kGaugeWidth / kGaugeMax));
    SetBlendMode(kBlendNone, 255);
    if (fieldGauge > 0) {
        // While a field runs, its remaining time shows over the gauge, pulsing.
        const int width = int(std::min<int64_t>(int64_t(fieldGauge) * kGaugeWidth / kFieldGaugeMax, kGaugeWidth));
        GaugePart(540, width);
        // The added layer swings between about 32 and 160, once in some 79 frames.
        SetBlendMode(kBlendAdd, int(SinF(float(frameCount) * 0.08f) * 64.0f + 96.0f));
        GaugePart(640, width);
        SetBlendMode(kBlendNone, 255);
    }

    // Drawn after the gauge, so the numbers lie on top of it.
    DrawNumber(play.releaseCount, 130, 160, kDigitsLarge, 40, 60, 2, kAlignRight, false, false, 1.0f);
    DrawNumber(percent, 260, 230, kDigitsMedium, 20, 30, 3, kAlignRight, false, false, 1.0f);
    KitImage percentGlyph = DigitCell(kDigitsMedium, kDigitPercent);
    if (percentGlyph != -1) DrawImage(260, 230, percentGlyph, true);

    Label(600, 144, 273, 210, 295);
    Label(640, 144, 313, 210, 335);
    // One less than lives is shown: 3 lives give two icons, while 1 or 0 gives none because Icons
    // ignores counts below 1.
    Icons(920, int(play.lives) - 1, 270);
    Icons(945, int(play.bombs), 308);

    Label(680, 25, 274, 75, 290);
    Label(720, 25, 298, 75, 314);
    Label(760, 25, 322, 75, 338);
    // The order must match the three labels above: the rows at y 270, 294 and 318 stand beside the
    // labels at 274, 298 and 322.
    const int32_t counters[3] = {play.gaugeItems, play.itemValue, play.graze};
    for (int i = 0; i < 3; ++i)
        DrawNumber(PanelCounter(counters[i]), 142, 270 + 24 * i, kDigitsSmall, 14, 20, 4, kAlignRight, false, false,
                   1.0f);

    // With no field running the glow is 0; otherwise it swings between about 32 and 160, more
    // slowly than the gauge's pulse.
    const int glow = fieldGauge > 0 ? int(SinF(float(frameCount) * 0.06f) * 64.0f + 96.0f) : 0;
    DrawLogo(glow, 0, 310, 0.55f);
    SetBlendMode(kBlendNone, 255);
}
