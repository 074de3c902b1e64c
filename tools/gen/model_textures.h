// The pictures the models are textured with, painted in world units so
// each ground texture tiles seamlessly along the scroll axis.
#pragma once

#include "canvas.h"

// Ground of base 1 (the meadow: road, stream, rice paddies), base 2 (the
// forest edge) and base 3 (the deep forest); widthWorld x lengthWorld units.
Canvas PaintMeadowGround(double widthWorld, double lengthWorld);
Canvas PaintForestEdgeGround(double widthWorld, double lengthWorld);
Canvas PaintDeepForestGround(double widthWorld, double lengthWorld);

Canvas PaintBark();
Canvas PaintLeaves();
Canvas PaintBillboardTree();  // on transparent background
Canvas PaintRicePlant();      // on transparent background
Canvas PaintWood();
Canvas PaintAwning();
