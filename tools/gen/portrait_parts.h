// The parts of a portrait, drawn back to front by DrawPortrait: back hair,
// wings, body and costume, head, front hair and headwear.
#pragma once

#include "portrait.h"
#include "portrait_frame.h"
#include "portrait_ink.h"

struct PortraitCtx {
    const PortraitDesign& d;
    PortraitFrame f;
    Expression e;
    int w, h;

    double chinY() const { return 1.2 + 0.18 * d.age; }
    // Shoulders widen and the neck lengthens with age.
    double shoulders() const { return 0.78 + 0.16 * d.age; }
    double neckBase() const { return 1.55 + 0.25 * d.age; }
    double sh() const { return f.shade(); }
    // Pixel offsets of the cel shadow: towards the screen's lower right.
    double shadeDx(double units) const { return units * f.s; }
    double shadeDy(double units) const { return units * f.s; }
    Rgba skinShadow() const { return {240, 180, 172, 255}; }
    Rgba skinLine() const { return {150, 84, 78, 255}; }
    double lineW() const { return f.line(0.028); }
};

// The face's outline (model points, facing +x).
Pts FaceOutline(const PortraitCtx& p);

void DrawBackHair(Canvas& c, const PortraitCtx& p);
void DrawWings(Canvas& c, const PortraitCtx& p);
void DrawBody(Canvas& c, const PortraitCtx& p);
void DrawHead(Canvas& c, const PortraitCtx& p);  // face, ears, features, the fringe's shadow
void DrawFrontHair(Canvas& c, const PortraitCtx& p);
void DrawHeadwear(Canvas& c, const PortraitCtx& p, bool behindHair);
void DrawEyes(Canvas& c, const PortraitCtx& p);
void DrawBrows(Canvas& c, const PortraitCtx& p);  // over the fringe, as the brows show through it
void DrawMouth(Canvas& c, const PortraitCtx& p);
void DrawMarks(Canvas& c, const PortraitCtx& p);  // a sweat drop and such, over everything

// The fringe's locks as filled shapes (pixels), for the hair and its shadow on the face.
Contours FringeShapes(const PortraitCtx& p);
