// Text drawing of the title's panels: every line sits on a dark shadow two
// pixels down and right, in the 24-pixel font.
#pragma once

#include "kit/kit.h"

constexpr int kTitleTextHeight = 24;

// Shadowed text in one colour.
void ShadowText(const char* sjisText, int x, int y, KitColor color);
// Shadowed text in the highlight gradient, white at the top to grey below.
void ShadowGradientText(const char* sjisText, int x, int y);
// Width of the text in the 24-pixel font.
int TitleTextWidth(const char* sjisText);

enum TitleRowStyle { kRowNormal, kRowDisabled, kRowSelectedGradient, kRowSelectedWhite };
// A menu row: the selected row in the gradient (or plain white), the others
// grey, a disabled one darker.
void MenuRowText(const char* sjisText, int x, int y, TitleRowStyle style);
