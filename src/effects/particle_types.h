// What a particle's type fixes at creation: its layer, its lifetime and the
// rule that removes it.
#pragma once

#include <cstdint>

enum class ParticleEnd : uint8_t {
    kAfter,     // removed once count exceeds endCount
    kAt,        // removed once count reaches endCount
    kAboveTop,  // removed once y < -100 (rising bomb glow)
    kBelow,     // removed once y > 640 (falling pieces)
    kCycle,     // removed once count mod 20 > 18
};

struct ParticleTypeInfo {
    int8_t layer;       // 0..10; -1 drawn in every pass; -2 never drawn
    uint16_t lifetime;  // Particle.lifetime
    ParticleEnd end;
    int16_t endCount;
};

constexpr int8_t kEveryLayer = -1;
constexpr int8_t kNoLayer = -2;
constexpr int kParticleLayerCount = 11;

// Unused type numbers get a particle that is never drawn and goes at once.
const ParticleTypeInfo& ParticleType(int32_t type);
// The layer passes a particle of this layer is drawn in, one bit per pass.
uint16_t LayerMask(int8_t layer);
