// img\report_string.bmp (vertical tally labels, drawn subtractive) and
// img\info_result.png (the stage-clear tally panel).
#include "canvas.h"
#include "pictures_ui_files.h"

bool WriteReportPictures(const GenContext& ctx) {
    Canvas labels(600, 300, {0, 0, 0, 255});
    Canvas panel(800, 800);
    return WritePicture(ctx, "img\\report_string.bmp", labels) && WritePicture(ctx, "img\\info_result.png", panel);
}
