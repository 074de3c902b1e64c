// Drawing of the records viewer: the menu, the three views sliding in and
// out, their help lines and the fades.
#include <algorithm>
#include <string>

#include "app/menus/digits.h"
#include "app/assets/fonts.h"
#include "app/data/game_texts.h"
#include "app/menus/gradient_text.h"
#include "app/menus/name_entry.h"
#include "app/assets/picture_table.h"
#include "bosses/spell_cards/spell_records.h"
#include "records/record_scene/scene_record.h"
#include "records/scene_text.h"
#include "records/score_file.h"
#include "records/screen_cover.h"

namespace {

constexpr const char* kChars = "img\\chars.png";
// This edge colour goes to both the gradient texts and the plain ones, so the two kinds match when
// a menu item changes between them.
const KitColor kEdge = MakeColor(16, 16, 16);

// Texts by name: "record.menu.N", "record.level.N" (with the difficulty's
// reading), "record.level_name.N", "record.character.N", and the help lines
// of each view (the practice view shares the score view's).
std::string Numbered(const char* stem, int n) { return std::string(stem) + "." + std::to_string(n); }
// Indexed by RecordView, 0 to 3. kRecordLeaving is 4 and has no row, so DrawHelp must check the
// range before it indexes.
const char* const kHelp[4][2] = {
    {"record.help.0", "record.help.0.back"},
    {"record.help.1", "record.help.1.back"},
    {"record.help.1", "record.help.1.back"},
    {"record.help.3", "record.help.3.back"},
};

int Clamp255(int v) { return std::clamp(v, 0, 255); }

void Gradient(std::string_view textName, int x, int y, int fontSize, int height) {
    GradientText({255, 255, 255}, {127, 127, 127}, 5, GameText(textName), FontOfSize(fontSize), x, y, height, kEdge);
}

// The codes go to DrawNameGlyph one per 20-pixel cell, the first at x0 + 198. The parameter binds
// only to an array of eight, so kNameLength must not exceed 8.
void NameRow(const int32_t (&codes)[8], int y, int x0) {
    for (int k = 0; k < kNameLength; ++k) DrawNameGlyph(codes[k], x0 + 198 + 20 * k, y, NameGlyphs());
}

// Counts of the spell view: at most 999, three small digits with their right edge at x.
void Count(uint32_t value, int x, int y) {
    DrawNumber(std::min<uint32_t>(value, 999), x, y, kDigitsSmall, 14, 20, 3, kAlignRight, false, true, 1.0f);
}

}  // namespace

// Reads the state that Update leaves behind and changes none of it. The lock counts down from
// kRecordLockFrames to 0, so its value alone gives the position and strength of both views during
// a slide.
void Scene_Record::Draw() {
    SetBlendMode(kBlendNone, 255);
    SetDrawTint(127, 127, 127);
    DrawImage(100, 0, PictureCell("img\\c_back.png", 0, 600, 800, 600), false);
    SetDrawTint(255, 255, 255);

    if (lock == 0) {
        // On leaving, the view is kRecordLeaving with the lock at 0, so neither call draws
        // anything: the menu is gone at once and only the background stays under the cover.
        DrawView(view, 0, 255);
        DrawHelp(view, 255);
    } else {
        // The new view comes in from the left while the old one goes out to the left. At lock 20
        // the new view is at x -400 with alpha 95 and the old one at x 0 with alpha 160; at lock
        // 10 both are at x -200, with alphas 175 and 80. The factors 20 and 400 fit a lock of 20
        // frames, so a change of kRecordLockFrames needs them changed too.
        DrawView(view, -20 * lock, Clamp255(255 - 8 * lock));
        DrawView(previousView, 20 * lock - 400, std::min(8 * lock, 255));
        // The help lines cross-fade in place: at lock 20 the alphas are 15 and 240, and they add
        // up to 255 for the whole slide.
        DrawHelp(view, Clamp255(255 - 12 * lock));
        DrawHelp(previousView, Clamp255(12 * lock));
    }

    // The cover thins from 255 at frame 0 to 23 at frame 29 and is then dropped. Without the bound
    // the value would turn negative from frame 32.
    if (frameCount < 30) CoverScreen(255 - 8 * frameCount);
    // The cover is full from subFrames 29 (9 * 29 = 261, cut to 255), before Update changes the
    // scene above 30.
    if (subCounting != 0) CoverScreen(std::min(9 * subFrames, 255));
    // The views and help lines set alpha blending, so the mode is put back for whatever is drawn
    // next.
    SetBlendMode(kBlendNone, 255);
}

// x0 shifts the whole view sideways. The menu takes the alpha as it is; the other views also
// weaken it by changeFade.
void Scene_Record::DrawView(int32_t which, int x0, int alpha) {
    if (alpha <= 0) return;
    if (which == kRecordMenu) {
        DrawMenu(x0, alpha);
        return;
    }
    // kRecordLeaving ends here and draws nothing, which makes it usable as an empty view.
    if (which < kRecordRuns || which > kRecordSpells) return;
    // A change of difficulty, character or spell fades the tables in again.
    SetBlendMode(kBlendAlpha, alpha * Clamp255(255 - 25 * changeFade) / 255);
    switch (which) {
        case kRecordRuns: DrawHeader(x0); DrawRuns(x0); break;
        case kRecordPractice: DrawHeader(x0); DrawPractice(x0); break;
        case kRecordSpells: DrawSpells(x0); break;
        default: break;
    }
}

