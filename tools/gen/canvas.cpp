/*
 * Paints pictures into a memory buffer of straight-alpha RGBA pixels, and supplies the lettering,
 * seeded random numbers and noise that go with it. Most shapes work out how much of each pixel
 * they cover and pass that through cover to blend, while glow adds light instead. Text goes from
 * an SDL_ttf surface to a coverage mask, which is stamped through blend in the wanted colour. The
 * picture language and two scope flags are file-wide state that picks the face, and fonts are
 * cached by face and size. The language has to be set before an EnglishLettering scope opens,
 * because the scope reads it just once, on entry. Lettering faults do not stop the drawing: they
 * gather in a list until TakeLetteringProblems empties it.
 */
#include "canvas.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Rounds to nearest, halves away from zero, and then clamps: 127.5 gives 128 and 300 gives 255.
uint8_t ToByte(double v) {
    long r = std::lround(v);
    return static_cast<uint8_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
}

}  // namespace

// The factor is clamped to 0..1, so this can lower the opacity but not raise it. The colour
// channels stay as they are because alpha is not premultiplied.
Rgba WithAlpha(Rgba c, double f) { return {c.r, c.g, c.b, ToByte(c.a * Clamp01(f))}; }

// Alpha is mixed like the other channels and does not weight them, so a transparent end still
// lends its colour to the middle.
Rgba Mix(Rgba a, Rgba b, double t) {
    t = Clamp01(t);
    return {ToByte(a.r + (b.r - a.r) * t), ToByte(a.g + (b.g - a.g) * t), ToByte(a.b + (b.b - a.b) * t),
            ToByte(a.a + (b.a - a.a) * t)};
}

// Negative sizes give an empty canvas. px_ is sized from w_ and h_, so the class must declare
// those two before it.
Canvas::Canvas(int w, int h, Rgba fill) : w_(std::max(w, 0)), h_(std::max(h, 0)), px_(size_t(w_) * h_, fill) {}

// Reading outside the canvas gives transparent black, so callers need no bounds check.
Rgba Canvas::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
    return px_[size_t(y) * w_ + x];
}

void Canvas::set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[size_t(y) * w_ + x] = c;
}

// Source-over compositing; pixels outside the canvas are ignored.
void Canvas::blend(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || c.a == 0) return;
    Rgba& d = px_[size_t(y) * w_ + x];
    // A fully transparent pixel has no colour worth mixing, so the source replaces it whole.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    // Straight (non-premultiplied) alpha, in units of 255 * 255.
    const int sa = c.a, dw = d.a * (255 - sa);
    // The source alpha is at least 1 here, so oa is at least 255 and the division below cannot be
    // by zero. Half-opaque white (alpha 128) over opaque black: dw = 255 * 127 = 32385, oa =
    // 65025, each channel comes to 128 and alpha stays 255.
    const int oa = sa * 255 + dw;
    auto ch = [&](int s, int dc) { return uint8_t((s * sa * 255 + dc * dw + oa / 2) / oa); };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), uint8_t((oa + 127) / 255)};
}

// Additive light: the colour is scaled by its alpha and added, stopping at 255. A channel of 200
// at alpha 128 adds 100, so 180 becomes 255 rather than wrapping round. Alpha adds up too, which
// lets light show on a transparent canvas.
void Canvas::add(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || c.a == 0) return;
    Rgba& d = px_[size_t(y) * w_ + x];
    auto ch = [&](int dc, int s) { return uint8_t(std::min(255, dc + (s * c.a + 127) / 255)); };
    d = {ch(d.r, c.r), ch(d.g, c.g), ch(d.b, c.b), uint8_t(std::min(255, d.a + c.a))};
}

// Coverage is the part of the pixel a shape takes up, from 0 to 1; it scales the colour's own
// alpha, which gives the soft edges.
void Canvas::cover(int x, int y, Rgba c, double coverage) {
    if (coverage <= 0) return;
    blend(x, y, coverage >= 1 ? c : WithAlpha(c, coverage));
}

// Clipping the bounds first keeps the loops short for rectangles mostly off the canvas; a zero or
// negative size leaves them empty.
void Canvas::fillRect(int x, int y, int w, int h, Rgba c) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0), x1 = std::min(x + w, w_), y1 = std::min(y + h, h_);
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) blend(i, j, c);
}

