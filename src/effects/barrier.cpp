/*
 * Keeps each ring alive by a balance of growth: placing adds to it, the list's step takes some
 * away, and a ring that runs out is destroyed. The list holds the rings while carriers keep plain
 * pointers to them. KeepBarrier therefore tests its pointer with HoldsBarrier first, and creates a
 * ring when the test fails.
 */
#include "effects/barrier.h"

#include <algorithm>

#include "app/scene.h"
#include "objects/tasks/character.h"
#include "objects/tasks/task_list.h"
#include "stage/scene_stage.h"

namespace {

constexpr int32_t kRingGrowthStart = 2;
constexpr int32_t kRingGrowthPerPlacing = 2;

}  // namespace

Barrier::Barrier(TaskList& list, Character* owner_, int32_t colour_, float radius_)
    : Task(list),
      owner(owner_),
      x(owner_ != nullptr ? owner_->x : 0.0f),
      y(owner_ != nullptr ? owner_->y : 0.0f),
      radius(radius_),
      growth(kRingGrowthStart),
      count(0),
      colour(colour_) {}

Barrier* CreateBarrier(Character* owner, int32_t colour, float radius) {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return nullptr;
    return Spawn<Barrier>(CurrentStage->lists[kListBarrier], owner, colour, radius);
}

void PlaceBarrier(Barrier& ring, float radius, float x, float y) {
    ring.growth = std::min(ring.growth + kRingGrowthPerPlacing, kRingGrowthMax);
    ring.radius = radius;
    ring.x = x;
    ring.y = y;
}

bool HoldsBarrier(const Barrier* ring, const Character* owner) {
    return ring != nullptr && ring->alive && ring->owner == owner;
}

Barrier* KeepBarrier(Barrier* ring, Character& owner, int32_t colour, float radius) {
    if (!HoldsBarrier(ring, &owner)) return CreateBarrier(&owner, colour, radius);
    PlaceBarrier(*ring, radius, owner.x, owner.y);
    return ring;
}

void StepBarriers(TaskList& rings) {
    rings.ForEach([](Task& t) {
        Barrier& ring = static_cast<Barrier&>(t);
        ring.count += 1;
        // A new ring that is never placed goes 2, 1, 0 and is destroyed on its third step; one at
        // 60 goes on its 61st.
        ring.growth -= 1;
        if (ring.growth < 0) ring.Destroy(1);
    });
}
