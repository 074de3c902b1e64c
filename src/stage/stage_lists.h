// The stage's task lists: one per object category, each with its fixed pool,
// made once when the stage starts and freed when it ends.
#pragma once

#include <memory>

#include "objects/tasks/task_list.h"

enum StageListId {
    kListShip,
    kListShot,
    kListBomb,
    kListEnemy,
    kListBullet,
    kListBeam,
    kListBeamGenerator,
    kListNotice,
    kListParticle,
    kListItem,
    kListSpareA,  // made and drawn with the 3D field, never filled
    kListBoss,
    kListSpareB,  // updated, never filled
    kListBarrier,
    kListLeaf,
    kListInfo,
    kStageListCount,
};

class StageLists {
public:
    // Allocates every pool; false when any allocation fails (nothing is kept).
    bool Create();
    // Releases every object, then the pools.
    void Destroy();
    bool Created() const { return lists_[0] != nullptr; }

    TaskList& operator[](StageListId id) { return *lists_[id]; }

private:
    std::unique_ptr<TaskList> lists_[kStageListCount];
};
