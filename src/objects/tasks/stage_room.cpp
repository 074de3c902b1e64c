/*
 * Finds a list of the current stage and applies the same two-node threshold as
 * ObjectPool::TakeNode, so both agree.
 */
#include "objects/tasks/stage_room.h"

#include "app/scene.h"
#include "stage/scene_stage.h"

TaskList* StageList(StageListId id) {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return nullptr;
    return &CurrentStage->lists[id];
}

bool StageListHasRoom(StageListId id) {
    TaskList* list = StageList(id);
    return list != nullptr && list->FreeCount() >= 2;
}
