#include "app/menus/hue_color.h"

namespace {

constexpr int kHueTurn = 1536;

// One channel over the turn: rise, hold, fall, off.
int Ramp(int v) {
    if (v < 256) return v;
    if (v < 768) return 255;
    if (v < 1024) return 1023 - v;
    return 0;
}

}  // namespace

KitColor HueColor(int a) {
    a %= kHueTurn;
    if (a < 0) a += kHueTurn;  // callers' counters never go negative, but a wrapped one must not
    return MakeColor(Ramp(a), Ramp((a + 512) % kHueTurn), Ramp((a + 1024) % kHueTurn));
}