// The frame lies wholly inside the rectangle.
void Canvas::strokeRect(int x, int y, int w, int h, int width, Rgba c) {
    if (w <= 0 || h <= 0 || width <= 0) return;
    // Opposite strips would meet or overlap here, so the whole rectangle is filled: a 10 by 6
    // frame of width 3 is solid.
    if (width * 2 >= w || width * 2 >= h) {
        fillRect(x, y, w, h, c);
        return;
    }
    fillRect(x, y, w, width, c);
    fillRect(x, y + h - width, w, width, c);
    // The side strips leave out the rows of the top and bottom ones, so no corner is blended
    // twice; a translucent colour would show darker corners otherwise.
    fillRect(x, y + width, width, h - 2 * width, c);
    fillRect(x + w - width, y + width, width, h - 2 * width, c);
}

// Coverage falls from 1 to 0 across one pixel at the rim. With r = 5, a pixel centre 4.5 away is
// full, 5 away is half and 5.5 away is empty; the extra pixel around the box leaves room for that
// ramp.
void Canvas::fillCircle(double cx, double cy, double r, Rgba c) {
    int x0 = int(std::floor(cx - r - 1)), x1 = int(std::ceil(cx + r + 1));
    int y0 = int(std::floor(cy - r - 1)), y1 = int(std::ceil(cy + r + 1));
    for (int j = std::max(y0, 0); j <= std::min(y1, h_ - 1); ++j)
        for (int i = std::max(x0, 0); i <= std::min(x1, w_ - 1); ++i) {
            double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy);
            cover(i, j, c, Clamp01(r - d + 0.5));
        }
}

// The ring is centred on r, half its width on either side. With r = 10 and width 2, a distance of
// 10 is full, 11 is half and 11.5 is empty.
void Canvas::strokeCircle(double cx, double cy, double r, double width, Rgba c) {
    double reach = r + width / 2 + 1;
    int x0 = int(std::floor(cx - reach)), x1 = int(std::ceil(cx + reach));
    int y0 = int(std::floor(cy - reach)), y1 = int(std::ceil(cy + reach));
    for (int j = std::max(y0, 0); j <= std::min(y1, h_ - 1); ++j)
        for (int i = std::max(x0, 0); i <= std::min(x1, w_ - 1); ++i) {
            double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy);
            cover(i, j, c, Clamp01(width / 2 - std::fabs(d - r) + 0.5));
        }
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, double angle, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    // The longer radius bounds the ellipse at any angle, so the box need not be worked out from
    // the rotation.
    double reach = std::max(rx, ry) + 1;
    double ca = std::cos(angle), sa = std::sin(angle);
    int x0 = int(std::floor(cx - reach)), x1 = int(std::ceil(cx + reach));
    int y0 = int(std::floor(cy - reach)), y1 = int(std::ceil(cy + reach));
    for (int j = std::max(y0, 0); j <= std::min(y1, h_ - 1); ++j)
        for (int i = std::max(x0, 0); i <= std::min(x1, w_ - 1); ++i) {
            double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
            // Turns the offset into the ellipse's own axes, u along rx and v along ry. Since y
            // grows downwards, a positive angle turns the shape clockwise on the screen.
            double u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
            double q = std::sqrt((u / rx) * (u / rx) + (v / ry) * (v / ry));
            // At the very centre q is 0 and the gradient below would divide by it.
            if (q < 1e-9) {
                cover(i, j, c, 1);
                continue;
            }
            // First-order distance to the rim, good enough for a one-pixel soft edge.
            double g = std::sqrt((u / (rx * rx)) * (u / (rx * rx)) + (v / (ry * ry)) * (v / (ry * ry))) / q;
            // q is 1 on the rim, and dividing q - 1 by its gradient turns it into pixels. With
            // both radii 10 and an offset of 9, q = 0.9 and g = 0.1, so sd = -1: one pixel inside.
            double sd = (q - 1) / g;
            cover(i, j, c, Clamp01(0.5 - sd));
        }
}

// The light fades with the square of the nearness to the centre: halfway out f is 0.5 and a
// quarter of the alpha is left. It goes through add, so overlapping glows brighten each other.
void Canvas::glow(double cx, double cy, double r, Rgba c) {
    if (r <= 0) return;
    int x0 = int(std::floor(cx - r)), x1 = int(std::ceil(cx + r));
    int y0 = int(std::floor(cy - r)), y1 = int(std::ceil(cy + r));
    for (int j = std::max(y0, 0); j <= std::min(y1, h_ - 1); ++j)
        for (int i = std::max(x0, 0); i <= std::min(x1, w_ - 1); ++i) {
            double f = 1 - std::hypot(i + 0.5 - cx, j + 0.5 - cy) / r;
            if (f > 0) add(i, j, WithAlpha(c, f * f));
        }
}

