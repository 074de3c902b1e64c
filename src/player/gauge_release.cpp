// The release: the gauge becomes a field, with its leaves and the burst that
// sweeps the other colour away from the ship.
#include "app/play_state.h"
#include "app/assets/sound_effects.h"
#include "effects/autumn_particle.h"
#include "kit/kit.h"
#include "player/gauge_field.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"
#include "stage/stage_score.h"

namespace {

constexpr int32_t kReplacedFieldBonus = 500000;

// 50 leaves for the first two seasons, a single one for the third. A leaf
// that finds no free node is skipped without drawing its random numbers.
void SpawnLeaves(Scene_Stage& stage) {
    if (!stage.lists.Created()) return;
    TaskList& leaves = stage.lists[kListLeaf];
    const uint16_t season = stage.fieldSeason;
    const int count = season == 2 ? 1 : 50;
    for (int i = 0; i < count; ++i) {
        if (leaves.FreeCount() < 2) continue;  // the pool hands out no node below 2
        const int seed = (Random(1000) + 753 * i) % 10000;
        const int time = Random(100) + 317 * i;
        CreateLeaf(leaves, season, static_cast<uint16_t>(seed), time);
    }
}

}  // namespace

void Release(Scene_Stage& stage) {
    MyShip* ship = stage.ship;
    if (stage.fieldGauge > 0) {
        // A release during a field pays the old one off; its growth
        // (fieldElapsed, fieldAfter) carries over to the new one.
        FadeFieldLeaves(stage);
        PlaySoundEffect(kSoundItemExtend, true, 1.0f);
        AddScore(kReplacedFieldBonus);
        ProtectShipIfNormal(stage);
    }
    PlaySoundEffect(kSoundCharge1, true, 1.0f);
    stage.fieldGauge = static_cast<uint32_t>(GaugePercent() * static_cast<int32_t>(kFieldGaugeMax) / 100);
    AddCapped(PlayState.releaseCount, 1);
    PlayState.gauge = 0;
    stage.fieldSeason = static_cast<uint16_t>(Random(2));
    SpawnLeaves(stage);
    if (ship == nullptr) return;
    ship->Protect();
    CreateBomb(kBombReleaseBurst, ship->x, ship->y, ship->supportB);
}
