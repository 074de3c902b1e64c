#include <algorithm>

#include "app/assets/picture_table.h"
#include "stage/dialogue.h"
#include "stage/dialogue_portraits.h"

namespace {

constexpr const char* kChars = "img\\chars.png";

// A rectangle on the picture sheet; the plate is drawn at half this size.
struct PlateCell {
    int x, y, w, h;
};
// Speaker name plates by group.
constexpr PlateCell kPlates[] = {
    {0, 280, 120, 40},   {120, 280, 80, 40},  {200, 280, 120, 40}, {320, 280, 80, 40},
    {0, 320, 80, 40},    {80, 320, 140, 40},  {220, 320, 180, 40}, {0, 360, 120, 40},
    {120, 360, 140, 40}, {260, 360, 120, 40}, {0, 400, 100, 40},   {100, 400, 100, 40},
    {200, 400, 140, 40}, {0, 440, 100, 40},   {100, 440, 80, 40},  {180, 440, 100, 40},
};
// Taken from the table, so adding a plate also extends the range of groups that DrawBox accepts.
constexpr int kPlateCount = sizeof kPlates / sizeof kPlates[0];
constexpr int kHiddenPlateExpression = 7;  // expressions 7..9 show no plate

// The speaker stands beside her box, on its side, her bust's foot on the
// box's foot (the picture fades out there, so the text stays clear).
void DrawSpeaker(const DialogueBox& box, float y, float opacity) {
    PortraitCell at;
    if (!box.hasText || opacity <= 0.0f || !DialoguePortrait(box.group, box.expression, &at)) return;
    const KitImage portrait = PictureCell("img\\portraits.png", at.x, at.y, kPortraitWidth, kPortraitHeight);
    if (portrait == -1) return;
    SetBlendMode(kBlendAlpha, static_cast<int>(opacity * 255.0f));
    const float left = box.leftSide ? -40.0f : 240.0f;
    DrawImage(left, y + 110.0f - kPortraitHeight, portrait, true);
}

void DrawBox(const DialogueBox& box, float y, float opacity) {
    if (!box.hasText || box.font < 0) return;

    SetBlendMode(kBlendSubtract, static_cast<int>(opacity * 95.0f));
    const KitImage backdrop = PictureCell(kChars, 540, 880, 400, 100);
    if (box.leftSide) DrawImage(10.0f, y + 10.0f, backdrop, true);
    else DrawImageFlipped(30.0f, y + 10.0f, backdrop, true);

    SetBlendMode(kBlendAlpha, static_cast<int>(opacity * 255.0f));
    // A group beyond the plate table (a damaged record) shows no plate.
    if (box.expression < kHiddenPlateExpression && box.group < kPlateCount) {
        // At its own size, so the name reads as well as the text below it;
        // its band rises a little over the box's top edge.
        const PlateCell& c = kPlates[box.group];
        const KitImage plate = PictureCell(kChars, c.x, c.y, c.w, c.h);
        const float left = box.leftSide ? 140.0f : 300.0f - static_cast<float>(c.w);
        DrawImage(left, y + 4.0f, plate, true);
    }

    const char* lines[2] = {box.line1, box.line2};
    const int32_t widths[2] = {box.width1, box.width2};
    for (int i = 0; i < 2; ++i) {
        if (lines[i][0] == '\0') continue;
        const float x = box.leftSide ? 140.0f : 300.0f - static_cast<float>(widths[i]);
        const float ly = y + 46.0f + 21.0f * static_cast<float>(i);
        DrawStringWithFont(x, ly, lines[i], MakeColor(16, 16, 16), box.font);
        DrawStringWithFont(x, ly, lines[i], MakeColor(255, 255, 255), box.font);
    }
    SetBlendMode(kBlendNone, 0);
}

}  // namespace

void DrawDialogue(const DialoguePlayer& p) {
    const float t = static_cast<float>(p.timer);
    if (p.timer >= kDialogueSlideFrames) {
        DrawSpeaker(p.current, 430.0f, 1.0f);
        DrawBox(p.current, 430.0f, 1.0f);
    } else {
        // The new box rises into place while the old one rises away and fades;
        // both speakers stand behind both boxes.
        const float slide = 2.0f * t / static_cast<float>(kDialogueSlideFrames);
        const float in = std::max(0.0f, slide - 1.0f), out = std::max(0.0f, 1.0f - slide);
        DrawSpeaker(p.previous, 430.0f - 2.0f * t, out);
        DrawSpeaker(p.current, 510.0f - 2.0f * t, in);
        DrawBox(p.current, 510.0f - 2.0f * t, in);
        DrawBox(p.previous, 430.0f - 2.0f * t, out);
    }
    SetBlendMode(kBlendNone, 0);
}
