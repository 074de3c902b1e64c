// Shared by the model targets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Writes the model file, loads it with the kit, checks the mesh (whole
// triangles, finite values) and deletes it again.
void LoadAndCheckModel(std::string_view gamePath, const uint8_t* data, size_t size);
