// img\stage_titlecall.png and img\stage_titlecall2.png: the characters the
// stage-title notices are spelled with.
#include "canvas.h"
#include "pictures_ui_files.h"

bool WriteTitleCallPictures(const GenContext& ctx) {
    Canvas big(300, 300);
    Canvas small(600, 300);
    return WritePicture(ctx, "img\\stage_titlecall.png", big) && WritePicture(ctx, "img\\stage_titlecall2.png", small);
}
