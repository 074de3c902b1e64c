/*
 * Runs gauge items from creation to pick-up. Update picks one of three motions, homing first, then
 * scattering, then falling, and afterwards decides whether the ship attracts the item, so homing
 * begins on the next update. The separate pick-up pass tests items against each ship, credits the
 * gauge through PickUpTest and destroys the item taken. Items read the ship through CurrentStage,
 * and both may be null in Update.
 */
#include "objects/items/item.h"

#include <algorithm>
#include <cmath>

#include "app/assets/picture_table.h"
#include "app/play_state.h"
#include "app/scene.h"
#include "effects/particle.h"
#include "kit/kit.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/stage_room.h"
#include "objects/tasks/task_list.h"
#include "player/gauge_field.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

namespace {

constexpr float kHomingSpeed = 8.0f;
constexpr float kFallLimit = 2.4f;
constexpr int32_t kScatterFrames = 40;
constexpr float kAttractAbove = 120.0f;  // the ship in the top of the field
constexpr float kAttractWithin = 48.0f;
constexpr int32_t kSparkle = 40;

MyShip* StageShip() { return CurrentStage != nullptr ? CurrentStage->ship : nullptr; }

}  // namespace

Item::Item(TaskList& list, float x0, float y0, bool scatter, float angle, uint8_t v)
    : Character(list, x0, y0), attracted(0), scattering(scatter ? 1 : 0), variant(v) {
    // Angles are measured from straight down, since y grows downward: angle 0 gives vx = 0 and vy
    // = 5. Homing and sparkles use the same convention.
    if (scatter) {
        vx = 5.0f * SinF(angle);
        vy = 5.0f * CosF(angle);
    } else {
        vy = -1.6f;  // it pops upward first
    }
}

Item* InitItem(void* node, float x, float y, bool scatter, float angle, uint8_t variant) {
    TaskList* items = StageList(kListItem);
    if (items == nullptr || node == nullptr) return nullptr;
    Item* item = ConstructInNode<Item>(*items, node, x, y, scatter, angle, variant);
    // Counted only after construction succeeds, so a spawn that found no node leaves the total
    // unchanged.
    if (item != nullptr) PlayState.itemsSpawned += 1;
    return item;
}

void Item::Update() {
    MyShip* s = StageShip();
    if (attracted) {
        if (s == nullptr || s->state == kShipDying) {
            // It hangs where it is while the ship is down.
            vx = vy = 0.0f;
            // Attraction is tested again below in this same update. An item still in range is
            // marked again and stays at rest; one out of range goes back to its scatter or fall
            // motion from zero speed.
            attracted = 0;
        } else {
            // The x difference goes first, which gives an angle from the downward axis and pairs
            // sine with x. A ship 30 right and 40 below gives vx = 4.8 and vy = 6.4.
            const float a = Atan2F(s->x - x, s->y - y);
            vx = static_cast<float>(kHomingSpeed * SinD(static_cast<double>(a)));
            vy = static_cast<float>(kHomingSpeed * CosD(static_cast<double>(a)));
        }
    } else if (scattering) {
        if (count >= kScatterFrames) {
            vx = vy = 0.0f;
            scattering = 0;
        } else {
            // The burst loses 8% of its speed each frame. The small downward push is added before
            // the damping, so vy settles towards about 0.35 instead of zero.
            vx = static_cast<float>(vx * 0.92);
            vy = static_cast<float>(static_cast<float>(vy + 0.03) * 0.92);
        }
    } else {
        // From the initial -1.6 the item takes 80 updates to stop rising and 120 more to reach the
        // limit of 2.4.
        const float v = static_cast<float>(vy + 0.02);
        vy = std::min(v, kFallLimit);
    }
    if (!attracted && s != nullptr) {
        // Any one of three conditions is enough: a ship high in the field, a ship close by, or a
        // running fieldGauge. The first and last pull items from any distance.
        if (s->y < kAttractAbove || Distance(x, y, s->x, s->y) < kAttractWithin ||
            (CurrentStage != nullptr && CurrentStage->fieldGauge > 0))
            attracted = 1;
    }
    x = std::clamp(x, 10.0f, 410.0f);
    if (!attracted && count % 8 == 0) {
        for (int i = 0; i < 2; ++i) {
            // The two sparkles circle in opposite directions, at 0.6 and -0.4 radian per count: at
            // count 40 the angles are 24 and -16.
            const float a = static_cast<float>((0.6 - i) * count);
            // No draws for a sparkle that has no room.
            if (!StageListHasRoom(kListParticle)) continue;
            // Two separate statements fix the order of the draws, which C++ leaves open between
            // function arguments. The first goes to y and the second to x; a draw of 0.5 makes
            // that axis's radius 24.
            const float r1 = RandomSigned();
            const float r2 = RandomSigned();
            CreateParticle(kSparkle, x + (r2 * 8.0f + 20.0f) * SinF(a), y + (r1 * 8.0f + 20.0f) * CosF(a) + vy * 10.0f);
        }
    }
}

void Item::Draw() {
    // Eight pictures lie in two rows of four: variant 5 is column 1 of row 1, at 940, 20.
    const KitImage cell = PictureCell("img\\particles.png", 920 + 20 * (variant % 4), 20 * (variant / 4), 20, 20);
    // It rocks by up to 0.2 radian, once every 90 frames.
    const double angle = 0.2 * SinD(count * 6.28318 / 90.0);
    DrawImageRotated(std::trunc(x) + 10.0f, std::trunc(y) + 10.0f, 1.0, angle, cell, true, false);
}

// Despite its name this changes state: a true result has already counted the item and credited the
// gauge. The caller has to remove the item at once, or the next call credits it again. A distance
// of exactly 8 is a miss.
bool PickUpTest(const Item& item, MyShip& ship) {
    if (ship.state == kShipDying || ship.state == kShipGameOver) return false;
    if (Distance(item.x, item.y, ship.x, ship.y) >= 8.0f) return false;
    PlayState.itemsCollected += 1;
    CreditAbsorb(*ship.stage, 300, false);
    AddCapped(PlayState.gaugeItems, 1);
    AddCapped(PlayState.gaugeItemsAll, 1);
    return true;
}

void ItemPickUpPass(TaskList& items, TaskList& ships) {
    Task* const shipEnd = ships.Sentinel();
    for (Task* s = shipEnd->next; s != shipEnd; s = s->next) {
        MyShip& ship = *static_cast<MyShip*>(s);
        Task* const end = items.Sentinel();
        for (Task* t = end->next; t != end; t = t->next) {
            const Item& item = *static_cast<Item*>(t);
            // 8 or more away on either axis is out of reach anyway.
            if (std::fabs(item.x - ship.x) >= 8.0f || std::fabs(item.y - ship.y) >= 8.0f) continue;
            if (!PickUpTest(item, ship)) continue;
            t->Destroy(1);
            // Returning here also means that t->next is not read after the item was destroyed. It
            // leaves both loops, so the limit holds across all ships together.
            return;  // one item a frame
        }
    }
}
