// Drawing of spell practice's list: the character and difficulty, a row per
// card (its name and boss, its practice captures and attempts, or unknown),
// the help lines and the fades.
#include <algorithm>
#include <string>

#include "app/assets/fonts.h"
#include "app/data/game_texts.h"
#include "app/menus/digits.h"
#include "app/menus/gradient_text.h"
#include "app/menus/menu_panel.h"
#include "app/play_state.h"
#include "bosses/spell_cards/spell_practice_records.h"
#include "kit/kit.h"
#include "records/scene_text.h"
#include "records/screen_cover.h"
#include "records/spell_practice/scene_spell_practice.h"

namespace {

const KitColor kShadow = MakeColor(16, 16, 16), kGrey = MakeColor(120, 120, 120);
// Rows are 72 pixels apart, but each panel is drawn 8 shorter: row 2 starts at 128 + 72 * 2 = 272
// and its panel ends at 336, before row 3 at 344.
constexpr int kRowsTop = 128, kRowHeight = 72;

// Builds a numbered text key: stem "practice.boss" and n 3 give "practice.boss.3".
std::string Numbered(const char* stem, int n) { return std::string(stem) + "." + std::to_string(n); }

// Caps the value at 999 to fit the three digits asked for, so 1200 shows as 999; rightX is the
// edge the number is aligned to.
void Count(uint32_t value, int rightX, int y) {
    DrawNumber(std::min<uint32_t>(value, 999), rightX, y, kDigitsSmall, 14, 20, 3, kAlignRight, false, true, 1.0f);
}

void Centred(const char* text, int y, KitFont font) {
    ShadowedText(text, (800 - TextWidth(text, font)) / 2, y, font, MakeColor(32, 32, 32));
}

}  // namespace

void Scene_SpellPractice::Draw() {
    DrawDimmedTitleBack();

    DrawHeader();
    DrawRows();
    const KitFont help = FontOfSize(20);
    if (known == 0) Centred(GameText("practice.none"), 492, help);
    Centred(GameText("practice.help"), 528, help);
    Centred(GameText("practice.help.back"), 556, help);

    // Fades in from a cover of 255 at frame 0; the condition keeps frameCount below the fade
    // length, so the value cannot go negative. Both covers come after the rows and help lines so
    // that they lie over those too.
    if (frameCount < kSpellPracticeFadeFrames) CoverScreen(255 - 255 * frameCount / kSpellPracticeFadeFrames);
    // The fade out has no upper frame limit, so min holds the cover at 255 once subFrames passes
    // the fade length.
    if (subCounting != 0) CoverScreen(std::min(255, 255 * subFrames / kSpellPracticeFadeFrames));
    SetBlendMode(kBlendNone, 255);
}

void Scene_SpellPractice::DrawHeader() {
    GradientText({255, 255, 255}, {127, 127, 127}, 5, GameText("practice.title"), FontOfSize(32), 100, 28, 34,
                 kShadow);
    const KitFont font = FontOfSize(20);
    const PlayStateRecord& p = PlayState;
    ShadowedText(GameText(Numbered("record.level", p.difficulty)), 120, 80, font, kShadow);
    ShadowedText(GameText(Numbered("record.character", p.character)), 420, 80, font, kShadow);
}

void Scene_SpellPractice::DrawRows() {
    const PlayStateRecord& p = PlayState;
    const KitFont name = FontOfSize(24), small = FontOfSize(14);
    for (int i = 0; i < kPracticeCardCount; ++i) {
        const PracticeCard& card = kPracticeCards[i];
        const int y = kRowsTop + kRowHeight * i;
        // An unmet card is never shown as selected, even when list.selected points at it.
        const bool met = list.enabled[i] != 0, selected = met && i == list.selected;
        DrawMenuPanel(100, y, 740, y + kRowHeight - 8, selected ? 230 : 150);
        SetBlendMode(kBlendAlpha, 255);
        // An unmet row names its boss only; the continue skips the spell name and both counts.
        if (!met) {
            ShadowedText(GameText("record.unknown_spell"), 124, y + 10, name, kShadow, kGrey);
            ShadowedText(GameText(Numbered("practice.boss", card.boss)), 144, y + 40, small, kShadow, kGrey);
            continue;
        }
        const char* spellName = SpellName(card.spell, p.difficulty);
        if (selected) {
            GradientText({255, 255, 255}, {180, 180, 180}, 5, spellName, name, 124, y + 10, 24, kShadow);
        } else {
            ShadowedText(spellName, 124, y + 10, name, kShadow, MakeColor(200, 200, 200));
        }
        ShadowedText(GameText(Numbered("practice.boss", card.boss)), 144, y + 40, small, kShadow,
                     selected ? MakeColor(255, 214, 120) : kGrey);
        DrawImage(520, float(y + 40), CaptureLabelCell(), true);
        // Captures and attempts are looked up by the same character, spell and difficulty, so both
        // numbers belong to the name on this row.
        Count(Captures(SpellPracticeRecords, p.character, card.spell, p.difficulty), 616, y + 38);
        DrawImage(626, float(y + 40), AttemptLabelCell(), true);
        Count(Attempts(SpellPracticeRecords, p.character, card.spell, p.difficulty), 722, y + 38);
    }
}
