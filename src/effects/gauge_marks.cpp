// The marks that tell the player the gauge can be released (type 45) or is
// full (type 46): four letters that swing in one after another, stand in a
// fan above the ship and swing away.
#include <algorithm>

#include "effects/particle.h"
#include "effects/particle_look.h"
#include "effects/particle_strips.h"
#include "objects/tasks/game_math.h"

void DrawGaugeMarks(const Particle& p, int firstCell) {
    const int X = FieldX(p);
    const int Y = FieldY(p);
    for (int j = 0; j < 4; ++j) {
        const int e = p.count - 10 * j;
        if (e < 1 || e > 89) continue;
        const KitImage cell = StripCell(kStrip19, firstCell + j);
        if (cell == -1) continue;
        SetBlendMode(kBlendAlpha, std::min(30 * e, std::clamp(540 - 6 * e, 0, 255)));
        float f = kPi - 0.45f * (static_cast<float>(j) - 1.5f);
        if (e < 12) f -= 0.08f * static_cast<float>(12 - e);
        if (e > 72) f += 0.16f * static_cast<float>(e - 72);
        DrawImageRotated(static_cast<float>(static_cast<int>(static_cast<float>(X) + 50.0f * SinF(f))),
                         static_cast<float>(static_cast<int>(static_cast<float>(Y) + 50.0f * CosF(f))), 1.0,
                         kPi - f, cell, true, false);
    }
}
