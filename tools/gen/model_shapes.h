// The field background's models: ground segments and scenery objects.
#pragma once

#include <string>

#include "model_data.h"

constexpr double kGroundWidth = 6000.0;  // world units across: past the view's edges up to the fog

// A ground segment spanning z = 0 .. lengthWorld and x = +-kGroundWidth / 2
// once drawn at `scale`; flat at y = 0 where the scenery stands, rising to
// low hills at the sides. Hills wrap along z so segments join.
ModelData BuildGround(const std::string& name, double lengthWorld, double scale, const std::string& texture);
ModelData BuildTree();           // about 270 units tall, trunk at the origin
ModelData BuildBillboardTree();  // crossed quads, about 280 units tall
ModelData BuildRicePlant();      // a clump about 70 units tall
ModelData BuildStall();          // a wooden stall about 170 wide, facing -z
