// dat\caution.png: the calm notice faded in while the game loads.
#include "canvas.h"
#include "pictures_ui_files.h"

bool WriteCautionPicture(const GenContext& ctx) {
    Canvas c(800, 600, {8, 10, 18, 255});
    return WritePicture(ctx, "dat\\caution.png", c);
}
