// Pieces of the ending's illustrations: skies, the moon and stars, hills and
// tree lines in layers of haze, maples, houses, a veranda, fire, flocks of
// birds, falling leaves, petals and snow. Each draws into a canvas of the
// scene's size; seeds keep every scene the same from run to run.
#pragma once

#include <initializer_list>

#include "canvas.h"
#include "canvas_shape.h"

namespace scene {

// A sky graded through the colours from top to bottom.
void Sky(Canvas& c, std::initializer_list<Rgba> bands);
void Stars(Canvas& c, int count, double maxY, uint32_t seed);
void Moon(Canvas& c, double x, double y, double r, Rgba halo);
void Sun(Canvas& c, double x, double y, double r, Rgba colour);
// Soft clouds along y, lit from below in `light`.
void Clouds(Canvas& c, double y, int count, Rgba body, Rgba light, uint32_t seed);
// A ridge of hills filling everything below it, its top near y.
void Hills(Canvas& c, double y, double height, Rgba colour, uint32_t seed, double roughness = 1.0);
// A line of crowns (maple, ginkgo, pine) filling below y, lit from the left.
enum class Crown { Maple, Ginkgo, Pine, Bare };
void TreeLine(Canvas& c, double y, double size, Rgba colour, Crown kind, uint32_t seed);
// A single tree standing on (x, groundY), its crown of radius r.
void Tree(Canvas& c, double x, double groundY, double r, Rgba crown, Rgba trunk, Crown kind, uint32_t seed);
// Everything below y in the colour, with a soft top edge (ground, mist).
void Band(Canvas& c, double y, double fade, Rgba colour);
// A road narrowing towards the horizon point (vx, vy), from width w at the bottom.
void Road(Canvas& c, double vx, double vy, double w, Rgba colour);
// A farmhouse: thatched roof, walls, lit windows (glow > 0 at night).
void House(Canvas& c, double x, double groundY, double w, Rgba roof, Rgba wall, double glow, uint32_t seed);
// A bonfire at (x, y) with sparks flying up and its light on what is round it.
void Bonfire(Canvas& c, double x, double y, double size, uint32_t seed);
// A flock of birds in a loose V heading to the lower left.
void Flock(Canvas& c, double x, double y, int count, double size, Rgba colour, uint32_t seed);
// Falling things: maple leaves, petals, snow, fireflies.
void Leaves(Canvas& c, int count, double size, uint32_t seed, double alpha = 1.0);
void Petals(Canvas& c, int count, double size, Rgba colour, uint32_t seed);
void Snow(Canvas& c, int count, uint32_t seed);
void Fireflies(Canvas& c, int count, double top, Rgba colour, uint32_t seed);
// Light added from a point (a glow).
void Light(Canvas& c, double x, double y, double r, Rgba colour);
// A vignette: the edges darkened.
void Vignette(Canvas& c, double strength);
// Every pixel tinted towards the colour (evening light, moonlight).
void Grade(Canvas& c, Rgba colour, double amount);

}  // namespace scene