void Canvas::line(double x0, double y0, double x1, double y1, double width, Rgba c) {
    double hw = width / 2;
    int bx0 = int(std::floor(std::min(x0, x1) - hw - 1)), bx1 = int(std::ceil(std::max(x0, x1) + hw + 1));
    int by0 = int(std::floor(std::min(y0, y1) - hw - 1)), by1 = int(std::ceil(std::max(y0, y1) + hw + 1));
    double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int j = std::max(by0, 0); j <= std::min(by1, h_ - 1); ++j)
        for (int i = std::max(bx0, 0); i <= std::min(bx1, w_ - 1); ++i) {
            double px = i + 0.5 - x0, py = j + 0.5 - y0;
            // The nearest point of the segment, as a fraction of its length. The clamp gives the
            // line round ends, and a line of no length becomes a dot instead of dividing by zero.
            double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
            double d = std::hypot(px - t * dx, py - t * dy);
            cover(i, j, c, Clamp01(hw - d + 0.5));
        }
}

// Even-odd scanline fill: the outline closes from the last point to the first, its direction does
// not matter, and areas it encloses twice stay empty. Coverage is exact across a row and sampled
// on four lines down it.
void Canvas::fillPolygon(const std::vector<std::pair<double, double>>& pts, Rgba c) {
    if (pts.size() < 3) return;
    double minY = pts[0].second, maxY = pts[0].second;
    for (auto& p : pts) minY = std::min(minY, p.second), maxY = std::max(maxY, p.second);
    int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(h_ - 1, int(std::ceil(maxY)));
    constexpr int kSub = 4;  // sub-scanlines per pixel row for the vertical anti-aliasing
    std::vector<double> acc(size_t(w_) + 1);
    std::vector<double> xs;
    for (int j = y0; j <= y1; ++j) {
        // The row's coverage is summed here and painted once at the end; blending each
        // sub-scanline on its own would compound a translucent colour.
        std::fill(acc.begin(), acc.end(), 0.0);
        for (int s = 0; s < kSub; ++s) {
            double sy = j + (s + 0.5) / kSub;
            xs.clear();
            for (size_t k = 0; k < pts.size(); ++k) {
                auto a = pts[k], b = pts[(k + 1) % pts.size()];
                // One end counts as on the line and the other does not, so a vertex shared by two
                // edges is not counted twice and the crossings come in pairs. Horizontal edges
                // fail the test, which also rules out a zero divisor.
                if ((a.second <= sy) != (b.second <= sy))
                    xs.push_back(a.first + (sy - a.second) * (b.first - a.first) / (b.second - a.second));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                // Clamping moves the part of a span beyond the canvas onto its border; a span
                // wholly outside shrinks to nothing and is skipped.
                double xa = std::clamp(xs[k], 0.0, double(w_)), xb = std::clamp(xs[k + 1], 0.0, double(w_));
                if (xb <= xa) continue;
                int ia = int(xa), ib = int(xb);
                if (ia == ib) {
                    acc[ia] += (xb - xa) / kSub;
                    continue;
                }
                // A span from 2.25 to 4.5 gives pixel 2 a share of 0.75, pixel 3 a full one and
                // pixel 4 a half, each divided by kSub.
                acc[ia] += (ia + 1 - xa) / kSub;
                for (int i = ia + 1; i < ib; ++i) acc[i] += 1.0 / kSub;
                // ib equals w_ when the span reaches the right border, and there is no pixel there
                // to paint.
                if (ib < w_) acc[ib] += (xb - ib) / kSub;
            }
        }
        for (int i = 0; i < w_; ++i)
            if (acc[i] > 0) cover(i, j, c, Clamp01(acc[i]));
    }
}

void Canvas::gradientRect(int x, int y, int w, int h, Rgba top, Rgba bottom) {
    for (int j = 0; j < h; ++j) {
        // Dividing by h - 1 makes the first row exactly top and the last exactly bottom; a single
        // row takes top, avoiding 0 / 0.
        Rgba c = Mix(top, bottom, h > 1 ? double(j) / (h - 1) : 0.0);
        fillRect(x, y + j, w, 1, c);
    }
}

