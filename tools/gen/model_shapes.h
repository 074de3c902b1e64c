// The field background's models: ground segments and scenery objects.
#pragma once

#include <string>

#include "model_data.h"

// The ground in world units once drawn at its scale: the painted middle
// (x within +-kGroundPaintedHalf, its own picture over one segment) and the
// wooded hills beyond it up to +-kGroundWidth / 2 (a picture repeated every
// kHillTile units).
constexpr double kGroundWidth = 7200.0;
constexpr double kGroundPaintedHalf = 2000.0;
constexpr double kHillTile = 800.0;

// A ground segment spanning z = 0 .. lengthWorld once drawn at `scale`: flat
// at y = 0 where the scenery stands, rising into hills beyond
// flatHalfWidth. The hills follow the segment length, so segments join.
ModelData BuildGround(const std::string& name, double lengthWorld, double scale, double flatHalfWidth,
                      const std::string& texture, const std::string& hillTexture);
ModelData BuildTree();           // a round-crowned maple about 280 units tall, trunk at the origin
ModelData BuildBillboardTree();  // crossed cut-out quads of a tall ginkgo, about 300 units tall
ModelData BuildRicePlant();      // a ripe clump about 80 units tall
ModelData BuildStall();          // a wooden roadside stall about 170 wide, facing -z
