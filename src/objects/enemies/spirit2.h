// A spirit a ghost leaves behind: it materialises (untouchable meanwhile),
// wakes after a second, fires one aimed spray a moment later and bursts,
// counted as shot down.
#pragma once

#include "objects/enemies/enemy_base.h"

class Spirit2 : public Enemy {
public:
    Spirit2(TaskList& list, float x, float y, bool variant);

    void Update() override;
    void DrawUnit() override;

private:
    void Volley();
};
