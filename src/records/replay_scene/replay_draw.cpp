// Drawing of the replay menu.
#include <algorithm>

#include "app/menus/digits.h"
#include "app/assets/fonts.h"
#include "app/data/game_texts.h"
#include "app/menus/gradient_text.h"
#include "app/menus/menu_panel.h"
#include "app/menus/name_entry.h"
#include "app/assets/picture_table.h"
#include "app/play_state.h"
#include "records/character_back.h"
#include "records/replay_scene/replay_slot_line.h"
#include "records/replay_scene/scene_replay.h"
#include "records/scene_text.h"
#include "records/screen_cover.h"

namespace {

const KitColor kShadow = MakeColor(32, 32, 32);

void Tint(int v) { SetDrawTint(v, v, v); }

// Question and answers: white fading to light grey in three bands.
void Gradient(const char* textName, int x, int y) {
    GradientText({255, 255, 255}, {191, 191, 191}, 3, GameText(textName), FontOfSize(24), x, y, 24,
                 MakeColor(16, 16, 16));
}

}  // namespace

// Paints from back to front: background, title, slot lines, the veil that darkens them, the box of
// the current mode, then the fades over the whole screen. The veil must come after the slots and
// before the box, or it would miss the first or dim the second.
void Scene_Replay::Draw() {
    if (viewing) {
        SetBlendMode(kBlendNone, 255);
        Tint(127);
        DrawImage(100, 0, PictureCell("img\\c_back.png", 0, 0, 800, 600), false);
        Tint(255);
    } else {
        DrawCharacterBack(PlayState.character, 127);
    }

    SetBlendMode(kBlendAlpha, 255);
    if (mode != kReplayNoData) {
        const std::string title = GameText(viewing ? "replay.choose_play" : "replay.choose_save");
        const int x = (800 - TextWidth(title, FontOfSize(24))) / 2;
        ShadowedText(title, x, 20, FontOfSize(24), kShadow);
    }
    // Depends on the numeric order of the modes: any value above kReplayStageChoice is drawn
    // without the list.
    if (mode <= kReplayStageChoice) DrawSlots();
    DrawVeil();

    SetBlendMode(kBlendAlpha, 255);
    switch (mode) {
        case kReplaySaveQuestion: DrawQuestion("replay.ask_save"); break;
        case kReplayOverwriteQuestion: DrawQuestion("replay.ask_overwrite"); break;
        case kReplayNameEntry: DrawNamePanel(); break;
        case kReplayStageChoice: DrawStagePanel(); break;
        case kReplayNoData:
            ShadowedText(GameText("replay.none"), 200, 200, FontOfSize(24), MakeColor(16, 16, 16));
            break;
        case kReplayCannotSave:
            ShadowedText(GameText("replay.error"), 160, 200, FontOfSize(24), MakeColor(16, 16, 16));
            break;
        default: break;
    }
    Tint(255);

    // The opening cover thins by 8 a frame: 255 on frame 0, 175 on frame 10.
    if (frameCount < kReplayFadeInFrames) CoverScreen(255 - 8 * frameCount);
    // Once a next scene is chosen, the closing cover thickens by 4 a frame: 40 at subFrames 10,
    // the full 255 from 64 on.
    if (subFrames >= 1) CoverScreen(std::min(4 * subFrames, 255));
    SetBlendMode(kBlendNone, 255);
}

void Scene_Replay::DrawSlots() {
    for (int i = 0; i < kReplaySlots; ++i) {
        // The plain list alone dims the lines that are not selected; in the other modes each line
        // keeps full tint and the veil does the darkening.
        const bool dim = mode == kReplaySlotList && i != slotCursor.selected;
        Tint(dim ? 96 : 255);
        DrawReplaySlotLine(slots[i], kReplaySlotTop + kReplaySlotStep * i, true);
        DrawReplaySlotNumber(i + 1, kReplaySlotTop + kReplaySlotStep * i);
    }
    Tint(255);
}

// The alpha follows modeFrames, which restarts when the mode changes. A question darkens to 127 by
// frame 22 (6 x 21 = 126, then capped), name entry goes on to 215 by frame 36, and the slot list
// clears from 127 to 0 by frame 22.
void Scene_Replay::DrawVeil() {
    int alpha = 0;
    switch (mode) {
        case kReplaySaveQuestion:
        case kReplayOverwriteQuestion:
        case kReplayStageChoice: alpha = std::min(6 * modeFrames, 127); break;
        case kReplaySlotList: alpha = std::clamp(127 - 6 * modeFrames, 0, 127); break;
        case kReplayNameEntry: alpha = std::min(6 * modeFrames, 215); break;
        default: break;
    }
    CoverScreen(alpha);
}

void Scene_Replay::DrawQuestion(const char* textName) {
    // The question's own box, so the slot lines behind it do not show through.
    DrawMenuPanel(168, 176, 632, 348, std::min(40 * modeFrames + 40, 255));
    SetBlendMode(kBlendAlpha, 255);
    Gradient(textName, 200, 200);
    Tint(yesNo.selected == kReplayYes ? 255 : 96);
    Gradient("replay.yes", 200, 300);
    Tint(yesNo.selected == kReplayNo ? 255 : 96);
    Gradient("replay.no", 300, 300);
    Tint(255);
}

// The pending line is drawn without its name, which leaves the gap that the name being typed is
// drawn into.
void Scene_Replay::DrawNamePanel() {
    DrawReplaySlotLine(pending, 200, false);
    DrawName(200, entry, 240, NameGlyphs(), 20, frameCount, true);
    DrawNameGrid(entry, 140, 300, NameGlyphs(), frameCount);
}

void Scene_Replay::DrawStagePanel() {
    const ReplaySlotEntry& slot = slots[slotCursor.selected];
    // The chosen replay's line stays in view: the box opens below it, or
    // above it for the lowest lines.
    const int rows = stageCursor.enabled[1] ? 2 : 1;
    const int height = 40 * rows + 24;
    const int line = kReplaySlotTop + kReplaySlotStep * slotCursor.selected;
    int top = line + kReplaySlotStep + 4;
    if (top + height > 592) top = line - height - 4;
    DrawMenuPanel(100, top, 710, top + height, std::min(40 * modeFrames + 40, 255));
    SetBlendMode(kBlendAlpha, 255);
    Tint(255);
    DrawReplaySlotLine(slot, line, true);  // over the veil, beside its box
    for (int i = 0; i < kReplayStages; ++i) {
        // Rows are placed by stage number, not by rows drawn. UpdateWatchList enables stage 1
        // whenever it opens this panel, so a skipped stage 2 leaves no gap.
        if (!stageCursor.enabled[i]) continue;
        Tint(i == stageCursor.selected ? 255 : 127);
        DrawImage(120, float(top + 12 + 40 * i), StageLabelCell(i + 1), true);
        DrawScore(slot.stageScoreLow[i], 680, top + 22 + 40 * i, kDigitsMedium, 20, 30, true, 1.0f);
    }
    Tint(255);
}
