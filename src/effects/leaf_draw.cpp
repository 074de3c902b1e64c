// The falling leaves of a field in their three seasons: leaves drifting
// down, a burst of leaves from one point, and a drifting checkered pattern.
// Positions are in field-picture coordinates.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/assets/picture_table.h"
#include "effects/autumn_particle.h"
#include "kit/kit.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"

namespace {

constexpr const char* kFesta = "img\\p_festa.png";

// Most leaves are the maple; every fourth seed the round leaf.
KitImage LeafPicture(uint32_t seed) { return PictureCell(kFesta, seed % 4 != 0 ? 100 : 0, 0, 100, 100); }

void DrawFallingLeaf(const AutumnParticle& leaf, int fade) {
    const uint32_t seed = leaf.seed;
    const uint32_t time = static_cast<uint32_t>(leaf.time);
    // Big leaves fall slowly, small ones fast: a sense of depth.
    float k;
    double f;
    const uint32_t d = (seed / 1000) % 10;
    const uint32_t s = seed % 3;
    if (d == 0) {
        k = 1.0f;
        f = 1.0f + 0.1 * s;
    } else if (d <= 2) {
        k = 0.45f;
        f = 1.4f + 0.6 * s;
    } else if (d <= 5) {
        k = 0.3f;
        f = 1.85f + 0.045 * s;
    } else {
        k = 0.2f;
        f = 2.2f + 0.03 * s;
    }
    const KitImage picture = LeafPicture(seed);
    if (picture == -1) return;
    SetBlendMode(kBlendAdd, static_cast<int>(0.15 * fade));
    const int x = static_cast<int>(seed % 420);
    const int y = static_cast<int>(static_cast<int64_t>(time * f) % 660) - 60;
    // A negative scale shows the leaf turned by half a turn.
    const double scale = seed % 7 > 3 ? -k : k;
    DrawImageRotated(static_cast<float>(x), static_cast<float>(y), scale, 0.01 * time / k, picture, true, false);
}

void DrawBurstLeaf(const AutumnParticle& leaf, int fade) {
    const uint32_t seed = leaf.seed;
    const uint32_t u = static_cast<uint32_t>(leaf.time) % 300;
    if (u >= 200) return;  // a third of every cycle the leaf is out of sight
    const KitImage picture = LeafPicture(seed);
    if (picture == -1) return;
    const float a = static_cast<float>(kTwoPiD * (seed % 200) / 200);
    const float dimming = 1.0f - 0.005f * static_cast<float>(u);
    SetBlendMode(kBlendAdd, static_cast<int>(0.4 * dimming * fade));
    const float reach = 1.3f * static_cast<float>(u);
    DrawImageRotated(static_cast<float>(static_cast<int>(210.0f + reach * SinF(a))),
                     static_cast<float>(static_cast<int>(180.0f + reach * CosF(a))), 0.008 * u, 0.03 * (seed + u),
                     picture, true, false);
}

void DrawCheckeredLeaves(const AutumnParticle& leaf, int fade) {
    const uint32_t time = static_cast<uint32_t>(leaf.time);
    const KitImage picture = PictureCell(kFesta, 200, 0, 100, 100);
    if (picture == -1) return;
    const int y0 = static_cast<int>(0.2 * time) % 200;
    for (int i = 0; i < 8; ++i) {
        const int p = static_cast<int>(time % 200) + 100 * i - 100;
        const int alpha = std::clamp(static_cast<int>((0.8 - 0.002 * p) * fade), 0, 255);
        if (alpha == 0) continue;  // the right of the field stays clear
        for (int r = 0; r < 6; ++r) {
            if ((i + r) % 2 == 0) continue;
            const double w = SinD(1.884954 * (r % 2) + 0.06 * time);
            SetBlendMode(kBlendAlpha, alpha);
            DrawImageRotated(static_cast<float>(p), static_cast<float>(y0 + 100 * r - 100), std::max(w, 0.5) + 0.5,
                             0.0, picture, true, false);
        }
    }
}

}  // namespace

int LeafFade(const AutumnParticle& leaf) {
    const int in = 255 - 255 * leaf.fadeIn / 20;
    const int out = 255 - 255 * leaf.fadeOut / 20;
    return std::clamp(std::min(in, out), 0, 255);
}

void DrawLeaf(const AutumnParticle& leaf) {
    const int fade = LeafFade(leaf);
    switch (leaf.season) {
        case 0: DrawFallingLeaf(leaf, fade); break;
        case 1: DrawBurstLeaf(leaf, fade); break;
        case 2: DrawCheckeredLeaves(leaf, fade); break;
        default: break;
    }
    SetBlendMode(kBlendNone, 255);
}

void DrawLeaves(TaskList& leaves) {
    leaves.ForEach([](Task& t) { DrawLeaf(static_cast<const AutumnParticle&>(t)); });
}
