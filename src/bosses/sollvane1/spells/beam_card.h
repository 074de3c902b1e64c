// What the two variants of Sollvane's second spell card share: how long
// their beams warm up and the radius of the ring she carries.
#pragma once

#include <cstdint>

constexpr int32_t kBeamWarmUp = 80;
constexpr float kRingRadius = 54.0f;
