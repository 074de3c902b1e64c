// The bomb object, its creation in the stage's bomb list and how long each
// kind lives.
#include "player/my_bomb.h"

#include "app/scene.h"
#include "objects/tasks/task_list.h"
#include "stage/scene_stage.h"

MyBomb::MyBomb(TaskList& list, int32_t k, float x0, float y0, int32_t p)
    : Task(list), param(p), x(x0), y(y0), kind(k) {}

// Callers must allow for null: without a current stage or its bomb list nothing is made.
MyBomb* CreateBomb(int32_t kind, float x, float y, int32_t param) {
    TaskList* bombs = CurrentStage != nullptr ? CurrentStage->BombList() : nullptr;
    if (bombs == nullptr) return nullptr;
    return Spawn<MyBomb>(*bombs, kind, x, y, param);
}

// UpdateBomb ages a bomb before checking this, so a duration of 30 ends it on its 30th update.
int32_t BombDuration(int32_t kind, int32_t param) {
    switch (kind) {
        case kBombClear:
        case kBombClearHard:
        case kBombSweep:
            return param;
        case kBombReleaseBurst:
            return 30;
        case kBombTessaly:
            return 360;
        case kBombPelliwen:
            return 300;
        case kBombMorrit:
            return 240;
        case kBombOrlenne:
            return 180;
        case kBombHaskett:
            return 150;
        // An unknown kind is over at its first update.
        default:
            return 0;
    }
}

// Falls below zero once elapsed passes the duration; BombCoversBullet also shapes Orlenne's and
// Haskett's reach by it.
int32_t BombRemaining(const MyBomb& bomb) { return BombDuration(bomb.kind, bomb.param) - bomb.elapsed; }
