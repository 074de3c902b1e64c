// The title scene: the first scene of every run and the one the others come
// back to. A main menu and six panels (difficulty, character and practice
// stage for a new run; options with key configuration and display) that
// change with a short cross-fade and slide.
#pragma once

#include <cstdint>

#include "app/menus/menu_cursor.h"
#include "app/scene.h"
#include "app/title/slider.h"

enum TitlePanel : int32_t {
    kPanelMain = 1,
    kPanelDifficultySelect = 2,
    kPanelCharacterSelect = 3,
    kPanelStageSelect = 4,
    kPanelOptions = 5,
    kPanelKeyConfig = 6,
    kPanelDisplay = 7,
};

// The options panel: music volume, effect volume, keys, display, language, save.
enum OptionsItem : int { kOptionMusic, kOptionEffects, kOptionKeys, kOptionDisplay, kOptionLanguage, kOptionSave };
constexpr int kOptionItems = 6;
// The display panel: back, the five bullet and support settings, the
// window's scaling and vertical sync, defaults, apply.
enum DisplayItem : int {
    kDisplayBack, kDisplayShotTrans, kDisplayShotDraw, kDisplaySupportAlpha, kDisplaySptDraw, kDisplaySkipFrame,
    kDisplayScaling, kDisplayVsync, kDisplayDefaults, kDisplayApply,
};
constexpr int kDisplayItems = 10;

// The practice stage panel: stages 1 and 2, then spell practice.
constexpr int kStageMenuItems = 3;
constexpr int kStageMenuSpellPractice = 2;

// Frames of a panel change: Draw sees transition 2..11, then 0.
constexpr int32_t kTitleTransitionEnd = 11;
// Frames of the fade to black (with the music) before the next scene.
constexpr int32_t kTitleLeaveFrames = 90;
// The menus take input from this frame on, or once the decide key is pressed.
constexpr int32_t kTitleIntroFrames = 300;

class Scene_Title : public Scene_Base {
public:
    Scene_Title();

    bool Init(uint8_t skipFrame) override;
    bool Finalize() override;
    int Update() override;
    void Draw() override;

    MenuCursor mainMenu;
    MenuCursor difficultyMenu;
    MenuCursor characterMenu;
    MenuCursor optionsMenu;
    MenuCursor stageMenu;
    MenuCursor keyMenu;
    MenuCursor displayMenu;
    int32_t transition = 0;
    int32_t panel = kPanelMain;
    int32_t previousPanel = 0;
    uint8_t active = 0;
    int32_t sliderCounter = 0;
    uint32_t pendingButtons[5] = {0x10, 0x20, 0x40, 0x80, 0x1000};
    uint8_t pendingShotType = 0;
    uint8_t pendingShotTrans = 8;
    uint8_t pendingShotDraw = 1;
    uint8_t pendingSupportAlpha = 5;
    uint8_t pendingSptDraw = 0;
    uint8_t pendingSkipFrame = 0;
    uint8_t pendingScaling = 0;
    uint8_t pendingVsync = 0;
    uint8_t slideUp = 0;  // last vertical move on the character panel: 1 up, 0 down
    uint8_t failed = 0;   // the language could be neither switched nor restored

private:
    void GoTo(int32_t nextPanel);
    void LeaveFor(int sceneId);

    // Panel handlers (scene_title.cpp; the settings panels in title_settings.cpp).
    void UpdateMain();
    void UpdateDifficulty();
    void UpdateCharacter();
    void UpdateStage();
    void UpdateOptions(SliderStep sliders);
    void UpdateKeyConfig();
    void UpdateDisplay(SliderStep sliders);
    void ApplyMusicVolume();
    bool ToggleLanguage();

    // Drawing (title_draw.cpp).
    void DrawLogoLayer();
    void DrawIntroMenu();
    void DrawPanel(int32_t which, int m);
    void DrawMainPanel(int m);
    void DrawDifficultyPanel(int m);
    void DrawCharacterPanel();
    void DrawStagePanel(int m);
    void DrawOptionsPanel(int m);
    void DrawKeyConfigPanel(int m);
    void DrawDisplayPanel(int m);
    void DrawHelpLine();
    void DrawFades();
};