void Canvas::fillRoundRect(int x, int y, int w, int h, double radius, Rgba c) {
    double cx = x + w / 2.0, cy = y + h / 2.0, hx = w / 2.0, hy = h / 2.0;
    // Capping the radius at half the shorter side turns larger values into a pill shape.
    radius = std::min({radius, hx, hy});
    for (int j = std::max(y, 0); j < std::min(y + h, h_); ++j)
        for (int i = std::max(x, 0); i < std::min(x + w, w_); ++i) {
            double qx = std::fabs(i + 0.5 - cx) - (hx - radius), qy = std::fabs(j + 0.5 - cy) - (hy - radius);
            // Signed distance to the outline, negative inside. For a 20 by 20 box with radius 5,
            // the corner pixel has qx = qy = 4.5 and lies 1.36 outside, so it stays empty; the
            // middle pixel of a side is at -0.5 and gets full coverage, so straight sides stay
            // sharp.
            double sd = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
            cover(i, j, c, Clamp01(0.5 - sd));
        }
}

// Composites the source over this canvas, so its transparent pixels leave what is below; parts
// beyond the border are dropped.
void Canvas::blit(const Canvas& src, int dx, int dy) {
    for (int j = 0; j < src.h_; ++j)
        for (int i = 0; i < src.w_; ++i) blend(dx + i, dy + j, src.px_[size_t(j) * src.w_ + i]);
}

// Replaces pixels outright, alpha included: transparent source pixels erase what was there.
void Canvas::copyFrom(const Canvas& src, int dx, int dy) {
    for (int j = 0; j < src.h_; ++j)
        for (int i = 0; i < src.w_; ++i) set(dx + i, dy + j, src.px_[size_t(j) * src.w_ + i]);
}

// ---- Text ----

namespace {

GameLanguage g_pictureLanguage = kLanguageJapanese;
bool g_latin = false;  // inside an EnglishLettering scope of an English picture
bool g_proportional = false;  // inside a ProportionalKana scope
// Made on first use and left on the heap, so it outlasts every static destructor.
std::vector<std::string>& Problems() {
    static std::vector<std::string>& problems = *new std::vector<std::string>;
    return problems;
}

// The file of a face as fontconfig names it, only when the match is of the
// wanted family; else the file the face's Debian package installs. Only these
// faces give the same pictures everywhere: never another face in their place.
std::string FaceFile(const char* name, const char* family, const char* packaged) {
    std::string found;
    if (FcInit()) {
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(name));
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        // Fontconfig answers with the closest face it has even when the wanted one is not
        // installed, hence the family check below.
        FcPattern* match = FcFontMatch(nullptr, pat, &res);
        FcChar8* file = nullptr;
        FcChar8* matched = nullptr;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(matched)).find(family) != std::string::npos)
            found = reinterpret_cast<char*>(file);
        // file and matched point into this pattern, so the path has to be copied into found before
        // it is destroyed.
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pat);
    }
    // The packaged path is not checked here; if it does not exist, FontOfSize reports the failed
    // opening.
    return found.empty() ? packaged : found;
}

// IPAGothic (or its proportional cut), or for English words Lato's bold face,
// which reads at the small sizes labels are drawn at.
std::string FontPath() {
    // All three faces are looked up once, on the first call, whichever one that call wants.
    static const std::string japanese =
        FaceFile("IPAGothic", "IPA", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf");
    static const std::string proportional =
        FaceFile("IPAPGothic", "IPAPGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf");
    static const std::string latin = FaceFile("Lato:style=Bold", "Lato", "/usr/share/fonts/truetype/lato/Lato-Bold.ttf");
    // English lettering wins when both scopes are open; the cache key in FontOfSize must keep the
    // same precedence.
    return g_latin ? latin : g_proportional ? proportional : japanese;
}

// Gives the current face at a size, or null when it cannot be opened. The failure is cached as
// well, so its message appears once per face and size, and callers have to cope with null.
TTF_Font* FontOfSize(int sizeAsked) {
    // Kept open for the whole run and never destroyed, so the fonts stay
    // reachable to the end (a destroyed map would leave them leaked).
    static std::map<int, TTF_Font*>& fonts = *new std::map<int, TTF_Font*>;
    const int size = sizeAsked < 4 ? 4 : sizeAsked;
    // The offsets keep the faces apart in one map: size 20 is key 20 in IPAGothic, 100020 in Latin
    // and 200020 in the proportional cut.
    const int key = size + (g_latin ? 100000 : g_proportional ? 200000 : 0);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::fprintf(stderr, "orrandel-gen: TTF_Init failed: %s\n", TTF_GetError());
        return fonts[key] = nullptr;
    }
    TTF_Font* f = TTF_OpenFont(FontPath().c_str(), size);
    if (!f) std::fprintf(stderr, "orrandel-gen: cannot open %s: %s\n", FontPath().c_str(), TTF_GetError());
    return fonts[key] = f;
}

