#include "app/language_resources.h"

#include "app/assets/fonts.h"
#include "app/assets/picture_table.h"
#include "app/assets/special_images.h"
#include "app/config.h"
#include "app/data/data_pack.h"
#include "app/data/game_texts.h"
#include "app/data/text_table.h"
#include "app/language.h"
#include "bosses/spell_cards/spell_records.h"
#include "kit/kit.h"

namespace {

// The Japanese gothic face is monospaced and reads like a typewriter in
// English, so English texts use a proportional face of their own.
constexpr const char* kFontFaces[kLanguageCount] = {"IPAGothic", "Lato:style=Semibold"};
// Lato has no music note (the music titles start with one): DejaVu Sans has
// (named without its space, as the web build passes faces space-separated).
constexpr const char* kFallbackFaces[kLanguageCount] = {"", "DejaVuSans"};

bool LoadCurrent() {
    UseLanguageFaces(GameConfig.language);
    if (!LoadTextTable() || !LoadGameTexts()) return false;
    SetQuestionButtons(GameText("box.yes"), GameText("box.no"));
    if (!LoadSpellNames()) return false;
    // The dialogues are loaded with the other packs at start-up, later here.
    if (Packs[kPackStory].count != 0 && !LoadStoryPack()) return false;
    // Fonts and pictures are made once the kit runs; before that there is
    // nothing to remake.
    if (FontOfSize(24) != -1 && !CreateFonts()) return false;
    if (Picture("img\\chars.png") != -1) {
        if (!ReloadLocalizedPictures()) return false;
        MakeSpecialPictures();  // the label strip and the spell-result copies are cut from them
    }
    return true;
}

}  // namespace

const char* LanguageFontFace(uint8_t language) {
    return kFontFaces[language < kLanguageCount ? language : 0];
}

const char* LanguageFallbackFace(uint8_t language) {
    return kFallbackFaces[language < kLanguageCount ? language : 0];
}

void UseLanguageFaces(uint8_t language) {
    SetDefaultFontFace(LanguageFontFace(language));
    SetFallbackFontFace(LanguageFallbackFace(language));
}

LanguageSwitch SwitchLanguage(uint8_t language) {
    if (language >= kLanguageCount) return LanguageSwitch::kKeptOld;
    const uint8_t old = GameConfig.language;
    GameConfig.language = language;
    if (LoadCurrent()) return LanguageSwitch::kSwitched;
    GameConfig.language = old;
    return LoadCurrent() ? LanguageSwitch::kKeptOld : LanguageSwitch::kBroken;
}
