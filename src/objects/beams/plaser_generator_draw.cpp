// A beam's source: a pulsing orb of the beam's colour over a dark underlay,
// at twice its size, fading out over the shutdown.
#include <cmath>

#include "app/assets/picture_table.h"
#include "kit/kit.h"
#include "objects/bullets/eshot_layers.h"
#include "objects/beams/plaser.h"
#include "objects/beams/plaser_generator.h"
#include "objects/tasks/task_list.h"

namespace {

constexpr const char* kSheet = "img\\particles.png";
// Makes the 30-pixel cells 60 pixels across.
constexpr double kSourceScale = 2.0;

// 1 while running, falling to 0 over the shutdown.
float Fade(const PLaserGenerator& g, float alpha) {
    // At counter 15 of 30 an alpha of 1 becomes 0.5, and at 30 it becomes 0. The result does not
    // go negative in play, because the step that takes the counter past the length destroys the
    // generator.
    return static_cast<float>(g.shutdownLength - g.shutdownCounter) * alpha /
           static_cast<float>(g.shutdownLength);
}

// The caller sets the blend mode first; it is reset here so that the next thing drawn does not
// inherit it.
void DrawSource(const PLaserGenerator& g, KitImage picture) {
    DrawImageRotated(std::trunc(g.x + 10.0f), std::trunc(g.y + 10.0f), kSourceScale, 0.0, picture, false);
    SetBlendMode(kBlendNone, 255);
}

}  // namespace

void DrawGeneratorBody(const PLaserGenerator& g, float alpha) {
    // Each cell lasts 8 steps and the cycle 32: count 20 gives frame 2, the cell at x = 860.
    const int frame = (g.count / 8) % 4;
    SetBlendMode(kBlendAdd, static_cast<int>(Fade(g, alpha) * 255.0f));
    DrawSource(g, PictureCell(kSheet, 800 + 30 * frame, 30 * BeamColour(g.beamType), 30, 30));
}

void DrawGeneratorShadow(const PLaserGenerator& g, float alpha) {
    SetBlendMode(kBlendSubtract, static_cast<int>(Fade(g, alpha) * 191.0f));
    DrawSource(g, PictureCell(kSheet, 800, 120, 30, 30));
}

void DrawGeneratorBodyMarked(const PLaserGenerator& g, float alpha) { DrawGeneratorBody(g, alpha); }
void DrawGeneratorShadowMarked(const PLaserGenerator& g, float alpha) { DrawGeneratorShadow(g, alpha); }

void DrawGeneratorLayer(TaskList& generators, int layer, bool colourAActive, bool colourBActive) {
    generators.ForEach([&](Task& t) {
        const PLaserGenerator& g = static_cast<const PLaserGenerator&>(t);
        const LayerDraw d = LayerDrawFor(g.layers, g.colourA, g.colourB, layer, colourAActive, colourBActive);
        // The underlay goes down before the body, so the subtractive dark does not eat into the
        // glow just added.
        if (d.shadow) {
            if (d.markedVariant) DrawGeneratorShadowMarked(g, d.alpha);
            else DrawGeneratorShadow(g, d.alpha);
        }
        if (d.body) {
            if (d.markedVariant) DrawGeneratorBodyMarked(g, d.alpha);
            else DrawGeneratorBody(g, d.alpha);
        }
    });
}
