// The pictures the field models are textured with: an autumn countryside
// seen from above. Ground pictures are painted in world units so each one
// tiles seamlessly along the scroll axis.
#pragma once

#include "canvas.h"

// The painted middle of a ground segment: widthWorld x lengthWorld units,
// the top row the segment's far end. Base 1: the meadow with its road, lane,
// stream and harvested paddies; base 2: the floor of the crimson wood along its path; base 3:
// the forest floor.
Canvas PaintMeadowGround(double widthWorld, double lengthWorld);
Canvas PaintForestEdgeGround(double widthWorld, double lengthWorld);
Canvas PaintForestFloor(double widthWorld, double lengthWorld);
// Wooded hills seen from above, tileUnits square, repeating every way.
Canvas PaintHills(double tileUnits);

Canvas PaintBark();
Canvas PaintMapleLeaves();    // a crown shaded from its lit top (row 0) to its underside
Canvas PaintBillboardTree();  // a golden ginkgo, cut out
Canvas PaintRicePlant();      // ripe stalks, cut out
Canvas PaintWood();
Canvas PaintAwning();
