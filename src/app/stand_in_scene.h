// The first scene until the title scene exists: shows the caution picture
// dimmed with the game's name, and quits on the shot or bomb button.
#pragma once

#include "app/scene.h"

class Scene_StandIn : public Scene_Base {
public:
    bool Init(uint8_t skipFrame) override;
    bool Finalize() override;
    int Update() override;
    void Draw() override;

private:
    KitImage picture_ = -1;
    KitFont font_ = -1;
};
