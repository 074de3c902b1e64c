#include "player/my_shot_kinds.h"

#include "kit/kit.h"
#include "player/my_shot.h"

namespace {

// Indexed by ShotKind; kind 2 is not used (radius 0 marks it).
constexpr ShotKindTraits kTraits[8] = {
    {24.0, 24.0, 0.67, 0.2, kBlendAdd, 159, 0.8},     // Tessaly's needles
    {48.0, 24.0, 0.6, 0.06, kBlendAdd, 159, 0.8},     // Tessaly's bomb
    {0.0, 0.0, 0.0, 0.0, kBlendNone, 0, 0.0},
    {24.0, 60.0, 1.78, 0.33, kBlendAlpha, 191, 1.0},  // Pelliwen's homing amulets
    {24.0, 12.0, 0.05, 0.25, kBlendAdd, 127, 1.2},    // Morrit's fan
    {18.0, 19.0, 0.5, 0.15, kBlendAdd, 191, 0.6},     // supports
    {18.0, 30.0, 0.8, 0.1, kBlendAdd, 191, 0.6},
    {18.0, 19.0, 0.03, 0.15, kBlendAdd, 191, 0.6},
};

constexpr bool ReachesAtMost(double limit) {
    for (const ShotKindTraits& t : kTraits)
        if (t.radius > limit) return false;
    return true;
}
static_assert(ReachesAtMost(kLongestShotReach), "kLongestShotReach must cover every kind");

}  // namespace

const ShotKindTraits* ShotTraits(int32_t kind) {
    if (kind < 0 || kind >= 8 || kTraits[kind].radius == 0.0) return nullptr;
    return &kTraits[kind];
}
