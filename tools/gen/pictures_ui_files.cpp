#include "pictures_ui_files.h"

#include <cstdio>

#include "canvas.h"
#include "pictures_sprites_files.h"

namespace {

// The pictures with words in them, drawn again in English (under "en\"):
// the caution, the labels and plates, the logo's subtitle, the tally, the
// spell results, the stage titles and the particle sheet's gauge.
bool WriteEnglishPictures(const GenContext& ctx) {
    SetPictureLanguage(kLanguageEnglish);
    const bool written = WriteCautionPicture(ctx) && WriteCharsPicture(ctx) && WriteTitleLogoPicture(ctx) &&
                         WriteReportPictures(ctx) && WriteSpellResultPicture(ctx) && WriteTitleCallPictures(ctx) &&
                         GenerateParticlesPicture(ctx);
    SetPictureLanguage(kLanguageJapanese);
    return written;
}

}  // namespace

bool GenerateUiPictures(const GenContext& ctx) {
    const bool written = WriteCautionPicture(ctx) && WriteCharsPicture(ctx) && WriteBackPictures(ctx) &&
                         WriteTitleLogoPicture(ctx) && WriteReportPictures(ctx) && WriteSpellResultPicture(ctx) &&
                         WriteTitleCallPictures(ctx) && WritePortraitPictures(ctx) && WritePanelPicture(ctx) &&
                         WriteDialoguePortraits(ctx) && WriteEndingScenes(ctx) && WriteGameIcons(ctx) && WriteEnglishPictures(ctx);
    // English lettering that lacks a character or is squeezed into its cell
    // is refused: the player would see a hole or unreadable words.
    const std::vector<std::string> problems = TakeLetteringProblems();
    for (const std::string& problem : problems) std::fprintf(stderr, "orrandel-gen: English picture: %s\n", problem.c_str());
    return written && problems.empty();
}
