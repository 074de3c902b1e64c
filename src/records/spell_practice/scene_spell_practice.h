// The list of spell practice, for the character and difficulty chosen at the
// title: every card a boss fights, by name with its practice captures and
// attempts once the player has met it in a game, unknown before. The chosen
// card is fought alone (the stage in spell practice), which comes back here.
#pragma once

#include <cstdint>

#include "app/menus/menu_cursor.h"
#include "app/scene.h"

constexpr int32_t kSpellPracticeFadeFrames = 30;  // fade-in (input ignored) and fade-out

class Scene_SpellPractice : public Scene_Base {
public:
    Scene_SpellPractice();

    bool Init(uint8_t skipFrame) override;
    bool Finalize() override;
    int Update() override;
    void Draw() override;

    MenuCursor list;     // one row per practice card; unknown cards disabled
    int32_t known = 0;   // cards the player can practise
    int32_t next = 0;    // the scene to go to once the fade-out is over

private:
    void Leave(int sceneId);
    // spell_practice_draw.cpp
    void DrawHeader();
    void DrawRows();
};
