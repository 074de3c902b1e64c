/*
 * Checks a line of text against the fonts: whether a face has each character, and how many pixels
 * the line's pen advances add up to. FitProblem asks MissingGlyph first and measures with
 * GameTextWidth afterwards; both decode the UTF-8 and let FaceFor choose a face per character. The
 * faces come from OpenFace, whose static cache is the one state these functions share.
 */
#include "text_fit.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "app/language_resources.h"
#include "kit/text/font_lookup.h"

namespace {

std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = s[i];
        // The lead byte's high bits give the sequence length, and each later byte adds six bits:
        // E2 82 AC becomes 0x2, 0x82, then 0x20AC.
        const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += n;
    }
    return out;
}

std::string Encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        // For example, 0xE9 becomes C3 A9.
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

// A face at a pixel size, open for the whole run like the picture fonts;
// null when there is none.
TTF_Font* OpenFace(const char* face, int pixelSize) {
    // Allocated and never deleted, so no destructor runs at exit and the returned pointers stay
    // valid. The size is part of the key because a TTF_Font is opened at one size.
    static std::map<std::pair<std::string, int>, TTF_Font*>& fonts = *new std::map<std::pair<std::string, int>, TTF_Font*>;
    const auto key = std::make_pair(std::string(face), pixelSize);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) return fonts[key] = nullptr;
    std::string file;
    int index = 0;
    TTF_Font* font = nullptr;
    if (FindFontFile(face, &file, &index)) font = TTF_OpenFontIndex(file.c_str(), pixelSize, index);
    if (!font) std::fprintf(stderr, "orrandel-gen: no font for %s\n", face);
    // A failure is stored as null too, so a missing face is searched for and reported once per
    // size.
    return fonts[key] = font;
}

// The face the game draws the character with in that language: the
// program face, or its fallback for what that lacks; null when neither has it.
TTF_Font* FaceFor(GameLanguage language, int pixelSize, char32_t c) {
    TTF_Font* own = OpenFace(LanguageFontFace(language), pixelSize);
    if (own && TTF_GlyphIsProvided32(own, c)) return own;
    if (*LanguageFallbackFace(language) == '\0') return nullptr;
    TTF_Font* fallback = OpenFace(LanguageFallbackFace(language), pixelSize);
    return fallback && TTF_GlyphIsProvided32(fallback, c) ? fallback : nullptr;
}

}  // namespace

int GameTextWidth(GameLanguage language, int pixelSize, const std::string& utf8) {
    // 1 << 20 is 1048576 pixels, wider than any real box, so FitProblem's comparison fails.
    if (!OpenFace(LanguageFontFace(language), pixelSize)) return 1 << 20;  // no font: nothing fits
    int width = 0;
    for (char32_t c : Decode(utf8)) {
        TTF_Font* font = FaceFor(language, pixelSize, c);
        int minX, maxX, minY, maxY, advance = 0;
        // A character without a face adds nothing to the width.
        if (font && TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance) == 0) width += advance;
    }
    return width;
}

std::string MissingGlyph(GameLanguage language, const std::string& utf8) {
    for (char32_t c : Decode(utf8))
        if (c != U' ' && !FaceFor(language, 16, c)) return Encode(c);
    return "";
}

std::string FitProblem(GameLanguage language, int pixelSize, int width, const std::string& utf8) {
    // This must come before measuring, since a missing glyph would count as zero pixels and the
    // line could seem to fit.
    const std::string missing = MissingGlyph(language, utf8);
    if (!missing.empty()) return "'" + missing + "' is not in the font of " + kLanguageWords[language];
    if (width <= 0) return "";
    const int w = GameTextWidth(language, pixelSize, utf8);
    // An exact fit passes: with a width of 120, 120 is accepted and 121 is refused.
    if (w > width)
        return "is " + std::to_string(w) + " pixels wide in the " + std::to_string(pixelSize) +
               "-pixel font; the space holds " + std::to_string(width);
    return "";
}
