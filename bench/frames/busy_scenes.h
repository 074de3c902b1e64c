// The busiest frames the game draws, played through the real scene loop after
// the real start-up: a practice stage at Overdrive whose first frame puts a
// boss in one of her cards (powered: level 6, never ending) or fills the
// bullet list. The ship cannot be hit (the runner's invulnerable fixture).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/play_state.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "bosses/sollvane1/boss_sollvane1.h"
#include "headless/fixtures.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_graphics.h"
#include "objects/bullets/eshot_layers.h"
#include "objects/tasks/game_math.h"
#include "stage/scene_stage.h"

struct BusyScene {
    const char* name;
    int stage;           // practised stage
    int warmUpFrames;    // played undrawn first
    int measuredFrames;  // then drawn and measured, one by one
    bool weave;          // the ship weaves left and right (else it stands still)
    void (*begin)(Scene_Stage& stage);  // at the stage's first frame
    void (*each)(Scene_Stage& stage);   // before every later frame
};

namespace busy {

// A boss of the stage's own kind set into the attack, powered and endless.
template <class B>
B* EnterCard(Scene_Stage& stage, int32_t phaseIndex, int32_t attackNumber, float y) {
    B* boss = Spawn<B>(stage.lists[kListBoss]);
    if (boss == nullptr) return nullptr;
    boss->x = 211.0f;
    boss->y = y;
    boss->attackNumber = attackNumber;
    boss->phaseIndex = phaseIndex;
    boss->SetupAttack();
    boss->BeginAttack();
    boss->powered = 1;
    boss->attack.maxHp = 1 << 30;  // the ship's shots never end it
    boss->attack.timeLimit = 1 << 30;
    boss->hp = boss->attack.maxHp;
    return boss;
}

inline void SollvaneCard1(Scene_Stage& s) { EnterCard<Boss_Sollvane1>(s, 6, 1, 120.0f); }
inline void SollvaneCard2(Scene_Stage& s) { EnterCard<Boss_Sollvane1>(s, 10, 3, 120.0f); }
inline void SollvaneCard3(Scene_Stage& s) { EnterCard<Boss_Sollvane1>(s, 13, 4, 357.0f); }

inline void LavirreLastCard(Scene_Stage& s) {
    if (Boss_Lavirre1* boss = EnterCard<Boss_Lavirre1>(s, 14, 5, 120.0f)) boss->moving = 0;
}
// What the ship absorbs is forgotten and the clock stays in the card, so
// the sight stays closed and the card at level 6.
inline void HoldLavirre(Scene_Stage& s) {
    if (Boss* boss = s.currentBoss) {
        boss->absorbed = 0;
        if (boss->phaseFrames > 3000) boss->phaseFrames = 1200;
    }
}

// Every bullet graphic the game draws, each neighbour another: circling in
// place over the field, the list kept full.
inline const std::vector<uint16_t>& DrawnGraphics() {
    static const std::vector<uint16_t> graphics = [] {
        std::vector<uint16_t> g;
        for (int i = 1; i < 500; ++i)
            if (EShotGraphic(static_cast<uint16_t>(i)).layers[kLayerBody] != 0 &&
                EShotGraphic(static_cast<uint16_t>(i)).radius < 10.0f)
                g.push_back(static_cast<uint16_t>(i));
        return g;
    }();
    return graphics;
}

inline void FillMixedBullets(Scene_Stage&) {
    static int next = 0;
    const std::vector<uint16_t>& graphics = DrawnGraphics();
    for (;;) {
        EShotDesc d;
        d.x = static_cast<float>(30 + next * 37 % 361);
        d.y = static_cast<float>(30 + next * 53 % 351);
        d.graphic = graphics[static_cast<size_t>(next) % graphics.size()];
        d.moveKind = 5;
        d.p1 = next % 2 ? 0.03f : -0.03f;
        const float a = static_cast<float>(next) * 0.37f;
        d.vx = 0.6f * SinF(a);
        d.vy = 0.6f * CosF(a);
        if (InitEShot(TakeEShot(), d, true, nullptr) == nullptr) break;
        ++next;
    }
}

}  // namespace busy

// Sollvane's three cards and Lavirre's last at Overdrive, and a full list
// of every bullet graphic.
inline const std::vector<BusyScene>& BusyScenes() {
    static const std::vector<BusyScene> scenes = {
        {"sollvane1_card1", 1, 300, 600, false, busy::SollvaneCard1, nullptr},
        {"sollvane1_card2", 1, 300, 600, false, busy::SollvaneCard2, nullptr},
        {"sollvane1_card3", 1, 300, 600, false, busy::SollvaneCard3, nullptr},
        {"lavirre1_last_card", 2, 1200, 600, true, busy::LavirreLastCard, busy::HoldLavirre},
        {"mixed_bullets", 1, 60, 300, false, busy::FillMixedBullets, busy::FillMixedBullets},
    };
    return scenes;
}

inline const BusyScene* FindBusyScene(const std::string& name) {
    for (const BusyScene& s : BusyScenes())
        if (name == s.name) return &s;
    return nullptr;
}
