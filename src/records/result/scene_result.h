// The result of a normal game: character, difficulty, stage reached and
// score over the character's background; a score that enters the top ten of
// its character and difficulty takes a name, stored when the scene ends. The
// player's confirmation leads on to the replay menu, or to the title after a
// continued run, whose replay cannot be saved.
#pragma once

#include <cstdint>

#include "app/menus/name_entry.h"
#include "app/scene.h"

enum ResultMode : int32_t {
    kResultShowing = 1,   // no entry, or the entry is finished
    kResultEntering = 2,  // typing a name
};

constexpr int32_t kResultFadeFrames = 120;  // fade-in (input ignored) and fade-out

class Scene_Result : public Scene_Base {
public:
    bool Init(uint8_t skipFrame) override;
    bool Finalize() override;
    int Update() override;
    void Draw() override;

    int32_t mode = kResultShowing;
    int32_t rank = -1;  // 1..10 in the run table, -1 none
    NameEntry entry;
};
