// A ring's two drawing passes: a dark glow subtracted under it, then three
// coloured rings added on top that swell from 0.82 to about the full size
// over 60 frames, 20 frames apart, fading in fast and out slowly.
#include <algorithm>
#include <cmath>

#include "app/assets/picture_table.h"
#include "effects/barrier.h"
#include "kit/kit.h"
#include "objects/tasks/task_list.h"
#include "objects/tasks/game_math.h"

namespace {

KitImage RingPicture() { return PictureCell("img\\barrier.png", 0, 0, 400, 400); }

void DrawRingPicture(const Barrier& ring, double scale) {
    DrawImageRotated(std::trunc(ring.x) + 10.0f, std::trunc(ring.y) + 10.0f, scale, 0.0, RingPicture(), true);
}

struct Tint {
    int r, g, b;
};
// By colour: the first and third ring, then the second.
constexpr Tint kTints[3][2] = {
    {{191, 0, 0}, {224, 32, 0}},
    {{0, 0, 216}, {0, 48, 248}},
    {{127, 0, 127}, {191, 0, 191}},
};

const Tint& TintOf(int32_t colour, int j) {
    const int c = colour == kRingRed || colour == kRingBlue ? colour : kRingPurple;
    return kTints[c][j == 1 ? 1 : 0];
}

}  // namespace

void DrawBarrierGlow(const Barrier& ring) {
    const int g = 128 * ring.growth / 60;
    const double swing = 1.0 + 0.2 * SinD(0.06 * ring.count);
    SetBlendMode(kBlendSubtract, static_cast<int>(swing * g));
    DrawRingPicture(ring, 0.95 * ring.radius / 200.0);
    // Blending stays set: the ring pass resets it.
}

void DrawBarrierRings(const Barrier& ring) {
    const int A = 255 * ring.growth / 60;
    for (int j = 0; j < 3; ++j) {
        const int t = (ring.count + 20 * j) % 60;
        const int k = std::min({3 * t, 20, 60 - t});
        const Tint& tint = TintOf(ring.colour, j);
        SetDrawTint(tint.r, tint.g, tint.b);
        SetBlendMode(kBlendAdd, 2 * (k * A / 20) / 3);
        DrawRingPicture(ring, (0.82 + 0.003 * t) * ring.radius / 200.0);
    }
    SetDrawTint(255, 255, 255);
    SetBlendMode(kBlendNone, 255);
}

void DrawBarriers(TaskList& rings) {
    rings.ForEach([](Task& t) { DrawBarrierGlow(static_cast<const Barrier&>(t)); });
    rings.ForEach([](Task& t) { DrawBarrierRings(static_cast<const Barrier&>(t)); });
    SetBlendMode(kBlendNone, 255);
}
