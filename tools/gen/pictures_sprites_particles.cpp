// img\particles.png: every enemy bullet, beam, shot, particle strip and the
// panel's gauge, packed as the game's cell rectangles place them.
#include "pictures_sprites_files.h"
#include "pictures_sprites_sheet.h"

bool GenerateParticlesPicture(const GenContext& ctx) {
    SpriteSheet sheet("img\\particles.png", 1024, 1024);
    DrawBulletCells(sheet);
    DrawPlayCells(sheet);
    DrawSparkCells(sheet);
    return sheet.write(ctx);
}
