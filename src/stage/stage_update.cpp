// One frame of play, in its fixed order. Objects of later work slot into the
// marked places; the order itself does not change.
#include "app/play_state.h"
#include "objects/character.h"
#include "player/my_ship.h"
#include "stage/global_info.h"
#include "stage/information.h"
#include "stage/scene_stage.h"

void Scene_Stage::PlayUpdate() {
    // 1. FIELD BACKGROUND: the 3D field's per-frame step.
    // 2. BEAMS: each beam generator's step; a false step destroys it.
    // 3. LEAVES: animation counter, countdown and fade; a leaf faded for 20 frames goes.
    // The ship is taken on the first play frame, before its first update.
    if (ship == nullptr) ship = Spawn<MyShip>(lists[kListShip], *this, kShipStartX, kShipStartY);
    UpdateAll(lists[kListShip]);
    // 4. SHIP: the ship's search for its homing target over the boss and enemy lists.
    UpdateAll(lists[kListShot]);
    UpdateAll(lists[kListEnemy]);
    UpdateAll(lists[kListBullet]);
    UpdateAll(lists[kListBeam]);
    UpdateAll(lists[kListBoss]);
    UpdateAll(lists[kListSpareB]);
    UpdateAll(lists[kListParticle]);
    UpdateAll(lists[kListItem]);
    // 7. BOMBS: each bomb's step; a false step destroys it.
    // 8. BARRIERS: counter + 1, life - 1; a ring whose life falls below 0 goes.
    // 9. FIELD: TickField.
    // PARTICLES: notices emit into the particle list once it exists.
    StepNotices(lists[kListNotice], input, nullptr);
    StepBanners(lists[kListInfo]);
    StepTallyIfAny();
    if (dialogue.active) DialogueStep(dialogue, input, &lists[kListNotice]);
    // 14. COLLISIONS: item pick-up, ship against bullets, shots against enemies,
    //     ship against barrier rings, kill requests, shots against bosses,
    //     bombs against enemies, bosses and bullets.
    SpawnerStep(spawner, stageFrame, PlayState.difficulty, *this);
    if (ClockRuns()) stageFrame += 1;
    if (fieldAfter > 0) fieldAfter -= 1;
}

void Scene_Stage::StepTallyIfAny() {
    if (tally == nullptr) return;
    switch (StepTally(*tally, input)) {
        case kTallyCounted:
            if (PlayState.playMode == 2) {
                state = kStageReplayDone;
                endFrame = 1;
            }
            break;
        case kTallyClosed:
            tally = nullptr;
            break;
        default:
            break;
    }
}