// Coverage mask of rendered text (one byte per pixel).
struct Mask {
    // A zero width means nothing was rendered, which DrawText tests for; otherwise a holds w * h
    // bytes, row by row.
    int w = 0, h = 0;
    std::vector<uint8_t> a;
};

// Cuts a string into characters by the length each lead byte announces. A byte that cannot lead
// counts as a character of its own, so the loop still moves on, and a sequence cut off at the end
// comes out short.
std::vector<std::string> SplitUtf8(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = s[i];
        size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// English lettering must be all in its face.
void CheckGlyphs(TTF_Font* f, const std::string& utf8) {
    if (g_pictureLanguage != kLanguageEnglish) return;
    for (const std::string& ch : SplitUtf8(utf8)) {
        const unsigned char b = ch[0];
        // The lead byte gives its payload bits and each following byte six more: "é" is C3 A9, so
        // 3 shifted by six, plus 0x29, makes 0xE9.
        char32_t c = ch.size() == 1 ? b : ch.size() == 2 ? (b & 0x1F) : ch.size() == 3 ? (b & 0x0F) : (b & 0x07);
        for (size_t k = 1; k < ch.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(ch[k]) & 0x3F);
        if (g_latin && c != U' ' && !TTF_GlyphIsProvided32(f, c))
            Problems().push_back("'" + ch + "' in \"" + utf8 + "\" is not in the English face");
        // Kana and kanji lie above this bound (あ is U+3042), so they are caught when drawn in an
        // English picture outside an EnglishLettering scope.
        if (!g_latin && c >= 0x3000)
            Problems().push_back("\"" + utf8 + "\" is Japanese in an English picture");
    }
}

// Renders in white and keeps only the alpha, so one mask serves for the letters and their edge in
// any colour. A missing font, empty text or a failed SDL call gives an empty mask.
Mask RenderMask(const std::string& utf8, int pixelSize) {
    Mask m;
    TTF_Font* f = FontOfSize(pixelSize);
    if (!f || utf8.empty()) return m;
    CheckGlyphs(f, utf8);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return m;
    // The fixed format puts alpha in the top eight bits, where the loop below reads it.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!conv) return m;
    m.w = conv->w;
    m.h = conv->h;
    m.a.resize(size_t(m.w) * m.h);
    SDL_LockSurface(conv);
    for (int y = 0; y < m.h; ++y) {
        // Rows may be padded, so each one is found by the pitch in bytes rather than by the width.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
        for (int x = 0; x < m.w; ++x) m.a[size_t(y) * m.w + x] = uint8_t(row[x] >> 24);
    }
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return m;
}

// Mask coverage multiplies the colour's alpha: 128 in the mask with alpha 128 stamps at 64.
void StampMask(Canvas& c, const Mask& m, int x, int y, Rgba color) {
    for (int j = 0; j < m.h; ++j)
        for (int i = 0; i < m.w; ++i) {
            uint8_t a = m.a[size_t(j) * m.w + i];
            if (a) c.blend(x + i, y + j, {color.r, color.g, color.b, uint8_t((a * color.a + 127) / 255)});
        }
}


}  // namespace

