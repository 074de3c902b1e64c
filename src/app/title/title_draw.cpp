// Drawing of the title scene: background, logo, the intro menu, the panels
// with their cross-fade, the help line and the fades to and from black.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/config.h"
#include "app/language.h"
#include "app/menus/digits.h"
#include "app/menus/menu_panel.h"
#include "app/assets/picture_table.h"
#include "app/play_state.h"
#include "app/title/scene_title.h"
#include "app/data/game_texts.h"
#include "app/data/text_table.h"
#include "app/title/key_config.h"
#include "app/title/sparkle.h"
#include "app/title/title_text.h"
#include "kit/kit.h"
#include "records/score_file.h"
#include "stage/logo.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr const char* kChars = "img\\chars.png";

int Clamp255(int v) { return std::clamp(v, 0, 255); }

// The selected versions lie 320 pixels below the plain ones, just past the eight rows of 40.
KitImage MainItem(int j, bool selected) { return PictureCell(kChars, 840, (selected ? 560 : 240) + 40 * j, 180, 40); }
KitImage DifficultyPlate(int i, bool selected) { return PictureCell(kChars, selected ? 120 : 240, 480 + 40 * i, 120, 40); }
KitImage CharacterName(int k) { return PictureCell(kChars, 520, 420 + 30 * k, 320, 30); }
KitImage CharacterDescription(int k) { return PictureCell(kChars, 520, 240 + 60 * k, 320, 60); }
KitImage CharacterBust(int k) { return PictureCell("img\\chara_select.png", 360 * k, 0, 360, 480); }
KitImage StagePicture(int s) { return PictureCell(kChars, 0, 780 + 40 * s, 320, 40); }
KitImage StageNotReached() { return PictureCell(kChars, 0, 900, 200, 40); }

// An unselected picture item: grey, darker when it cannot be chosen.
void ItemTint(bool selected, bool enabled) {
    if (selected) SetDrawTint(255, 255, 255);
    else if (enabled) SetDrawTint(160, 160, 160);
    else SetDrawTint(64, 64, 64);
}

bool DimsLogo(int32_t panel) {
    return panel == kPanelCharacterSelect || panel == kPanelKeyConfig || panel == kPanelDisplay;
}

void Percent(int value, int x, int y) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d%%", value);
    ShadowGradientText(text, x, y);
}

// The key-configuration and display rows sit on a panel of their own, so the
// logo behind them does not break up the text.
// Behind a settings panel of this many rows (30 pixels apart from y 200).
void SettingsBacking(int m, int rows) {
    // The same fade as DrawPanel. The blend mode is set again afterwards because the rows that
    // follow must not depend on what DrawMenuPanel left set.
    const int alpha = Clamp255(255 - 30 * m);
    DrawMenuPanel(76, 184, 724, 208 + 30 * rows, alpha);
    SetBlendMode(kBlendAlpha, alpha);
}

TitleRowStyle RowStyle(const MenuCursor& cursor, int row, TitleRowStyle selectedStyle) {
    // Tested first, so a disabled row under the cursor still shows where the cursor is.
    if (row == cursor.selected) return selectedStyle;
    return cursor.enabled[row] ? kRowNormal : kRowDisabled;
}

}  // namespace

// Layers from back to front: background, logo, panels, help line, black fades. Blend mode and tint
// stay set from one draw call to the next, so they are set again between layers.
void Scene_Title::Draw() {
    SetBlendMode(kBlendNone, 255);
    DrawImage(0, 0, Picture("img\\title_back.png"), false);

    DrawLogoLayer();

    if (!active) {
        DrawIntroMenu();
    } else if (transition == 0) {
        DrawPanel(panel, 0);
    } else {
        // m is a distance from rest: the old panel moves away with transition and the new one
        // comes in with 12 - transition. At transition 2 the alphas are 195 and 0, at 6 both are
        // 75, at 11 they are 0 and 225; the next frame draws the new panel at 255.
        DrawPanel(previousPanel, transition);
        DrawPanel(panel, 12 - transition);
    }
    SetDrawTint(255, 255, 255);
    SetBlendMode(kBlendAlpha, 255);

    if (active && transition == 0) DrawHelpLine();
    DrawFades();
    SetBlendMode(kBlendNone, 255);
}

