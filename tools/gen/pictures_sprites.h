// The game's sprite and background pictures (ship, supports, enemies, bosses,
// bullets, particles, effects, backdrops).
#pragma once

#include "generator.h"

bool GenerateSpritePictures(const GenContext& ctx);
