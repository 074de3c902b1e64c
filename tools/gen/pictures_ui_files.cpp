#include "pictures_ui_files.h"

bool GenerateUiPictures(const GenContext& ctx) {
    return WriteCautionPicture(ctx) && WriteCharsPicture(ctx) && WriteBackPictures(ctx) &&
           WriteTitleLogoPicture(ctx) && WriteReportPictures(ctx) && WriteSpellResultPicture(ctx) &&
           WriteTitleCallPictures(ctx) && WritePortraitPictures(ctx) &&
           WritePanelPicture(ctx) && WriteDialoguePortraits(ctx) && WriteGameIcons(ctx);
}
