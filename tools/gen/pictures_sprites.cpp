// Placeholder until the sprite pictures land.
#include "pictures_sprites.h"

bool GenerateSpritePictures(const GenContext&) { return true; }