void Scene_Title::DrawLogoLayer() {
    // The logo steps back behind the panels that fill the left of the screen.
    int t = 255;
    // Going to a dimming panel the tint falls from 235 at transition 2 to 145 at 11, then rests at
    // 127. At rest transition is 0, which the test for less than 2 catches.
    if (DimsLogo(panel)) t = transition < 2 ? 127 : std::min(255, 255 - 10 * transition);
    // Coming back from one, it rises from 147 to 237 and is 255 once transition is 0, when
    // previousPanel no longer counts.
    if (DimsLogo(previousPanel) && transition > 1) t = std::min(t, 10 * transition + 127);
    SetDrawTint(t, t, t);
    DrawLogo(0, 20, 20, 0.75f);
    SetDrawTint(255, 255, 255);
}

void Scene_Title::DrawIntroMenu() {
    for (int j = 0; j < 8; ++j) {
        // Item j starts at frame 180 + 10j and needs 40 frames: item 0 is solid at 220, item 7 at
        // 290, before kTitleIntroFrames opens the menu.
        int alpha = Clamp255((frameCount - 180 - 10 * j) * 255 / 40);
        SetBlendMode(kBlendAlpha, alpha);
        if (j == 0) {
            SetDrawTint(255, 255, 255);
            DrawImage(470, 210, MainItem(0, true), true);
        } else {
            ItemTint(false, mainMenu.enabled[j] != 0);
            // The places are those of DrawMainPanel at rest, so the items do not jump when the
            // menu takes over.
            DrawImage(float(470 + 12 * j), float(210 + 40 * j), MainItem(j, false), true);
        }
    }
    SetDrawTint(255, 255, 255);
}

void Scene_Title::DrawPanel(int32_t which, int m) {
    SetDrawTint(255, 255, 255);
    // From m = 9 on the clamp gives 0 and the panel is invisible.
    SetBlendMode(kBlendAlpha, Clamp255(255 - 30 * m));
    switch (which) {
        case kPanelMain: DrawMainPanel(m); break;
        case kPanelDifficultySelect: DrawDifficultyPanel(m); break;
        case kPanelCharacterSelect: DrawCharacterPanel(); break;
        case kPanelStageSelect: DrawStagePanel(m); break;
        case kPanelOptions: DrawOptionsPanel(m); break;
        case kPanelKeyConfig: DrawKeyConfigPanel(m); break;
        case kPanelDisplay: DrawDisplayPanel(m); break;
        default: break;
    }
    SetDrawTint(255, 255, 255);
}

void Scene_Title::DrawMainPanel(int m) {
    int p = mainMenu.selected, q = mainMenu.previous, n = EaseStep(mainMenu);
    float sx = Ease(float(470 + 12 * q), float(470 + 12 * p), n);
    float sy = Ease(float(210 + 40 * q), float(210 + 40 * p), n);
    for (int j = 0; j < 8; ++j) {
        // Drawn before every item, so the sparkle glows brighter than one pass.
        SetDrawTint(255, 255, 255);
        DrawSparkle(kSparkleA, sx, sy, frameCount);
        bool selected = j == p;
        ItemTint(selected, mainMenu.enabled[j] != 0);
        // An old panel drifts left as it fades and a new one comes in from the left, 3 pixels per
        // step.
        DrawImage(float(470 - 3 * m + 12 * j), float(210 + 40 * j), MainItem(j, selected), true);
    }
}

void Scene_Title::DrawDifficultyPanel(int m) {
    int p = difficultyMenu.selected, q = difficultyMenu.previous, n = EaseStep(difficultyMenu);
    for (int i = 0; i < 6; ++i) {
        bool selected = i == p;
        if (selected) {
            SetDrawTint(255, 255, 255);
            // Drawn just before its own plate, so it lies over the plates above and under the
            // selected one.
            DrawSparkle(kSparkleB, Ease(float(540 + 12 * q), float(540 + 12 * p), n) - 55,
                        Ease(float(210 + 44 * q), float(210 + 44 * p), n), frameCount);
        }
        ItemTint(selected, difficultyMenu.enabled[i] != 0);
        DrawImage(float(480 - 3 * m + 12 * i), float(210 + 44 * i), DifficultyPlate(i, selected), true);
    }
}

