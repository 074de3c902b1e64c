/*
 * Takes a snapshot of the running stage after a loop pass and folds it into figures that outlast
 * the stage. Current values are overwritten on each pass, while the maxima and the hit and boss
 * counters build up. Those counters compare the new pass with what the previous one left in the
 * same fields, so the old values must be read before they are replaced.
 */
#include "headless/stage_watch.h"

#include <cstring>

#include "app/scene.h"
#include "bosses/framework/boss.h"
#include "kit/kit.h"
#include "objects/tasks/character.h"
#include "objects/tasks/task.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

namespace {

// Bytes go in lowest first by shifting, so the digest doesn't depend on the machine's byte order.
// The multiplication wraps at 32 bits, as the hash needs.
struct Fnv1a {
    uint32_t h = 2166136261u;
    void Add(uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) h = (h ^ ((word >> shift) & 0xFFu)) * 16777619u;
    }
    // Hashes the bit pattern, not the value, so 0.0 and -0.0 give different digests.
    void Add(float value) {
        uint32_t bits;  // (std::bit_cast is missing from the browser build's library)
        std::memcpy(&bits, &value, sizeof bits);
        Add(bits);
    }
};

}  // namespace

void StageWatch::Observe() {
    randomDigest = RandomStateDigest();
    Scene_Stage* stage = CurrentStage;
    // Without a stage the remaining fields keep the last stage's values; only the random digest
    // moves on.
    if (stage == nullptr) return;
    seen = true;
    stageState = stage->state;
    stageFrame = stage->stageFrame;
    fieldGauge = stage->fieldGauge;
    // Must come before shipPresent and shipState are overwritten. A hit lasting 30 passes then
    // counts once, on its first pass.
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
    // Also stored when null, so a later boss counts even if it is allocated at the same address.
    lastBoss_ = boss;
    bossClass = boss != nullptr ? BossClassName(boss->bossNumber) : "";
    bossAttack = boss != nullptr ? boss->attackNumber : 0;
    bossPhase = boss != nullptr ? boss->phaseIndex : 0;
    bossHp = boss != nullptr ? boss->hp : 0;
    bossTimer = boss != nullptr && boss->phaseRunning ? boss->attack.timeLimit - boss->phaseFrames : 0;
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
    if (stage->lists.Created()) {
        Fnv1a digest;
        objects = 0;
        for (int id = 0; id < kStageListCount; ++id) {
            stage->lists[static_cast<StageListId>(id)].ForEach([&](Task& task) {
                // Notices and banners are tasks without a place on the field.
                const auto* c = dynamic_cast<const Character*>(&task);
                if (c == nullptr) return;
                ++objects;
                // The list's id is hashed too, so an object with the same motion in another list
                // changes the digest.
                digest.Add(static_cast<uint32_t>(id));
                digest.Add(c->x);
                digest.Add(c->y);
                digest.Add(c->vx);
                digest.Add(c->vy);
                digest.Add(static_cast<uint32_t>(c->count));
            });
        }
        objectsDigest = digest.h;
    }
}
