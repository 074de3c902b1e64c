// An 8-bit RGBA picture with the few drawing operations the generator needs.
// Everything is deterministic: the same calls give the same bytes on every run.
#pragma once

#include "app/language.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "contact_sheet.h"
#include "picture_encode.h"

struct Rgba {
    uint8_t r, g, b, a;
};

inline bool operator==(Rgba x, Rgba y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }

// Same colour with its alpha scaled by f (0..1).
Rgba WithAlpha(Rgba c, double f);
// Linear mix of two colours, t = 0 gives a, t = 1 gives b.
Rgba Mix(Rgba a, Rgba b, double t);

class Canvas {
public:
    Canvas(int w, int h, Rgba fill = {0, 0, 0, 0});

    int width() const { return w_; }
    int height() const { return h_; }

    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    Rgba get(int x, int y) const;
    void set(int x, int y, Rgba c);
    void blend(int x, int y, Rgba c);  // source-over
    void add(int x, int y, Rgba c);    // additive, for glows (rgb scaled by alpha)

    void fillRect(int x, int y, int w, int h, Rgba c);
    void strokeRect(int x, int y, int w, int h, int width, Rgba c);  // inside the rectangle
    void fillCircle(double cx, double cy, double r, Rgba c);         // anti-aliased edge
    void strokeCircle(double cx, double cy, double r, double width, Rgba c);
    void fillEllipse(double cx, double cy, double rx, double ry, double angle, Rgba c);
    void glow(double cx, double cy, double r, Rgba c);  // radial falloff, additive
    void line(double x0, double y0, double x1, double y1, double width, Rgba c);
    void fillPolygon(const std::vector<std::pair<double, double>>& pts, Rgba c);  // even-odd, anti-aliased
    void gradientRect(int x, int y, int w, int h, Rgba top, Rgba bottom);
    void fillRoundRect(int x, int y, int w, int h, double radius, Rgba c);

    void blit(const Canvas& src, int dx, int dy);      // source-over
    void copyFrom(const Canvas& src, int dx, int dy);  // replace

    const std::vector<Rgba>& pixels() const { return px_; }
    std::vector<Rgba>& pixels() { return px_; }

private:
    void cover(int x, int y, Rgba c, double coverage);

    int w_, h_;
    std::vector<Rgba> px_;
};

// ---- Text (IPAGothic, or Lato for English pictures, through SDL2_ttf) ----

// The language of the pictures being drawn; WritePicture puts an English
// picture under "en\". Every picture is lettered in IPAGothic, so what the
// two editions share (digits, name glyphs, the Latin labels) looks the same
// in both, but the English words of an English picture, drawn inside an
// EnglishLettering scope, are in Lato Bold. While the pictures are English,
// Japanese text outside such a scope, a character Lato lacks inside one, and
// English squeezed to under two thirds of its size to fit its space are noted
// as problems; the picture step fails when there are any.
void SetPictureLanguage(GameLanguage language);
GameLanguage PictureLanguage();
class EnglishLettering {
public:
    EnglishLettering();  // only while the pictures are English
    ~EnglishLettering();
    EnglishLettering(const EnglishLettering&) = delete;
    EnglishLettering& operator=(const EnglishLettering&) = delete;

private:
    bool was_;
};
// Japanese words drawn inside a ProportionalKana scope are in IPAPGothic, the
// proportional cut of the same face: names fit narrow plates at a readable
// size without a gap beside every small kana.
class ProportionalKana {
public:
    ProportionalKana();
    ~ProportionalKana();
    ProportionalKana(const ProportionalKana&) = delete;
    ProportionalKana& operator=(const ProportionalKana&) = delete;

private:
    bool was_;
};
// The problems noted so far (and forgets them).
std::vector<std::string> TakeLetteringProblems();

// Draws UTF-8 text with its top-left at (x, y); pixelSize is the font's pixel
// height. An edge of edgeWidth pixels in the edge colour is drawn around the
// glyphs when edgeWidth > 0. Returns the width drawn (without the edge).
int DrawText(Canvas& c, const std::string& utf8, int x, int y, int pixelSize, Rgba color, Rgba edge = {0, 0, 0, 0},
             int edgeWidth = 0);
int TextWidth(const std::string& utf8, int pixelSize);
// False (after printing why) when the IPAGothic face cannot be opened; without
// it every label would silently come out empty.
bool TextAvailable();
// Height of a line at this size (ascent + descent).
int TextHeight(int pixelSize);

enum class Align { Left, Center, Right };
// Draws text inside the rectangle: centred vertically, aligned horizontally,
// shrunk until it fits (starting from maxPixelSize). Returns the size used.
int DrawTextIn(Canvas& c, const std::string& utf8, int x, int y, int w, int h, int maxPixelSize, Rgba color,
               Align align = Align::Center, Rgba edge = {0, 0, 0, 0}, int edgeWidth = 0);
// The largest size up to maxPixelSize whose text, with margin pixels on every
// side, fits w x h; and where DrawTextIn puts the text's top-left at that size.
int FitTextSize(const std::string& utf8, int w, int h, int maxPixelSize, int margin);
void PlaceText(const std::string& utf8, int x, int y, int w, int h, int pixelSize, Align align, int margin, int& tx,
               int& ty);
// Text drawn top to bottom, one character per line, centred in the column.
void DrawTextVertical(Canvas& c, const std::string& utf8, int x, int y, int w, int h, int maxPixelSize, Rgba color,
                      Rgba edge = {0, 0, 0, 0}, int edgeWidth = 0);

// ---- Deterministic randomness ----

// splitmix64; the same seed gives the same sequence on every platform.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t next();
    double unit();                  // [0, 1)
    double range(double a, double b);  // [a, b)
    int below(int n);               // [0, n)

private:
    uint64_t s_;
};

// Smooth value noise in [0, 1] on a unit lattice, and its fractal sum.
double ValueNoise(double x, double y, uint32_t seed);
double FractalNoise(double x, double y, int octaves, uint32_t seed);
