/*
 * Draws title text in two passes: a near-black copy two pixels down and right, then the coloured
 * or gradient text over it, so the shadow has to come first. MenuRowText picks the second pass by
 * row style. TitleTextWidth measures in the same font and leaves out the shadow's extra two
 * pixels.
 */
#include "app/title/title_text.h"

#include "app/assets/fonts.h"
#include "app/menus/gradient_text.h"

namespace {

const KitColor kShadow = MakeColor(16, 16, 16);

void Shadow(const char* text, int x, int y) {
    DrawStringWithFont(float(x + 2), float(y + 2), text, kShadow, FontOfSize(24));
}

}  // namespace

void ShadowText(const char* text, int x, int y, KitColor color) {
    Shadow(text, x, y);
    DrawStringWithFont(float(x), float(y), text, color, FontOfSize(24));
}

void ShadowGradientText(const char* text, int x, int y) {
    Shadow(text, x, y);
    GradientText({255, 255, 255}, {127, 127, 127}, 5, text, FontOfSize(24), x, y, kTitleTextHeight, kShadow);
}

int TitleTextWidth(const char* text) { return GetStringWidthWithFont(text, FontOfSize(24)); }

// A style outside the four draws nothing.
void MenuRowText(const char* text, int x, int y, TitleRowStyle style) {
    switch (style) {
        case kRowSelectedGradient: ShadowGradientText(text, x, y); break;
        case kRowSelectedWhite: ShadowText(text, x, y, MakeColor(255, 255, 255)); break;
        case kRowDisabled: ShadowText(text, x, y, MakeColor(64, 64, 64)); break;
        case kRowNormal: ShadowText(text, x, y, MakeColor(96, 96, 96)); break;
    }
}
