/*
 * Copies figures out of the running stage into plain fields, so they outlast it. Each pass
 * overwrites the current values, while the hit count, the boss count and the maxima build up
 * across passes. With no stage, nothing changes.
 */
#include "app/headless_stage_watch.h"

#include "app/scene.h"
#include "bosses/boss.h"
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
    // Must be worked out before the ship fields are overwritten: only the change into the hit
    // state counts, so ten passes spent in it add one hit.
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
    const Boss* boss = stage->currentBoss;
    if (boss != nullptr && boss != lastBoss_) ++bossesMet;
    // Stored even when null, so a boss that appears after a gap counts as newly met.
    lastBoss_ = boss;
    bossClass = boss != nullptr ? BossClassName(boss->bossNumber) : "";
    bossAttack = boss != nullptr ? boss->attackNumber : 0;
    bossPhase = boss != nullptr ? boss->phaseIndex : 0;
    bossHp = boss != nullptr ? boss->hp : 0;
    // Frames left: a limit of 1800 with 600 frames run gives 1200.
    bossTimer = boss != nullptr && boss->phaseRunning ? boss->attack.timeLimit - boss->phaseFrames : 0;
    // Zeroed first, so a stage without created lists reports none.
    bullets = beamSegments = rings = enemies = items = 0;
    if (stage->lists.Created()) {
        bullets = stage->lists[kListBullet].LiveCount();
        beamSegments = stage->lists[kListBeam].LiveCount();
        rings = stage->lists[kListBarrier].LiveCount();
        enemies = stage->lists[kListEnemy].LiveCount();
        items = stage->lists[kListItem].LiveCount();
    }
    if (bullets > maxBullets) maxBullets = bullets;
    if (beamSegments > maxBeamSegments) maxBeamSegments = beamSegments;
    if (rings > maxRings) maxRings = rings;
    if (enemies > maxEnemies) maxEnemies = enemies;
    if (items > maxItems) maxItems = items;
}
