// img\titlelogo.png: the 14 pieces the logo is assembled from.
#include "canvas.h"
#include "pictures_ui_files.h"

bool WriteTitleLogoPicture(const GenContext& ctx) {
    Canvas c(880, 920);
    return WritePicture(ctx, "img\\titlelogo.png", c);
}
