// Painting helpers shared by the model pictures: noise that repeats, bands,
// shading, and tree crowns seen from above.
#pragma once

#include <cstdint>

#include "canvas.h"

constexpr double kTexturePi = 3.141592653589793;

// Fractal value noise over world units that repeats every periodX and
// periodZ units exactly (each rounded to whole cells of about cellSize);
// a period of 0 does not repeat along that axis.
double TileNoise(double x, double z, double cellSize, double periodX, double periodZ, int octaves, uint32_t seed);

double SmoothStep(double edge0, double edge1, double x);
// 1 inside a band of half width halfWidth around centre, 0 outside, soft edges.
double Band(double x, double centre, double halfWidth, double soft);
Rgba Shade(Rgba c, double factor);

// Tree crowns seen from above, packed in a jittered grid of cells: the crown
// colour lit from the upper left, or the dark ground between crowns. Repeats
// every periodX / periodZ units (whole cells; 0: no repeat). `palette` picks
// the mix of reds, oranges, yellows and evergreens.
enum class CanopyPalette { Village, Crimson, Deep };
Rgba CanopyAt(double x, double z, double cellSize, double periodX, double periodZ, CanopyPalette palette,
              uint32_t seed);

// A repeatable hash of integers to 0..1.
double Hash01(int32_t a, int32_t b, uint32_t seed);
