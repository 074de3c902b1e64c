// Inked, cel-shaded parts of a portrait. A part keeps its colours and its line
// work apart: every shape added covers the lines of the shapes under it and
// draws its own outline, so overlapping locks and folds read as layers; the
// shading goes on the colours only, and the lines are laid over at the end.
#pragma once

#include "canvas_shape.h"

// Puts the shadow tone on the parts of the layer that face away from the light:
// a pixel is in shadow where the layer is not covered (dx, dy) pixels further
// towards the screen's lower right. Only inside the layer's own pixels.
void ShadeAway(Canvas& layer, double dx, double dy, Rgba shadow);
// The opposite edge: light on the parts facing the light (upper left), width
// (dx, dy) pixels.
void LightToward(Canvas& layer, double dx, double dy, Rgba light);

class InkLayer {
public:
    InkLayer(int w, int h) : colour(w, h), lines(w, h) {}

    // A filled shape with its outline. With a shadow (alpha > 0) the shape is
    // shaded on its own before it joins the part (one lock, one fold). An open
    // outline leaves out the edge from the last point back to the first (a
    // lock's root, hidden in the hair it grows from).
    void shape(const Contours& outline, const Paint& fill, Rgba line, double lineWidth, Rgba shadow = {0, 0, 0, 0},
               double shadeDx = 0, double shadeDy = 0, bool openOutline = false);
    void shape(const Pts& outline, const Paint& fill, Rgba line, double lineWidth, Rgba shadow = {0, 0, 0, 0},
               double shadeDx = 0, double shadeDy = 0, bool openOutline = false) {
        shape(Contours{outline}, fill, line, lineWidth, shadow, shadeDx, shadeDy, openOutline);
    }
    // A line inside the part (a fold, a strand), laid with the other lines.
    void detail(const Pts& line, const WidthFn& width, Rgba colour);
    // Colour painted only where the part already is (shading, patterns).
    void paintAtop(const Contours& shape, const Paint& paint);
    void paintAtop(const Pts& shape, const Paint& paint) { paintAtop(Contours{shape}, paint); }

    void drawOnto(Canvas& dst) const {
        dst.blit(colour, 0, 0);
        dst.blit(lines, 0, 0);
    }

    Canvas colour, lines;
};
