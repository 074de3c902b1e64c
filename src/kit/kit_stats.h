// Counters of the kit's drawing, for benchmarks and tests.
#pragma once

#include <cstdint>

int64_t KitDrawCallCount();  // GPU draw calls of 2D drawing since the kit started
