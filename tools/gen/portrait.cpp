/*
 * Paints a bust back to front, each part over the ones drawn before. DrawPortrait bundles design,
 * pose and canvas size into one context for the part functions, then either draws straight onto
 * the caller's canvas or, for a shadowOnly design, goes through Silhouette.
 */
#include "portrait.h"

#include "portrait_parts.h"

namespace {

void DrawAll(Canvas& c, const PortraitCtx& p) {
    DrawWings(c, p);
    DrawBackHair(c, p);
    DrawBody(c, p);
    // The headwear takes two passes: this one before the head, which can then cover it, and one
    // after the hair and brows.
    DrawHeadwear(c, p, true);
    DrawHead(c, p);
    DrawEyes(c, p);
    DrawMouth(c, p);
    DrawFrontHair(c, p);
    DrawBrows(c, p);
    DrawHeadwear(c, p, false);
    DrawMarks(c, p);
}

// The unknown speaker: the figure as a dark shape, lit faintly at its rim,
// with only her eyes glowing.
void Silhouette(Canvas& c, const PortraitCtx& p) {
    Canvas figure(p.w, p.h);
    DrawAll(figure, p);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const Rgba q = figure.get(x, y);
            // Only the alpha survives, so the outline keeps its soft edges.
            figure.set(x, y, {30, 20, 40, q.a});
        }
    LightToward(figure, p.f.px(0.05), p.f.px(0.05), Rgba{120, 90, 150, 200});
    c.blit(figure, 0, 0);
    for (double ex : {-0.44, 0.6}) {
        const Pt e = p.f.p(ex, 0.02);
        c.glow(e.first, e.second, p.f.px(0.35), Rgba{255, 150, 60, 200});
        FillShape(c, EllipsePts(e.first, e.second, p.f.px(ex < 0 ? 0.2 : 0.16), p.f.px(0.07), 0.12 * p.f.facing * (ex < 0 ? 1 : -1)),
                  Rgba{255, 210, 120, 255});
    }
}

}  // namespace

void DrawPortrait(Canvas& c, const PortraitDesign& design, const PortraitPose& pose) {
    const PortraitCtx p{design, {pose.cx, pose.cy, pose.scale, pose.facing}, pose.expression, c.width(), c.height()};
    if (design.shadowOnly) Silhouette(c, p);
    else DrawAll(c, p);
}
