// The records viewer: a menu leading to three read-only views, the ten best
// runs per difficulty and character, the best practice score per stage, and
// the spell-card results. Views change with a short slide and fade.
#pragma once

#include <cstdint>

#include "app/menus/menu_cursor.h"
#include "app/scene.h"

enum RecordView : int32_t {
    kRecordMenu = 0,
    kRecordRuns = 1,
    kRecordPractice = 2,
    kRecordSpells = 3,
    kRecordLeaving = 4,
};

constexpr int32_t kRecordLockFrames = 20;   // a view transition; input is ignored
constexpr int32_t kRecordChangeFade = 10;   // re-fade after a difficulty, character or spell change
constexpr int32_t kRecordLastSpell = 6;

class Scene_Record : public Scene_Base {
public:
    Scene_Record();

    bool Init(uint8_t skipFrame) override;
    bool Finalize() override;
    int Update() override;
    void Draw() override;

    MenuCursor menu;
    MenuCursor characterCursor;
    MenuCursor difficultyCursor;
    int32_t spell = 0;
    int32_t view = kRecordMenu;
    int32_t previousView = kRecordLeaving;
    int32_t lock = 0;
    int32_t changeFade = 0;

private:
    void UpdateMenu();
    void UpdateTables();
    void UpdateSpells();
    void BackToMenu();

    // record_draw.cpp
    void DrawView(int32_t which, int x0, int alpha);
    void DrawMenu(int x0, int alpha);
    void DrawHeader(int x0);
    void DrawRuns(int x0);
    void DrawPractice(int x0);
    void DrawSpells(int x0);
    void DrawHelp(int32_t which, int alpha);
};
