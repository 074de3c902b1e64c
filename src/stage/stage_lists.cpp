#include "stage/stage_lists.h"

#include <cstddef>
#include <new>

#include "objects/tasks/attack.h"
#include "objects/enemies/enemy_base.h"
#include "objects/tasks/list_capacities.h"

namespace {

struct StageListSpec {
    int capacity;            // holds capacity - 1 objects
    std::size_t objectSize;  // the largest object the list stores
};

// Room for the object classes of later work; a larger class is refused by
// Spawn, and the list tests show it.
constexpr std::size_t kSmallNode = NodeSizeFor<Attack, Enemy>() > 256 ? NodeSizeFor<Attack, Enemy>() : 256;
constexpr std::size_t kLargeNode = 1024;  // the ship and the bosses carry much state

constexpr StageListSpec kSpecs[kStageListCount] = {
    {kMyShipListSize, kLargeNode},
    {kMyShotListSize, kSmallNode},
    {kMyBombListSize, kLargeNode},
    {kEnemyListSize, kLargeNode},
    {kEShotListSize, kSmallNode},
    {kPLaserListSize, kSmallNode},
    {kPLaserGeneratorListSize, kSmallNode},
    {kInformationListSize, kSmallNode},
    {kParticleListSize, kSmallNode},
    {kItemListSize, kSmallNode},
    {300, kSmallNode},  // spare A
    {kBossListSize, kLargeNode},
    {10, kSmallNode},   // spare B
    {kBarrierListSize, kSmallNode},
    {kAutumnParticleListSize, kSmallNode},
    {kGlobalInfoListSize, kSmallNode},
};

}  // namespace

bool StageLists::Create() {
    Destroy();
    for (int i = 0; i < kStageListCount; ++i) {
        try {
            lists_[i].reset(new TaskList(kSpecs[i].capacity, kSpecs[i].objectSize));
        } catch (const std::bad_alloc&) {
            Destroy();
            return false;
        }
    }
    return true;
}

void StageLists::Destroy() {
    // Objects first, all of them, so that no object outlives a list it points into.
    for (auto& list : lists_)
        if (list) list->DestroyAll();
    for (int i = kStageListCount - 1; i >= 0; --i) lists_[i].reset();
}
