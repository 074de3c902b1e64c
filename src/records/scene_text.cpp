/*
 * Draws shadowed text and cuts shared cells out of one picture by computing their position from a
 * rank or stage number.
 */
#include "records/scene_text.h"

#include <string>

#include "app/assets/picture_table.h"
#include "kit/text/text_encoding.h"

namespace {
constexpr const char* kChars = "img\\chars.png";
}

void ShadowedText(std::string_view sjis, int x, int y, KitFont font, KitColor shadow, KitColor color) {
    const std::string text(sjis);
    // The shadow goes first so that the text lies over it.
    DrawStringWithFont(float(x + 2), float(y + 2), text, shadow, font);
    DrawStringWithFont(float(x), float(y), text, color, font, shadow);
}

void ShadowedUtf8(std::string_view utf8, int x, int y, KitFont font, KitColor shadow, KitColor color) {
    ShadowedText(Utf8ToSjis(utf8), x, y, font, shadow, color);
}

int TextWidth(std::string_view sjis, KitFont font) { return GetStringWidthWithFont(std::string(sjis), font); }

// Plates are laid out two to a row: rank 4 is at x 400 + 60 = 460, y 280 + 30 = 310.
KitImage RankCell(int rank) {
    return PictureCell(kChars, 400 + 60 * ((rank - 1) % 2), 280 + 30 * ((rank - 1) / 2), 60, 30);
}

KitImage StageLabelCell(int stage) { return PictureCell(kChars, 0, 820 + 40 * (stage - 1), 320, 40); }

KitImage CaptureLabelCell() { return PictureCell(kChars, 100, 240, 50, 20); }
KitImage AttemptLabelCell() { return PictureCell(kChars, 100, 260, 50, 20); }
