#include "stage/stage_lists.h"

#include <new>

#include "objects/attack.h"
#include "objects/enemy_base.h"

namespace {

// Room for the object classes of later work; a larger class is refused by
// Spawn, and the list tests show it.
constexpr std::size_t kSmallNode = NodeSizeFor<Attack, Enemy>() > 256 ? NodeSizeFor<Attack, Enemy>() : 256;
constexpr std::size_t kLargeNode = 1024;  // the ship and the bosses carry much state

constexpr StageListSpec kSpecs[kStageListCount] = {
    {2, kLargeNode},     // ship
    {300, kSmallNode},   // shots
    {10, kLargeNode},    // bombs
    {100, kLargeNode},   // enemies and familiars
    {4096, kSmallNode},  // bullets
    {3000, kSmallNode},  // beam segments
    {100, kSmallNode},   // beam generators
    {10, kSmallNode},    // notices
    {3000, kSmallNode},  // particles
    {1024, kSmallNode},  // items
    {300, kSmallNode},   // spare A
    {2, kLargeNode},     // bosses
    {10, kSmallNode},    // spare B
    {60, kSmallNode},    // barrier rings
    {500, kSmallNode},   // leaves
    {3, kSmallNode},     // result banners
};

}  // namespace

const StageListSpec& StageListSpecOf(StageListId id) { return kSpecs[id]; }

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
