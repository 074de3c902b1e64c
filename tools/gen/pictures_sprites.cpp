// The game's sprite and backdrop pictures, file by file.
#include "pictures_sprites.h"

#include "pictures_sprites_files.h"

bool GenerateSpritePictures(const GenContext& ctx) {
    return GenerateParticlesPicture(ctx) && GenerateEffectsPicture(ctx) && GenerateSmallEffectPictures(ctx) &&
           GeneratePlayerPictures(ctx) && GenerateEnemyPictures(ctx) && GenerateBossPictures(ctx) &&
           GenerateBackdropPictures(ctx);
}
