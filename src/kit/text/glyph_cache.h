// Glyphs of one font rendered on first use into atlas textures, so drawing
// text every frame allocates nothing once its characters have been seen.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "kit/draw/gpu_texture.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

struct GlyphImage {
    int page = -1;  // -1: nothing to draw (a space)
    int x = 0, y = 0, w = 0, h = 0;  // rectangle in the page
    int offsetX = 0, offsetY = 0;    // from the pen position at the top of the line
};

struct Glyph {
    GlyphImage fill;
    GlyphImage edge;  // the outline, drawn first in the edge colour
    int advance = 0;
};

// A face at one size: its glyphs, and their outline (null: no edge).
struct GlyphFaces {
    TTF_Font* fill = nullptr;
    TTF_Font* outline = nullptr;
};

class GlyphCache {
public:
    // The characters the font's own faces lack come from the fallback faces
    // when those have them (fallback.fill may be null: none). antialiased:
    // smooth coverage, else on/off pixels.
    GlyphCache(GlyphFaces own, GlyphFaces fallback, int edge, bool antialiased);

    const Glyph& Get(char32_t c);  // renders the glyph the first time it is asked for
    const GpuTexture& Page(int page) const { return *pages_[page]; }

private:
    GlyphImage Render(TTF_Font* font, char32_t c, int shift);
    bool Place(int w, int h, GlyphImage* out);

    GlyphFaces own_, fallback_;
    int edge_;
    bool antialiased_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<std::shared_ptr<GpuTexture>> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;  // packing position in the last page
    std::vector<unsigned char> scratch_;
};