void Scene_Title::DrawCharacterPanel() {
    const float kSlideTurn = 2.513272f;  // 0.8 pi: the slide ends still moving
    // Counts down to 0 after a change of character; the 20 it is divided by below has to match the
    // delay given to characterMenu in the constructor.
    int d = characterMenu.delayLeft;
    // The new picture is invisible down to d = 12 and solid at 0; the old one's 18d - 128 runs
    // from 232 at d = 20 to 0 at 7, so the two overlap for a few frames. These alphas replace the
    // one DrawPanel set.
    const int alpha = Clamp255(255 - 22 * d);
    int k = characterMenu.selected;
    // The chosen heroine's bust on the right, easing in from a little further
    // right while the one before it fades where it stood.
    if (d > 0) {
        const int u = Clamp255(18 * d - 128);
        SetBlendMode(kBlendAlpha, u);
        DrawImage(430, 60, CharacterBust(characterMenu.previous), true);
    }
    SetBlendMode(kBlendAlpha, alpha);
    DrawImage(430.0f + 1.5f * float(d), 60, CharacterBust(k), true);
    if (d == 0) {
        DrawImage(100, 420, CharacterName(k), true);
        DrawImage(100, 460, CharacterDescription(k), true);
        // The marks above and below the text blink, 29 frames out of 60, and disappear once
        // subFrames shows that the scene is leaving.
        if (frameCount % 60 > 30 && subFrames == 0) {
            DrawImage(240, 380, PictureCell(kChars, 280, 980, 40, 40), true);
            DrawImage(240, 520, PictureCell(kChars, 320, 980, 40, 40), true);
        }
        return;
    }
    // The sine is about 0.59 at d = 20, peaks near d = 12 and falls to 0, but the name is
    // invisible until d = 11, so it is seen coming in from about 98 pixels away. Up enters from
    // below, down from above.
    float in = 100.0f * SinF(kSlideTurn * float(d) / 20.0f) * (slideUp ? 1.0f : -1.0f);
    DrawImage(100, 420 + in, CharacterName(k), true);
    DrawImage(100, 460 + in, CharacterDescription(k), true);

    int u = Clamp255(18 * d - 128);
    int old = characterMenu.previous;
    // Runs the other way in time and sign: from 0 at d = 20 to about 100 pixels at d = 8, the last
    // frame in which u is above 0.
    float out = 100.0f * SinF(kSlideTurn * float(20 - d) / 20.0f) * (slideUp ? -1.0f : 1.0f);
    SetBlendMode(kBlendAlpha, u);
    SetDrawTint(u, u, u);
    DrawImage(100, 420 + out, CharacterName(old), true);
    DrawImage(100, 460 + out, CharacterDescription(old), true);
    SetDrawTint(255, 255, 255);
}

void Scene_Title::DrawStagePanel(int m) {
    // Read from the cursors, which still hold the choices made on the two panels before.
    int character = characterMenu.selected, difficulty = difficultyMenu.selected;
    for (int s = 1; s <= 2; ++s) {
        int y = 375 + 41 * (s - 1);
        bool enabled = stageMenu.enabled[s - 1] != 0;
        // Without a sparkle here, the grey of the other row shows the choice.
        ItemTint(s - 1 == stageMenu.selected, enabled);
        if (!enabled) {
            DrawImage(110, float(y), StageNotReached(), true);
            continue;
        }
        DrawImage(110, float(y), StagePicture(s), true);
        const ScoreRecord* record = PracticeRecord(character, difficulty, s);
        DrawScore(record ? record->scoreLow : 0, 690, 382 + 41 * (s - 1), kDigitsMedium, 20, 30, true, 1.0f);
    }
    SetDrawTint(255, 255, 255);
    // Spell practice, a row of text on a plate of its own under the stages'.
    const bool spell = stageMenu.selected == kStageMenuSpellPractice;
    const int y = 375 + 41 * 2;
    const int panelAlpha = Clamp255(255 - 30 * m);  // as DrawPanel fades the panel
    // The plate's own strength times the panel's fade: selected at m = 4 gives 170 * 135 / 255 =
    // 90. The line and the text go back to the plain fade.
    SetBlendMode(kBlendAlpha, (spell ? 170 : 120) * panelAlpha / 255);
    DrawRectangle(110, y, 430, y + 36, MakeColor(8, 8, 16), true);
    SetBlendMode(kBlendAlpha, panelAlpha);
    DrawRectangle(116, y + 33, 424, y + 34, MakeColor(150, 150, 150), true);
    MenuRowText(GameText("title.spell_practice"), 118, y + 6, spell ? kRowSelectedGradient : kRowNormal);
}

void Scene_Title::DrawOptionsPanel(int /*m*/) {
    int p = optionsMenu.selected, q = optionsMenu.previous, n = EaseStep(optionsMenu);
    float sy = Ease(float(200 + 30 * q), float(200 + 30 * p), n);
    // Rows 8..11, the language (row 78), then save (row 12).
    for (int i = 0; i < kOptionItems; ++i) {
        const int row = i < kOptionLanguage ? 8 + i : i == kOptionLanguage ? 78 : 12;
        DrawSparkle(kSparkleA, 478, sy, frameCount);
        MenuRowText(TextRow(row), 486, 200 + 30 * i, RowStyle(optionsMenu, i, kRowSelectedGradient));
    }
    // The volumes come straight from GameConfig, since this panel edits them without a pending
    // copy.
    Percent(GameConfig.bgmVolume, 690, 200);
    Percent(GameConfig.seVolume, 690, 230);
    ShadowGradientText(TextRow(GameConfig.language == kLanguageEnglish ? 80 : 79), 690, 200 + 30 * kOptionLanguage);
}

