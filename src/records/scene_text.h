// Text of the records scenes: a dark copy two pixels right and below, then
// the text itself; and the picture cells of "img\chars.png" they share.
#pragma once

#include <string_view>

#include "kit/kit.h"

// Shift-JIS text with its shadow, in the current blend.
void ShadowedText(std::string_view sjis, int x, int y, KitFont font, KitColor shadow,
                  KitColor color = MakeColor(255, 255, 255));
// The same for UTF-8 source text.
void ShadowedUtf8(std::string_view utf8, int x, int y, KitFont font, KitColor shadow,
                  KitColor color = MakeColor(255, 255, 255));
int TextWidth(std::string_view sjis, KitFont font);

// The rank plate 1..10 (60x30).
KitImage RankCell(int rank);
// The stage label 1..2 (320x40) of the practice and replay stage menus.
KitImage StageLabelCell(int stage);
// The capture and attempt labels (50x20) before a spell card's counts.
KitImage CaptureLabelCell();
KitImage AttemptLabelCell();
