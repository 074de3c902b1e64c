// One frame of play, in its fixed order. Objects of later work slot into the
// marked places; the order itself does not change.
#include "app/play_state.h"
#include "objects/tasks/character.h"
#include "objects/collision/collision_passes.h"
#include "objects/items/item.h"
#include "objects/beams/plaser_generator.h"
#include "effects/autumn_particle.h"
#include "effects/barrier.h"
#include "effects/particle.h"
#include "player/gauge_field.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "player/my_shot.h"
#include "player/ship_collision.h"
#include "stage/global_info.h"
#include "stage/information.h"
#include "stage/scene_stage.h"

namespace {

// Notices put their falling pieces and title pieces into the particle list.
class StageNoticeParticles : public NoticeParticles {
public:
    void Emit(int type, float x, float y, int param) override {
        CreateParticle(type, x, y, 0.0f, 0.0f, 0, param);
    }
};

void UpdateBombs(TaskList& bombs) {
    bombs.ForEach([](Task& t) {
        if (!UpdateBomb(static_cast<MyBomb&>(t))) t.Destroy(1);
    });
}

}  // namespace

void Scene_Stage::PlayUpdate() {
    StepField(field, cameraHold);
    // 2. BEAMS: each beam generator's step; a false step destroys it.
    StepGenerators(lists[kListBeamGenerator]);
    StepLeaves(lists[kListLeaf]);
    // The ship is taken on the first play frame, before its first update.
    if (ship == nullptr) ship = Spawn<MyShip>(lists[kListShip], *this, kShipStartX, kShipStartY);
    UpdateAll(lists[kListShip]);
    TargetingPass(*ship, lists[kListBoss], lists[kListEnemy]);
    UpdateAll(lists[kListShot]);
    UpdateAll(lists[kListEnemy]);
    UpdateAll(lists[kListBullet]);
    UpdateAll(lists[kListBeam]);
    UpdateAll(lists[kListBoss]);
    UpdateAll(lists[kListSpareB]);
    UpdateAll(lists[kListParticle]);
    UpdateAll(lists[kListItem]);
    UpdateBombs(lists[kListBomb]);
    // 8. BARRIERS: counter + 1, life - 1; a ring whose life falls below 0 goes.
    StepBarriers(lists[kListBarrier]);
    TickField(*this);
    StageNoticeParticles particles;
    StepNotices(lists[kListNotice], input, &particles);
    StepBanners(lists[kListInfo]);
    StepTallyIfAny();
    if (dialogue.active) DialogueStep(dialogue, input, &lists[kListNotice]);
    // COLLISIONS, in their fixed order.
    ItemPickUpPass(lists[kListItem], lists[kListShip]);
    ShipVersusBullets(*ship, lists[kListBullet], lists[kListBeam]);
    ShotsVersusEnemies(lists[kListShot], lists[kListEnemy]);
    ShipVersusBarriers(*ship, lists[kListBarrier]);
    KillRequestPass(lists[kListEnemy]);
    ShotsVersusBosses(lists[kListShot], lists[kListBoss]);
    BombsVersusEnemies(lists[kListBomb], lists[kListEnemy], KillEnemy);
    BombsVersusBosses(lists[kListBomb], lists[kListBoss]);
    BombsVersusBullets(lists[kListBomb], lists[kListBullet], lists[kListBeam], lists[kListBeamGenerator]);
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
