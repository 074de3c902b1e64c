// Every picture file the game loads.
#include "generator.h"
#include "pictures_sprites.h"

bool GeneratePictures(const GenContext& ctx) { return GenerateSpritePictures(ctx); }
