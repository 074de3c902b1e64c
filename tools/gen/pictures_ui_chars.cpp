// img\chars.png: digits, name glyphs, menu items, labels, plates and banners.
#include "canvas.h"
#include "pictures_ui_files.h"

bool WriteCharsPicture(const GenContext& ctx) {
    Canvas c(1024, 1024);
    return WritePicture(ctx, "img\\chars.png", c);
}
