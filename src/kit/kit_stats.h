// Counters of the kit's drawing, for benchmarks and tests.
#pragma once

#include <cstdint>

int64_t KitDrawCallCount();  // GPU draw calls (2D runs and 3D draws) since the kit started
void CountKitDrawCall();     // called by every piece of the kit that issues a draw call
int64_t KitShaderProgramsLinked();  // shader programs compiled and linked since the program began