// x and y are the top left of the text itself; the edge reaches edgeWidth pixels beyond it on each
// side and is not part of the returned width. Returns 0 when nothing could be rendered.
int DrawText(Canvas& c, const std::string& utf8, int x, int y, int pixelSize, Rgba color, Rgba edge, int edgeWidth) {
    Mask m = RenderMask(utf8, pixelSize);
    if (m.w == 0) return 0;
    if (edgeWidth > 0 && edge.a > 0) {
        // Edge = the glyph mask dilated by a disc of edgeWidth pixels.
        Mask e;
        e.w = m.w + 2 * edgeWidth;
        e.h = m.h + 2 * edgeWidth;
        e.a.assign(size_t(e.w) * e.h, 0);
        for (int j = 0; j < m.h; ++j)
            for (int i = 0; i < m.w; ++i) {
                uint8_t a = m.a[size_t(j) * m.w + i];
                if (!a) continue;
                for (int oy = -edgeWidth; oy <= edgeWidth; ++oy)
                    for (int ox = -edgeWidth; ox <= edgeWidth; ++ox) {
                        // The added edgeWidth rounds the disc out. At width 1 the diagonal
                        // neighbours count (2 against 2); at width 2 the offset (2, 1) is in with
                        // 5 against 6, and (2, 2) is out with 8.
                        if (ox * ox + oy * oy > edgeWidth * edgeWidth + edgeWidth) continue;
                        uint8_t& d = e.a[size_t(j + oy + edgeWidth) * e.w + (i + ox + edgeWidth)];
                        // Taking the maximum instead of a sum keeps the outer rim as soft as the
                        // glyph's own.
                        d = std::max(d, a);
                    }
            }
        StampMask(c, e, x - edgeWidth, y - edgeWidth, edge);
    }
    // The letters go on after the edge, which also fills the area beneath them.
    StampMask(c, m, x, y, color);
    return m.w;
}

void SetPictureLanguage(GameLanguage language) { g_pictureLanguage = language; }
// In a Japanese picture this scope leaves the Latin face off, so shared drawing code can open it
// for either language. The former value is kept and put back, so scopes nest.
EnglishLettering::EnglishLettering() : was_(g_latin) { g_latin = g_pictureLanguage == kLanguageEnglish; }
EnglishLettering::~EnglishLettering() { g_latin = was_; }
ProportionalKana::ProportionalKana() : was_(g_proportional) { g_proportional = true; }
ProportionalKana::~ProportionalKana() { g_proportional = was_; }
GameLanguage PictureLanguage() { return g_pictureLanguage; }
// Hands over the list and leaves it empty, so each problem is given out once.
std::vector<std::string> TakeLetteringProblems() {
    std::vector<std::string> problems;
    problems.swap(Problems());
    return problems;
}

// Tries the current face by opening it at one size, which also puts that font in the cache.
bool TextAvailable() { return FontOfSize(20) != nullptr; }