void Scene_Title::DrawKeyConfigPanel(int m) {
    SettingsBacking(m, 8);
    int p = keyMenu.selected, q = keyMenu.previous, n = EaseStep(keyMenu);
    DrawSparkle(kSparkleB, 98, Ease(float(200 + 30 * q), float(200 + 30 * p), n), frameCount);
    for (int i = 0; i < 8; ++i)
        MenuRowText(TextRow(13 + i), 106, 200 + 30 * i, RowStyle(keyMenu, i, kRowSelectedWhite));
    const KitColor white = MakeColor(255, 255, 255);
    for (int k = 0; k < kLogicalButtonCount; ++k) {
        // 0x1000 gives index 8 and so text row 32. A mask that is not one of the ten keys gives -1
        // and its place stays blank.
        int key = AssignableKeyIndex(pendingButtons[k]);
        if (key >= 0) ShadowText(TextRow(24 + key), 440, 230 + 30 * k, white);
    }
    ShadowText(TextRow(21 + pendingShotType), 440, 380, white);
}

void Scene_Title::DrawDisplayPanel(int m) {
    SettingsBacking(m, kDisplayItems);
    int p = displayMenu.selected, q = displayMenu.previous, n = EaseStep(displayMenu);
    DrawSparkle(kSparkleB, 98, Ease(float(200 + 30 * q), float(200 + 30 * p), n), frameCount);
    // Rows 34..39 of the text table, the window's two rows, then rows 40 and 41.
    for (int i = 0; i < kDisplayItems; ++i) {
        const char* text = i < kDisplayScaling ? TextRow(34 + i)
                           : i == kDisplayScaling ? GameText("display.scaling")
                           : i == kDisplayVsync   ? GameText("display.vsync")
                                                  : TextRow(40 + i - kDisplayDefaults);
        MenuRowText(text, 106, 200 + 30 * i, RowStyle(displayMenu, i, kRowSelectedGradient));
    }
    Percent(10 * pendingShotTrans + 10, 440, 230);
    ShadowGradientText(TextRow(pendingShotDraw ? 42 : 43), 440, 260);
    Percent(10 * pendingSupportAlpha, 440, 290);
    // The support picture style cannot be changed yet: shown greyed.
    ShadowText(TextRow(44 + pendingSptDraw), 440, 320, MakeColor(96, 96, 96));
    ShadowGradientText(TextRow(pendingSkipFrame ? 47 : 48), 440, 350);
    ShadowGradientText(GameText(pendingScaling ? "display.scaling.whole" : "display.scaling.smooth"), 440, 380);
    ShadowGradientText(GameText(pendingVsync ? "display.vsync.on" : "display.vsync.off"), 440, 410);
}

void Scene_Title::DrawHelpLine() {
    auto centred = [](const char* text, int y) {
        // Centred on the 800 pixel screen, then moved 12 right: a text 400 wide starts at 212.
        ShadowText(text, (800 - TitleTextWidth(text)) / 2 + 12, y, MakeColor(255, 255, 255));
    };
    switch (panel) {
        case kPanelMain: centred(TextRow(56 + mainMenu.selected), 560); break;
        case kPanelDifficultySelect:
            centred(TextRow(49), 528);
            centred(TextRow(50 + difficultyMenu.selected), 560);
            break;
        case kPanelCharacterSelect: centred(TextRow(0 + characterMenu.selected), 560); break;
        default: break;
    }
}

void Scene_Title::DrawFades() {
    const KitColor black = MakeColor(0, 0, 0);
    // 255 - 3 * 85 is 0, so frame 84 is the last with any black left.
    if (frameCount < 85) {
        SetBlendMode(kBlendAlpha, Clamp255(255 - 3 * frameCount));
        DrawRectangle(0, 0, 800, 600, black, true);
    }
    if (subCounting != 0) {
        // Fully black from subFrames 64 on, well before kTitleLeaveFrames, so the change of scene
        // happens out of sight. The test at 252 takes the last step to 255 and caps the value
        // after it.
        SetBlendMode(kBlendAlpha, 4 * subFrames > 252 ? 255 : 4 * subFrames);
        DrawRectangle(0, 0, 800, 600, black, true);
    }
}
