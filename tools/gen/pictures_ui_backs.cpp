// img\title_back.png (title background) and img\stage_back.png (information
// panel and the frame around the field).
#include "canvas.h"
#include "pictures_ui_files.h"

bool WriteBackPictures(const GenContext& ctx) {
    Canvas title(800, 600, {20, 16, 30, 255});
    Canvas stage(800, 600, {20, 16, 30, 255});
    return WritePicture(ctx, "img\\title_back.png", title) && WritePicture(ctx, "img\\stage_back.png", stage);
}