int TextWidth(const std::string& utf8, int pixelSize) {
    TTF_Font* f = FontOfSize(pixelSize);
    int w = 0, h = 0;
    if (!f || utf8.empty() || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextHeight(int pixelSize) {
    TTF_Font* f = FontOfSize(pixelSize);
    return f ? TTF_FontHeight(f) : pixelSize;
}

// Shrinks a pixel at a time until the text and a margin on both sides fit. It stops at 6 even if
// that is still too wide, and a maximum below 6 comes back unchanged.
int FitTextSize(const std::string& utf8, int w, int h, int maxPixelSize, int margin) {
    int size = maxPixelSize;
    while (size > 6 && (TextWidth(utf8, size) + 2 * margin > w || size + 2 * margin > h)) --size;
    return size;
}

void PlaceText(const std::string& utf8, int x, int y, int w, int h, int pixelSize, Align align, int margin, int& tx,
               int& ty) {
    int tw = TextWidth(utf8, pixelSize);
    tx = align == Align::Left ? x + margin : align == Align::Right ? x + w - tw - margin : x + (w - tw) / 2;
    // Centre the font's em box (not its full line height) so capitals and kana sit in the middle.
    TTF_Font* f = FontOfSize(pixelSize);
    int ascent = f ? TTF_FontAscent(f) : pixelSize;
    // Puts the baseline 88 % of the size below the top of the centred em box. With h = 40, size 20
    // and ascent 18, the box starts at y + 10 and ty is y + 9, so the baseline falls at y + 27.
    ty = y + (h - pixelSize) / 2 - (ascent - pixelSize * 88 / 100);
}

int DrawTextIn(Canvas& c, const std::string& utf8, int x, int y, int w, int h, int maxPixelSize, Rgba color,
               Align align, Rgba edge, int edgeWidth) {
    int size = FitTextSize(utf8, w, h, maxPixelSize, edgeWidth);
    // Reports English text that had to shrink below two thirds of the size its height allows: with
    // 30 asked for in a tall enough box, 20 passes and 19 is noted. It is drawn all the same.
    if (g_latin && 3 * size < 2 * std::min(maxPixelSize, h - 2 * edgeWidth))
        Problems().push_back("\"" + utf8 + "\" is too wide for its " + std::to_string(w) + "-pixel space at " +
                             std::to_string(maxPixelSize) + " pixels (it would shrink to " + std::to_string(size) + ")");
    int tx, ty;
    PlaceText(utf8, x, y, w, h, size, align, edgeWidth, tx, ty);
    DrawText(c, utf8, tx, ty, size, color, edge, edgeWidth);
    return size;
}

void DrawTextVertical(Canvas& c, const std::string& utf8, int x, int y, int w, int h, int maxPixelSize, Rgba color,
                      Rgba edge, int edgeWidth) {
    if (g_latin) {
        // Latin letters are not stacked: the line runs down the column, turned
        // a quarter clockwise, as on a book's spine.
        Canvas line(h, w);
        // Width and height are swapped, as the line is laid out flat first; three quarters of the
        // column's width caps its size.
        DrawTextIn(line, utf8, 0, 0, h, w, std::min(maxPixelSize, w * 3 / 4), color, Align::Center, edge, edgeWidth);
        for (int j = 0; j < w; ++j)
            for (int i = 0; i < h; ++i) {
                const Rgba p = line.get(i, j);
                // The flat line's top row lands in the rightmost column and its left end at the
                // top: in a column 20 wide, row 0 goes to x + 19 and row 19 to x.
                if (p.a) c.blend(x + w - 1 - j, y + i, p);
            }
        return;
    }
    std::vector<std::string> chars = SplitUtf8(utf8);
    // Also keeps the division by n below from being by zero.
    if (chars.empty()) return;
    for (auto& ch : chars)
        if (ch == "ー") ch = "｜";  // the long-vowel mark turns upright in vertical writing
    int n = int(chars.size());
    // The characters share the height equally: 5 of them in 100 pixels with an edge of 2 get 96 /
    // 5 = 19 each if the width allows, and the stack of 95 starts 2 pixels down.
    int size = std::min(maxPixelSize, std::min(w - 2 * edgeWidth, (h - 2 * edgeWidth) / n));
    if (size < 4) size = 4;
    int top = y + (h - n * size) / 2;
    // DrawTextIn fits the edge inside each cell as well, so a cell of 19 with an edge of 2 holds a
    // glyph of at most 15.
    for (int k = 0; k < n; ++k) DrawTextIn(c, chars[k], x, top + k * size, w, size, size, color, Align::Center, edge, edgeWidth);
}

// ---- Randomness ----

uint64_t Rng::next() {
    // SplitMix64: the state moves on by a fixed odd step and the rest only scrambles a copy, so a
    // seed fixes the whole sequence. The unsigned arithmetic is meant to wrap.
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits, as many as a double holds exactly, scaled to 0 up to but not including 1.
double Rng::unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::range(double a, double b) { return a + (b - a) * unit(); }
// Gives 0 to n - 1. With n of 0 or less it returns 0 without drawing, so the sequence does not
// move on.
int Rng::below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }

namespace {

// Hashes a grid point and seed to a value from 0 to 1, both included. It keeps no state, so the
// order in which points are asked for does not matter.
double Lattice(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

}  // namespace

double ValueNoise(double x, double y, uint32_t seed) {
    // Floor rather than truncation keeps the cells even across zero: x = -0.25 lies in cell -1 at
    // 0.75.
    double fx = std::floor(x), fy = std::floor(y);
    int32_t ix = int32_t(fx), iy = int32_t(fy);
    double tx = x - fx, ty = y - fy;
    // Smoothstep flattens the slope at both ends of a cell, so neighbouring cells join without a
    // crease; 0.25 becomes about 0.156.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

// Each octave doubles the frequency and halves the weight, with a seed of its own so the layers
// differ. Dividing by the total weight (1.75 for three octaves) keeps the result within 0 to 1; no
// octaves give 0.
double FractalNoise(double x, double y, int octaves, uint32_t seed) {
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += ValueNoise(x, y, seed + uint32_t(o) * 1013u) * amp;
        norm += amp;
        amp *= 0.5;
        x *= 2;
        y *= 2;
    }
    return norm > 0 ? sum / norm : 0;
}
