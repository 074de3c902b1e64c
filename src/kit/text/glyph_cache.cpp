/*
 * Renders each character once with SDL_ttf, uploads it into an atlas page and remembers where it
 * went. Get picks the face, Render turns the surface into white pixels with the coverage in alpha,
 * and Place finds room by filling shelves from left to right and top to bottom, opening a new page
 * when the last one is full. The upload needs a current GL context, so characters must be first
 * asked for while there is one.
 */
#include "kit/text/glyph_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include "kit/draw/gl_api.h"

#include <algorithm>

namespace {
constexpr int kPageSize = 1024;
constexpr int kPadding = 1;  // transparent border, so bilinear sampling never picks up a neighbour
}  // namespace

GlyphCache::GlyphCache(GlyphFaces own, GlyphFaces fallback, int edge, bool antialiased)
    : own_(own), fallback_(fallback), edge_(edge), antialiased_(antialiased) {}

const Glyph& GlyphCache::Get(char32_t c) {
    const auto found = glyphs_.find(c);
    if (found != glyphs_.end()) return found->second;
    // The own face wins whenever it has the character, and also serves characters that neither
    // face has.
    const bool borrowed = fallback_.fill && !TTF_GlyphIsProvided32(own_.fill, c) && TTF_GlyphIsProvided32(fallback_.fill, c);
    const GlyphFaces& faces = borrowed ? fallback_ : own_;
    // A borrowed glyph sits on the font's own baseline.
    const int drop = borrowed ? TTF_FontAscent(own_.fill) - TTF_FontAscent(fallback_.fill) : 0;
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(faces.fill, c, &minX, &maxX, &minY, &maxY, &advance) == 0) glyph.advance = advance;
    // A glyph reaching left of the pen is rendered shifted right by that much.
    const int shift = minX < 0 ? -minX : 0;
    glyph.fill = Render(faces.fill, c, shift);
    // With ascents of 14 for the own face and 12 for the fallback, drop is 2 and the image moves
    // down 2 pixels.
    glyph.fill.offsetY += drop;
    if (own_.outline && faces.outline) {
        glyph.edge = Render(faces.outline, c, shift);
        // The outline image extends edge_ pixels further on each side: with shift 2 and edge_ 1
        // the fill starts at -2 and the outline at -3.
        glyph.edge.offsetX -= edge_;
        glyph.edge.offsetY += drop - edge_;
    }
    // Stored even when nothing was rendered, so a failed character is not tried again. References
    // into an unordered_map survive later insertions.
    return glyphs_.emplace(c, glyph).first->second;
}

GlyphImage GlyphCache::Render(TTF_Font* font, char32_t c, int shift) {
    GlyphImage image;
    const SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* surface = antialiased_ ? TTF_RenderGlyph32_Blended(font, c, white)
                                        : TTF_RenderGlyph32_Solid(font, c, white);
    if (!surface) return image;
    const int w = surface->w, h = surface->h;
    const SDL_PixelFormat* format = surface->format;
    // Colour stays white for the quad's colour to tint; only alpha is overwritten below.
    scratch_.assign(static_cast<size_t>(w) * h * 4, 255);
    bool anyPixel = false;
    SDL_LockSurface(surface);
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            Uint8 coverage = 0;
            if (format->BytesPerPixel == 1) {
                coverage = row[x] ? 255 : 0;  // index 0 is the transparent background
            } else if (format->BytesPerPixel == 4) {
                Uint32 pixel;
                SDL_memcpy(&pixel, row + x * 4, 4);
                coverage = static_cast<Uint8>((pixel & format->Amask) >> format->Ashift);
            }
            scratch_[(static_cast<size_t>(y) * w + x) * 4 + 3] = coverage;
            anyPixel = anyPixel || coverage != 0;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    if (!anyPixel || !Place(w, h, &image)) return GlyphImage{};
    image.offsetX = -shift;
    image.offsetY = 0;
    glBindTexture(GL_TEXTURE_2D, pages_[image.page]->Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, image.x, image.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return image;
}

bool GlyphCache::Place(int w, int h, GlyphImage* out) {
    const int needW = w + kPadding, needH = h + kPadding;
    if (needW + kPadding > kPageSize || needH + kPadding > kPageSize) return false;
    // At shelfX_ 1000 a glyph 30 wide needs 1000 + 31 + 1 = 1032 of 1024 pixels, so it starts the
    // next shelf.
    if (!pages_.empty() && shelfX_ + needW + kPadding > kPageSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + needH + kPadding > kPageSize) {
        // Uploads never write the padding, so the page must start out transparent.
        const std::vector<unsigned char> clear(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
        auto page = MakeGpuTexture(kPageSize, kPageSize, clear.data(), kPageSize);
        if (!page) return false;
        pages_.push_back(std::move(page));
        shelfX_ = 0;
        shelfY_ = 0;
        shelfHeight_ = 0;
    }
    out->page = static_cast<int>(pages_.size()) - 1;
    out->x = shelfX_ + kPadding;
    out->y = shelfY_ + kPadding;
    out->w = w;
    out->h = h;
    shelfX_ += needW;
    shelfHeight_ = std::max(shelfHeight_, needH);
    return true;
}
