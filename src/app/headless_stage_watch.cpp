#include "app/headless_stage_watch.h"

#include "app/scene.h"
#include "objects/task.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

void StageWatch::Observe() {
    Scene_Stage* stage = CurrentStage;
    if (stage == nullptr) return;
    seen = true;
    stageState = stage->state;
    stageFrame = stage->stageFrame;
    fieldGauge = stage->fieldGauge;
    const bool wasHit = shipPresent && shipState == kShipHit;
    shipPresent = stage->ship != nullptr;
    if (shipPresent) {
        const MyShip& ship = *stage->ship;
        playFrames = ship.count;
        shipState = ship.state;
        shipStateTimer = ship.stateTimer;
        shipX = ship.x;
        shipY = ship.y;
        supportB = ship.supportB;
        if (ship.state == kShipHit && !wasHit) ++shipHits;
    }
    auto linked = [stage](StageListId id) {
        int32_t n = 0;
        if (stage->lists.Created()) stage->lists[id].ForEach([&n](Task&) { ++n; });
        return n;
    };
    bullets = linked(kListBullet);
    beamSegments = linked(kListBeam);
    rings = linked(kListBarrier);
    if (bullets > maxBullets) maxBullets = bullets;
    if (beamSegments > maxBeamSegments) maxBeamSegments = beamSegments;
    if (rings > maxRings) maxRings = rings;
}