// Only the selected item gets the gradient; the rest are flat grey.
void Scene_Record::DrawMenu(int x0, int alpha) {
    SetBlendMode(kBlendAlpha, alpha);
    for (int i = 0; i < 4; ++i) {
        const int y = 100 + 55 * i;
        const std::string item = Numbered("record.menu", i);
        if (i == menu.selected) Gradient(item, x0 + 100, y, 32, 34);
        else DrawStringWithFont(float(x0 + 100), float(y), GameText(item), MakeColor(96, 96, 96), FontOfSize(32), kEdge);
    }
}

void Scene_Record::DrawHeader(int x0) {
    Gradient("record.level", x0 + 168, 40, 32, 34);
    Gradient(Numbered("record.level", difficultyCursor.selected), x0 + 320, 40, 32, 34);
    Gradient("record.character", x0 + 98, 80, 32, 34);
    Gradient(Numbered("record.character", characterCursor.selected), x0 + 320, 80, 32, 34);
}

void Scene_Record::DrawRuns(int x0) {
    for (int i = 0; i < kScoreRanks; ++i) {
        const int y = 150 + 30 * i;
        // Ranks count from 1, the loop from 0. A missing record leaves its row blank, and the rows
        // below keep their places.
        const ScoreRecord* r = RunRecord(characterCursor.selected, difficultyCursor.selected, i + 1);
        if (!r) continue;
        DrawImage(float(x0 + 110), float(y), RankCell(i + 1), true);
        NameRow(r->name, y, x0);
        DrawScore(r->scoreLow, x0 + 650, y, kDigitsMedium, 20, 30, true, 1.0f);
    }
}

void Scene_Record::DrawPractice(int x0) {
    for (int i = 0; i < kPracticeStages; ++i) {
        const int y = 190 + 80 * i;
        const ScoreRecord* r = PracticeRecord(characterCursor.selected, difficultyCursor.selected, i + 1);
        if (!r) continue;
        // The stage label sits 40 pixels above its name and score, so each stage takes two lines
        // of the 80-pixel step.
        DrawImage(float(x0 + 110), float(y - 40), StageLabelCell(i + 1), true);
        NameRow(r->name, y, x0);
        DrawScore(r->scoreLow, x0 + 650, y, kDigitsMedium, 20, 30, true, 1.0f);
    }
}

void Scene_Record::DrawSpells(int x0) {
    const int columns = ScoreData.extraFlag ? 3 : 2;
    // Three columns start at 90, 300 and 510; two start at 190 and 400.
    const int shift = columns == 2 ? 100 : 0;  // two columns sit centred
    for (int d = 0; d < 6; ++d) {
        const int y = 100 + 65 * d;
        GradientText({255, 255, 255}, {127, 127, 127}, 5, GameText(Numbered("record.level_name", d)),
                     FontOfSize(24), x0 + 90, y, 24, kEdge);
        // 0 means no character has met the spell on this difficulty, 1 attempted, 2 captured. The
        // loop covers all kSpellCharacters, not just the columns drawn, and an attempt must not
        // lower a 2 that an earlier character set.
        int state = 0;
        for (int c = 0; c < kSpellCharacters; ++c) {
            if (Captures(c, spell, d) > 0) state = 2;
            else if (state == 0 && Attempts(c, spell, d) > 0) state = 1;
        }
        if (state == 0) {
            DrawStringWithFont(float(x0 + 240), float(y), GameText("record.unknown_spell"), MakeColor(255, 255, 255),
                               FontOfSize(24), kEdge);
            // Skipping the rest keeps zero counts from showing under a spell whose name is still
            // hidden.
            continue;
        }
        DrawStringWithFont(float(x0 + 240), float(y), SpellName(spell, d), MakeColor(255, 255, 255),
                           FontOfSize(24), kEdge);
        for (int j = 0; j < columns; ++j) {
            // Column j is character j: the same index picks the picture cell and both counts. Each
            // count is right-aligned, so the captures end at x + 102, where the attempt label
            // begins.
            const int x = x0 + 90 + shift + 210 * j;
            DrawImage(float(x), float(y + 32), PictureCell(kChars, 80, 180 + 20 * j, 20, 20), true);
            DrawImage(float(x + 20), float(y + 32), CaptureLabelCell(), true);
            Count(Captures(j, spell, d), x + 102, y + 30);
            DrawImage(float(x + 102), float(y + 32), AttemptLabelCell(), true);
            Count(Attempts(j, spell, d), x + 195, y + 30);
        }
    }
}

void Scene_Record::DrawHelp(int32_t which, int alpha) {
    if (which < kRecordMenu || which > kRecordSpells || alpha <= 0) return;
    SetBlendMode(kBlendAlpha, alpha);
    const KitFont font = FontOfSize(24);
    for (int line = 0; line < 2; ++line) {
        const std::string text = GameText(kHelp[which][line]);
        // Centred on an 800-pixel screen: a text 500 wide starts at x 150.
        ShadowedText(text, (800 - TextWidth(text, font)) / 2, 525 + 30 * line, font, MakeColor(32, 32, 32));
    }
}
