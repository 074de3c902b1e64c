// One sprite picture file while it is being drawn: its canvas, the table of
// cells the game cuts from it (registered for the contact sheets) and the
// blend mode each cell is drawn with, which decides how its pixels are stored.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "generator.h"

// How the game draws a cell. Additive and subtractive cells are stored as
// light on black with full alpha, so they look the same whether the game
// draws them with or without the transparency flag.
enum class Blend { Alpha, Add, Sub };

struct SpriteCell {
    int x, y, w, h;
    std::string label;
    Blend blend;
};

class SpriteSheet {
public:
    SpriteSheet(std::string gamePath, int w, int h);

    Canvas& canvas() { return canvas_; }
    const std::vector<SpriteCell>& cells() const { return cells_; }

    // Records the cell and draws it: draw gets a canvas of the cell's size
    // (transparent) and its index within a strip (0 for a single cell).
    void cell(int x, int y, int w, int h, const std::string& label, Blend blend,
              const std::function<void(Canvas&)>& draw);
    // A strip of count cells of w x h, perRow to a row, starting at (x0, y0);
    // cell k is at (x0 + w (k mod perRow), y0 + h (k div perRow)).
    void strip(int x0, int y0, int w, int h, int perRow, int count, const std::string& label, Blend blend,
               const std::function<void(Canvas&, int k)>& draw);

    // Stores glow cells as light on black, registers the cells and writes the file.
    bool write(const GenContext& ctx);

private:
    std::string path_;
    Canvas canvas_;
    std::vector<SpriteCell> cells_;
};

// ---- Drawing helpers shared by the sprite files ----

constexpr double kPi = 3.14159265358979323846;

// Draws src rotated by angle (radians, clockwise on screen) and scaled about its
// centre, centred at (cx, cy) of dst, source-over with bilinear sampling.
void DrawRotated(Canvas& dst, const Canvas& src, double cx, double cy, double angle, double scale = 1.0);
// Mirror image left to right.
Canvas Mirrored(const Canvas& src);
// Multiplies every pixel's alpha by f.
void FadeCanvas(Canvas& c, double f);
// Light on black: rgb scaled by alpha, alpha full wherever there is light.
void ToLight(Canvas& c, int x, int y, int w, int h);

Rgba Lighter(Rgba c, double t);  // towards white
Rgba Darker(Rgba c, double t);   // towards a near-black that is not pure black

// A round bullet: coloured rim, pale core, soft dark edge for contrast.
void DrawOrb(Canvas& c, double cx, double cy, double r, Rgba colour);
// An elongated bullet pointing down (the direction of flight).
void DrawRice(Canvas& c, double cx, double cy, double rx, double ry, Rgba colour);
// A soft radial glow of the colour, white at the centre when hot is set.
void DrawGlow(Canvas& c, double cx, double cy, double r, Rgba colour, bool hot = true);
// An n-pointed star.
void DrawStar(Canvas& c, double cx, double cy, double rOuter, double rInner, int points, double angle, Rgba colour);
// A ring of the given radius and width with soft edges, added as light.
void DrawLightRing(Canvas& c, double cx, double cy, double r, double width, Rgba colour);

// The two absorbable bullet colours (support A and support B) and the other
// bullet colours, by the colour index k of a bullet family: 0 colour A (red),
// 1 colour B (blue), 2 green, 3 purple, 4 yellow, 5 white.
Rgba BulletColour(int k);
