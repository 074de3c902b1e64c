/*
 * Draws one line of the list at fixed x positions, in one of three forms picked by the slot's
 * state: placeholders, the filled fields, or a text about another version. The empty and filled
 * forms are laid out to line up, so a column moved in one must be moved in the other.
 */
#include "records/replay_scene/replay_slot_line.h"

#include "app/menus/digits.h"
#include "app/assets/fonts.h"
#include "app/data/game_texts.h"
#include "app/menus/name_entry.h"
#include "app/assets/picture_table.h"
#include "records/scene_text.h"

namespace {

constexpr const char* kChars = "img\\chars.png";

KitImage Placeholder() { return PictureCell(kChars, 280, 180, 20, 30); }

void Draw(int x, int y, KitImage image) { DrawImage(float(x), float(y), image, true); }

void TwoDigits(int value, int x, int y) {
    DrawNumber(value, x, y, kDigitsMedium, 20, 30, 2, kAlignLeft, true, false, 1.0f);
}

void EmptyLine(int y, bool showName) {
    // One placeholder per character of the filled line: two for the month, the slash, two for the
    // day, then the mark for the kind of run.
    for (int x : {100, 120, 140, 160, 180, 210}) Draw(x, y, Placeholder());
    if (showName)
        for (int k = 0; k < kNameLength; ++k) Draw(240 + 20 * k, y, Placeholder());
    for (int k = 0; k < 10; ++k) Draw(410 + 20 * k, y, Placeholder());
    Draw(620, y, Placeholder());
}

void ValidLine(const ReplaySlotEntry& slot, int y, bool showName) {
    // The date ends in month x 100 + day, so last digits of 1105 give 11 here and 5 after the
    // slash; the year is not shown.
    TwoDigits(slot.date / 100 % 100, 100, y);
    Draw(140, y, PictureCell(kChars, 300, 180, 20, 30));  // the date's slash
    TwoDigits(slot.date % 100, 160, y);
    // A full game and a practice have their own mark.
    Draw(210, y, slot.playMode == 0 ? PictureCell(kChars, 300, 0, 20, 30) : PictureCell(kChars, 420, 30, 20, 30));
    if (showName)
        for (int k = 0; k < kNameLength; ++k) DrawNameGlyph(slot.name[k], 240 + 20 * k, y, NameGlyphs());
    DrawScore(slot.finalScoreLow, 608, y, kDigitsMedium, 20, 30, false, 1.0f);
    if (slot.stage >= 3)
        Draw(618, y, PictureCell(kChars, 340, 0, 20, 30));  // both stages cleared
    else
        DrawNumber(slot.stage, 618, y, kDigitsMedium, 20, 30, 1, kAlignLeft, false, false, 1.0f);
}

}  // namespace

void DrawReplaySlotNumber(int slot, int y) {
    DrawNumber(slot, 88, y + 6, kDigitsSmall, 14, 20, 2, kAlignRight, false, false, 1.0f);
}

void DrawReplaySlotLine(const ReplaySlotEntry& slot, int y, bool showName) {
    switch (slot.state) {
        case ReplaySlotEntry::kEmpty: EmptyLine(y, showName); break;
        case ReplaySlotEntry::kValid: ValidLine(slot, y, showName); break;
        // Any state other than empty and valid lands here and gets the text alone, with no date,
        // name or score.
        default:
            ShadowedText(GameText("replay.other_version"), 180, y + 2, FontOfSize(14), MakeColor(16, 16, 16));
            break;
    }
}
