// Drawing of the result scene.
#include <algorithm>

#include "app/menus/digits.h"
#include "app/menus/menu_panel.h"
#include "app/assets/fonts.h"
#include "app/data/game_texts.h"
#include "app/menus/name_entry.h"
#include "app/assets/picture_table.h"
#include "app/play_state.h"
#include "kit/kit.h"
#include "objects/tasks/game_math.h"
#include "records/character_back.h"
#include "records/result/scene_result.h"
#include "records/scene_text.h"
#include "records/screen_cover.h"

namespace {

constexpr const char* kChars = "img\\chars.png";

// Any stage other than 0, 1 or 2 falls to the last cell, so 3, the value after both stages, lands
// there.
KitImage StageCell(int stage) {
    switch (stage) {
        case 0: return PictureCell(kChars, 700, 60, 80, 30);
        case 1: return PictureCell(kChars, 500, 120, 180, 30);
        case 2: return PictureCell(kChars, 500, 150, 180, 30);
        default: return PictureCell(kChars, 680, 150, 100, 30);  // both stages cleared
    }
}

void ShadowedLine(const char* textName, int x, int y, int fontSize) {
    ShadowedText(GameText(textName), x, y, FontOfSize(fontSize), MakeColor(32, 32, 32));
}

// The first cleared game unlocks Morrit: a panel at the top says so, its
// title glowing gold.
void DrawUnlockNotice(int frameCount) {
    const KitFont big = FontOfSize(24), small = FontOfSize(16);
    const char* title = GameText("result.unlocked");
    const char* hint = GameText("result.unlocked_hint");
    // The wider of the two lines sets the panel width, with 24 pixels to spare on each side. Each
    // line is measured in the font it is drawn with.
    const int width = std::max(TextWidth(title, big), TextWidth(hint, small)) + 48;
    const int x1 = (800 - width) / 2 + 50;  // centred over the result, right of the margin
    // The panel gains 4 alpha a frame and stops at 230 from frame 58. The text starts 15 frames
    // later and is opaque from frame 79 (4 * 79 - 60 = 256, clamped to 255).
    DrawMenuPanel(x1, 22, x1 + width, 88, std::clamp(frameCount * 4, 0, 230));
    SetBlendMode(kBlendAlpha, std::clamp(frameCount * 4 - 60, 0, 255));
    // Only green swings, between 145 and 255, so it stays within a colour byte.
    const int glow = 200 + int(55.0f * SinF(float(frameCount) * 0.08f));
    ShadowedText(title, x1 + (width - TextWidth(title, big)) / 2, 30, big, MakeColor(32, 24, 0),
                 MakeColor(255, glow, 96));
    ShadowedText(hint, x1 + (width - TextWidth(hint, small)) / 2, 62, small, MakeColor(32, 32, 32));
}

}  // namespace

void Scene_Result::Draw() {
    const PlayStateRecord& p = PlayState;
    DrawCharacterBack(p.character, 191);

    SetBlendMode(kBlendNone, 255);
    // The labels stand at y 100, 142, 184 and 226; the character, difficulty, stage and score
    // below use the same four rows.
    for (int k = 0; k < 4; ++k) DrawImage(100, float(100 + 42 * k), PictureCell(kChars, 500, 30 * k, 120, 30), true);
    DrawImage(370, 100, PictureCell(kChars, 620, 30 * p.character, 80, 30), true);
    DrawImage(330, 142, PictureCell(kChars, 120, 480 + 40 * p.difficulty, 120, 40), true);
    DrawImage(270, 184, StageCell(p.stage), true);
    DrawScore(p.scoreLow, 450, 226, kDigitsMedium, 20, 30, true, 1.0f);

    // Without a rank there is no name row. With one, the letter grid stays until mode becomes
    // kResultShowing.
    if (rank != -1) {
        DrawImage(190, 320, RankCell(rank), true);
        if (mode == kResultShowing) {
            for (int k = 0; k < kNameLength; ++k) DrawNameGlyph(entry.codes[k], 280 + 20 * k, 320, NameGlyphs());
        } else {
            DrawName(320, entry, 280, NameGlyphs(), 20, frameCount, true);
            DrawNameGrid(entry, 100, 360, NameGlyphs(), frameCount);
        }
    }
    SetBlendMode(kBlendAlpha, 255);
    // Blinks: on for the first 40 of every 80 frames.
    if (mode == kResultEntering && (frameCount / 40) % 2 == 0) ShadowedLine("result.enter_name", 280, 280, 24);
    if (p.extraUnlocked) DrawUnlockNotice(frameCount);
    SetBlendMode(kBlendAlpha, 255);
    if (!p.replaySavable && (frameCount / 45) % 2 == 1)
        ShadowedLine("result.no_replay", 125, 570, 14);

    // Both covers come after everything else so that they hide it. Fading in, alpha is 255 at
    // frame 0, 128 at frame 60, and nothing is drawn from frame 120.
    if (frameCount < kResultFadeFrames) CoverScreen(255 - 255 * frameCount / kResultFadeFrames);
    if (subFrames > 0) CoverScreen(255 * subFrames / kResultFadeFrames);
    // CoverScreen leaves the alpha blend set, so it is put back here.
    SetBlendMode(kBlendNone, 255);
}
