// Measuring texts as the game draws them: the program font of a language
// (found through fontconfig like the game finds it), pen advances summed
// glyph by glyph. The generator refuses a text that would not fit its box or
// that uses a character neither its font nor that font's fallback has.
#pragma once

#include <string>

#include "app/language.h"

// Width in pixels of one line of UTF-8 text in the program font of that
// language and pixel size, as the game's text width gives it.
int GameTextWidth(GameLanguage language, int pixelSize, const std::string& utf8);
// The first character of the text that neither the language's font nor its
// fallback has a glyph for, as UTF-8; empty when they have them all.
std::string MissingGlyph(GameLanguage language, const std::string& utf8);
// A complaint when the line uses a character the font lacks or (width above
// 0) is wider than `width` pixels at that size; empty when it fits.
std::string FitProblem(GameLanguage language, int pixelSize, int width, const std::string& utf8);
