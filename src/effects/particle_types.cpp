/*
 * Answers two lookups: a type number gives its layer, lifetime and removal rule, and a layer gives
 * its bit mask of passes. The table is built at compile time, first filled with kUnused and then
 * overwritten for the types in use, so a gap such as 13 needs no line. Numbers out of range get
 * kUnused or an empty mask.
 */
#include "effects/particle_types.h"

namespace {

constexpr int kTypeCount = 63;

// One n serves as lifetime and as end count: After(3, 20) still keeps a particle at count 20 and
// lets it go at 21.
constexpr ParticleTypeInfo After(int8_t layer, int16_t n) { return {layer, uint16_t(n), ParticleEnd::kAfter, n}; }
// The end rule has its own count; lifetime is then 1 and unused.
constexpr ParticleTypeInfo AfterFixed(int8_t layer, int16_t n) { return {layer, 1, ParticleEnd::kAfter, n}; }
// The end count is the lowest int16_t, so a count of 0 is already past it.
constexpr ParticleTypeInfo kUnused{kNoLayer, 0, ParticleEnd::kAfter, -32768};

struct TypeTable {
    ParticleTypeInfo info[kTypeCount];
    constexpr TypeTable() : info{} {
        for (auto& entry : info) entry = kUnused;
        // kAt ends this type at count 30 itself; After(1, 30) would keep it until 31.
        info[1] = {1, 30, ParticleEnd::kAt, 30};
        info[2] = After(3, 20);
        info[3] = After(3, 12);
        info[4] = {5, 9999, ParticleEnd::kAboveTop, 0};
        info[5] = After(6, 30);
        info[6] = After(3, 48);
        info[7] = After(3, 72);
        info[8] = After(4, 60);
        info[9] = After(4, 120);
        info[10] = After(5, 120);
        info[11] = After(3, 25);
        info[12] = After(3, 48);
        info[14] = After(3, 40);
        info[15] = After(3, 30);
        info[16] = After(kEveryLayer, 120);
        info[17] = After(3, 16);
        info[18] = After(3, 25);
        info[19] = After(3, 16);
        info[20] = After(3, 120);
        info[21] = After(3, 27);
        info[22] = After(3, 72);
        info[23] = After(3, 72);
        info[24] = After(3, 72);
        info[25] = After(3, 96);
        info[26] = After(3, 32);
        info[27] = After(3, 60);
        info[28] = After(3, 90);
        info[29] = After(3, 160);
        info[30] = After(3, 24);
        info[31] = After(3, 40);
        info[32] = After(3, 15);
        info[33] = After(3, 15);
        info[34] = After(3, 12);
        info[35] = After(3, 12);
        info[38] = After(3, 16);
        info[39] = After(3, 16);
        info[40] = After(kEveryLayer, 16);
        info[41] = {9, 9999, ParticleEnd::kBelow, 0};
        info[42] = {9, 9999, ParticleEnd::kBelow, 0};
        info[43] = After(10, 240);
        info[44] = After(10, 210);
        info[45] = After(9, 120);
        info[46] = After(9, 120);
        info[53] = AfterFixed(3, 18);
        info[54] = AfterFixed(3, 18);
        // Only a remainder of 19 exceeds 18, so a count rising from 0 ends at 19.
        info[55] = {3, 1, ParticleEnd::kCycle, 0};
        info[62] = AfterFixed(3, 20);
    }
};

constexpr TypeTable kTable;

}  // namespace

const ParticleTypeInfo& ParticleType(int32_t type) {
    if (type < 0 || type >= kTypeCount) return kUnused;
    return kTable.info[type];
}

uint16_t LayerMask(int8_t layer) {
    // Tested before the range check, which would reject -1. Eleven layers give 0x7FF.
    if (layer == kEveryLayer) return (1u << kParticleLayerCount) - 1;
    if (layer < 0 || layer >= kParticleLayerCount) return 0;
    return uint16_t(1u << layer);
}
