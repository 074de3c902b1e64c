// Fonts: SDL2_ttf faces found through fontconfig, drawn from per-font glyph atlases.
#include "kit/text/fonts.h"

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/text/font_lookup.h"
#include "kit/draw/gl_context.h"
#include "kit/text/glyph_cache.h"
#include "kit/kit.h"
#include "kit/draw/quad_queue.h"
#include "kit/draw/sprite_batch.h"
#include "kit/text/text_encoding.h"

namespace {

constexpr int kDefaultSize = 16;
constexpr int kLargestSize = 512;  // beyond this one glyph would not fit an atlas page
constexpr int kBoldFrom = 7;  // thickness 0..9, 6 being normal weight

struct FontRecord {
    GlyphFaces own;       // outline null for the plain types
    GlyphFaces fallback;  // null when there is no fallback face
    int edge = 0;
    int lineHeight = 0;
    std::unique_ptr<GlyphCache> glyphs;

    ~FontRecord() {
        glyphs.reset();
        if (TTF_WasInit()) {
            for (TTF_Font* f : {fallback.outline, fallback.fill, own.outline, own.fill})
                if (f) TTF_CloseFont(f);
        }
    }
};

// Handles are index + 1 and never reused. Never destroyed: a program leaving
// without KitEnd must not call GL or SDL_ttf during exit.
std::vector<std::unique_ptr<FontRecord>>& g_fonts = *new std::vector<std::unique_ptr<FontRecord>>;
std::string g_defaultFace;
std::string g_fallbackFace;

FontRecord* FindFont(KitFont font) {
    if (font < 1 || font > static_cast<int>(g_fonts.size())) return nullptr;
    return g_fonts[font - 1].get();
}

// Calls visit(c, penX, penY) for every character; a line feed starts a new line
// (a new column when vertical).
template <typename Visit>
void Layout(std::string_view sjis, const FontRecord& font, bool vertical, Visit visit) {
    const char* p = sjis.data();
    const char* end = p + sjis.size();
    int penX = 0, penY = 0, column = 0;
    while (p < end) {
        const char32_t c = NextSjisChar(p, end);
        if (c == U'\n') {
            ++column;
            penX = vertical ? -column * font.lineHeight : 0;
            penY = vertical ? 0 : column * font.lineHeight;
            continue;
        }
        const Glyph& glyph = font.glyphs->Get(c);
        visit(glyph, penX, penY);
        if (vertical)
            penY += font.lineHeight;
        else
            penX += glyph.advance;
    }
}

void QueueGlyph(const FontRecord& font, const GlyphImage& image, float x, float y, KitColor color) {
    if (image.page < 0) return;
    const GpuTexture& page = font.glyphs->Page(image.page);
    QuadSource source;
    source.texture = page.Name();
    source.textureWidth = page.width;
    source.textureHeight = page.height;
    source.left = static_cast<float>(image.x);
    source.top = static_cast<float>(image.y);
    source.right = static_cast<float>(image.x + image.w);
    source.bottom = static_cast<float>(image.y + image.h);
    const float left = x + image.offsetX, top = y + image.offsetY;
    const float px[4] = {left, left + image.w, left + image.w, left};
    const float py[4] = {top, top, top + image.h, top + image.h};
    QueueQuad(source, px, py, (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

// A face file at a size and style, with its outline when edgeWidth > 0;
// false (nothing left open) when it cannot be opened.
bool OpenFaces(const std::string& file, int index, int size, int style, int edgeWidth, GlyphFaces* faces) {
    faces->fill = TTF_OpenFontIndex(file.c_str(), size, index);
    if (!faces->fill) return false;
    TTF_SetFontStyle(faces->fill, style);
    if (edgeWidth > 0) {
        faces->outline = TTF_OpenFontIndex(file.c_str(), size, index);
        if (!faces->outline) {
            TTF_CloseFont(faces->fill);
            faces->fill = nullptr;
            return false;
        }
        TTF_SetFontStyle(faces->outline, style);
        TTF_SetFontOutline(faces->outline, edgeWidth);
    }
    return true;
}

}  // namespace

void ReleaseAllFonts() {
    FlushSprites();  // queued text may still read the atlases
    g_fonts.clear();
}

void SetDefaultFontFace(std::string_view face) { g_defaultFace = SjisToUtf8(face); }
void SetFallbackFontFace(std::string_view face) { g_fallbackFace = SjisToUtf8(face); }

KitFont CreateFontToHandle(std::string_view face, int size, int thickness, int type, int /*charset*/,
                           int edge, bool italic) {
    if (!GlContextAlive() || type < 0 || type > 3 || size > kLargestSize) return -1;
    if (!TTF_WasInit() && TTF_Init() != 0) return -1;
    if (size <= 0) size = kDefaultSize;
    const bool edged = type == 1 || type == 3;
    const bool antialiased = type >= 2;
    const int edgeWidth = edged ? (edge < 0 ? 1 : edge) : 0;

    std::string file;
    int index = 0;
    const std::string name = face.empty() ? g_defaultFace : SjisToUtf8(face);
    if (!FindFontFile(name, &file, &index)) return -1;

    auto font = std::make_unique<FontRecord>();
    int style = TTF_STYLE_NORMAL;
    if (thickness >= kBoldFrom) style |= TTF_STYLE_BOLD;
    if (italic) style |= TTF_STYLE_ITALIC;
    if (!OpenFaces(file, index, size, style, edgeWidth, &font->own)) return -1;
    // The fallback face, when there is one other than the font's own; a
    // fallback that cannot be opened only leaves its characters out.
    std::string fallbackFile;
    int fallbackIndex = 0;
    if (!g_fallbackFace.empty() && FindFontFile(g_fallbackFace, &fallbackFile, &fallbackIndex) &&
        (fallbackFile != file || fallbackIndex != index))
        OpenFaces(fallbackFile, fallbackIndex, size, style, edgeWidth, &font->fallback);
    font->edge = edgeWidth;
    font->lineHeight = TTF_FontHeight(font->own.fill);
    font->glyphs = std::make_unique<GlyphCache>(font->own, font->fallback, edgeWidth, antialiased);
    g_fonts.push_back(std::move(font));
    return static_cast<KitFont>(g_fonts.size());
}

int DrawStringWithFont(float x, float y, std::string_view sjisText, KitColor color, KitFont font,
                       KitColor edgeColor, bool vertical) {
    const FontRecord* record = FindFont(font);
    if (!record) return -1;
    // All outlines first, so no outline covers a neighbouring character.
    if (record->own.outline) {
        Layout(sjisText, *record, vertical, [&](const Glyph& glyph, int penX, int penY) {
            QueueGlyph(*record, glyph.edge, x + penX, y + penY, edgeColor);
        });
    }
    Layout(sjisText, *record, vertical, [&](const Glyph& glyph, int penX, int penY) {
        QueueGlyph(*record, glyph.fill, x + penX, y + penY, color);
    });
    return 0;
}

int GetStringWidthWithFont(std::string_view sjisText, KitFont font) {
    const FontRecord* record = FindFont(font);
    if (!record) return -1;
    int widest = 0, line = 0;
    const char* p = sjisText.data();
    const char* end = p + sjisText.size();
    while (p < end) {
        const char32_t c = NextSjisChar(p, end);
        if (c == U'\n') {
            line = 0;
            continue;
        }
        line += record->glyphs->Get(c).advance;
        if (line > widest) widest = line;
    }
    return widest;
}

int DeleteFont(KitFont font) {
    if (!FindFont(font)) return -1;
    FlushSprites();
    g_fonts[font - 1].reset();
    return 0;
}
