// The menus drawn over the darkened field: pause and its confirmations, the
// practice menus with the record name, and the continue offer.
#include <string>

#include "app/menus/digits.h"
#include "app/assets/fonts.h"
#include "app/play_state.h"
#include "app/data/game_texts.h"
#include "app/data/text_table.h"
#include "stage/scene_stage.h"

namespace {

const KitColor kWhite = MakeColor(255, 255, 255);
const KitColor kGrey = MakeColor(96, 96, 96);
const KitColor kEdge = MakeColor(16, 16, 16);

void Text(int x, int y, const std::string& sjis, KitColor color, int size = 24) {
    DrawStringWithFont(float(x), float(y), sjis, color, FontOfSize(size), kEdge);
}


// Items one under another; the selected one white.
void Items(const std::string* items, int count, int x, const int* ys, int selected) {
    for (int i = 0; i < count; ++i) Text(x, ys[i], items[i], i == selected ? kWhite : kGrey);
}

// Joins the pair into one number: high 2 and low 5 give 200000005. The cast comes before the
// product because a high part of 22 would already overflow 32 bits.
int64_t RunScore() {
    return int64_t(PlayState.scoreHigh) * 100000000 + PlayState.scoreLow;
}

}  // namespace

// Chooses the picture by menuLevel alone, while MenuUpdate chooses the handler by state, so the
// two must change together. The rows are lit from the cursors that the update methods move.
void Scene_Stage::DrawMenu() {
    SetBlendMode(kBlendNone, 255);
    const int t = frameCount;
    switch (menuLevel) {
        case kMenuPause: {
            Text(374, 250, TextRow(66), kWhite);
            const bool spell = PlayState.playMode == kPlaySpellPractice;
            // The row order is a contract with PauseMenuUpdate, which acts on the index: 0
            // resumes, 1 asks about a restart, 2 asks about leaving.
            const std::string items[3] = {GameText("stage.resume"), GameText("stage.restart"),
                                          GameText(spell ? "stage.to_card_list" : "stage.to_title")};
            const int ys[3] = {294, 324, 354};
            Items(items, 3, 414, ys, mainCursor.selected);
            break;
        }
        case kMenuRetryConfirm:
        case kMenuTitleConfirm: {
            const char* ask = menuLevel == kMenuRetryConfirm                 ? "stage.ask_restart"
                              : PlayState.playMode == kPlaySpellPractice ? "stage.ask_card_list"
                                                                         : "stage.ask_title";
            Text(374, 250, GameText(ask), kWhite);
            // Index 0 backs out to the pause menu and index 1 carries the action out, for both
            // questions.
            const std::string items[2] = {TextRow(64), TextRow(65)};
            const int ys[2] = {294, 324};
            Items(items, 2, 414, ys, confirmCursor.selected);
            break;
        }
        case kMenuPracticeClear:
        case kMenuPracticeOver: {
            Text(414, 160, TextRow(menuLevel == kMenuPracticeClear ? 67 : 68), kWhite);
            // The name just entered is still in nameEntry and is drawn again from there; without a
            // new record this gap stays empty.
            if (newRecord) {
                Text(414, 200, GameText("stage.new_record"), kWhite, 14);
                DrawName(240, nameEntry, 414, NameGlyphs(), 16, t, false);
            }
            DrawScore(RunScore(), 738, 260, kDigitsLarge, 40, 60, true, 1.0f);
            std::string items[3];
            if (menuLevel == kMenuPracticeClear) {
                // Both sets of labels must keep PracticeMenuUpdate's order: 0 retries, 1 goes to
                // the replay scene, 2 to the title.
                items[0] = GameText("stage.retry"), items[1] = GameText("stage.save_replay"),
                items[2] = GameText("stage.to_title");
            } else {
                items[0] = TextRow(75), items[1] = TextRow(76), items[2] = TextRow(77);
            }
            const int ys[3] = {300, 324, 348};
            Items(items, 3, 414, ys, mainCursor.selected);
            break;
        }
        case kMenuNameClear:
        case kMenuNameOver:
            Text(414, 160, TextRow(menuLevel == kMenuNameClear ? 67 : 68), kWhite);
            Text(414, 200, GameText("stage.new_record"), kWhite, 14);
            Text(414, 220, GameText("stage.enter_name"), kWhite, 14);
            // Same position as on the practice menus, so the name stays put when entry ends; only
            // the last argument differs.
            DrawName(240, nameEntry, 414, NameGlyphs(), 16, t, true);
            DrawNameGridSmall(nameEntry, NameGlyphs(), t);
            DrawScore(RunScore(), 738, 260, kDigitsSmall, 14, 20, true, 1.0f);
            break;
        case kMenuContinue: {
            Text(414, 160, TextRow(68), kWhite);
            // Two choices but three texts: index 0 lights this row and the small line at y 324
            // between the rows, index 1 only the row at y 348.
            Text(414, 300, TextRow(72), continueCursor.selected == 0 ? kWhite : kGrey);
            Text(414, 348, TextRow(73), continueCursor.selected == 1 ? kWhite : kGrey);
            Text(534, 324, TextRow(74), continueCursor.selected == 0 ? kWhite : kGrey, 14);
            break;
        }
        default:
            break;
    }
    SetBlendMode(kBlendNone, 255);
}
