// img\spell_result.png: the spell-card result banners.
#include "canvas.h"
#include "pictures_ui_files.h"

bool WriteSpellResultPicture(const GenContext& ctx) {
    Canvas c(800, 720);
    return WritePicture(ctx, "img\\spell_result.png", c);
}
