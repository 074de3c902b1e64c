// Every picture file the game loads: the interface pictures, then the sprites
// and backdrops, then (on request) the contact sheets of all of them.
#include "canvas.h"
#include "generator.h"
#include "pictures_sprites.h"
#include "pictures_ui_files.h"

bool GeneratePictures(const GenContext& ctx) {
    if (!TextAvailable()) return false;
    if (!GenerateUiPictures(ctx)) return false;
    if (!GenerateSpritePictures(ctx)) return false;
    if (ctx.contactSheets && !WriteContactSheets(ctx)) return false;
    return true;
}
