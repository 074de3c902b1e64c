/*
 * Turns a pattern number into items placed around a unit: one on the spot, a tilted pair, or rings
 * built by repeated calls of RingItem. Each item needs a node from the stage's item list, and a
 * node once taken is filled by InitItem straight away. Without a node the item is skipped and the
 * loop goes on to the next, so a full list thins a drop instead of ending it.
 */
#include "objects/enemies/enemy_drops.h"

#include "kit/kit.h"
#include "objects/tasks/character.h"
#include "objects/tasks/game_math.h"
#include "objects/items/item.h"
#include "objects/tasks/stage_room.h"

namespace {

uint8_t DrawVariant() { return static_cast<uint8_t>(Random(7)); }
float Hundredths() { return static_cast<float>(Random(100)) / 100.0f; }

void* TakeItemNode() {
    TaskList* items = StageList(kListItem);
    return items != nullptr ? items->TakeNode() : nullptr;
}

// One item of a ring spread over (reachX, reachY) and bursting out along m;
// its random draws are made only once it has a node.
void RingItem(const Character& u, float m, float reachX, float reachY) {
    void* node = TakeItemNode();
    if (node == nullptr) return;
    // Drawn in separate statements because C++ does not fix the order in which call arguments are
    // evaluated, and the order of draws decides which value lands where.
    const float r1 = Hundredths();
    const float r2 = Hundredths();
    const uint8_t variant = DrawVariant();
    InitItem(node, u.x + r2 * reachX * SinF(m), u.y + r1 * reachY * CosF(m), true, m, variant);
}

struct Ring {
    int count;
    float step, reachX, reachY;
};
// Count times step is a full turn in each row: 4 * 1.570795 is about 6.2832.
constexpr Ring kRings[] = {
    {4, 1.570795f, 16.0f, 8.0f},
    {8, 0.7853975f, 24.0f, 12.0f},
    {16, 0.39269875f, 80.0f, 20.0f},
    {32, 0.196349375f, 128.0f, 32.0f},
};

// The bosses' rings: each angle jittered, drawn before the node is taken.
void BossRing(const Character& u, int count, float jitter, float step) {
    for (int j = 0; j < count; ++j) {
        const float m = RandomSigned() * jitter + static_cast<float>(j) * step;
        RingItem(u, m, 80.0f, 20.0f);
    }
}

}  // namespace

void DropItems(const Character& u, int32_t pattern) {
    switch (pattern) {
        case 0: {
            void* node = TakeItemNode();
            if (node != nullptr) InitItem(node, u.x, u.y, false, 0.0f, DrawVariant());
            break;
        }
        case 1: {
            // The pair's tilt is drawn even when no item can be placed.
            const float m = RandomSigned() * 3.14159f;
            for (int i = -1; i <= 1; i += 2) {
                void* node = TakeItemNode();
                if (node == nullptr) continue;
                const float side = static_cast<float>(i);
                // The offsets reach 20 across and 10 down, so the two lie opposite each other on a
                // flattened circle.
                InitItem(node, u.x + side * 20.0f * SinF(m), u.y + side * 10.0f * CosF(m), false, 0.0f,
                         DrawVariant());
            }
            break;
        }
        case 2:
        case 3:
        case 4:
        case 5: {
            const Ring& ring = kRings[pattern - 2];
            // Centres the ring on angle 0: four items get -1.5, -0.5, 0.5 and 1.5 steps.
            const float middle = static_cast<float>(ring.count - 1) * 0.5f;
            for (int j = 0; j < ring.count; ++j)
                RingItem(u, (static_cast<float>(j) - middle) * ring.step, ring.reachX, ring.reachY);
            break;
        }
        case 110:
            BossRing(u, 6, 0.4f, 1.0471966666666666f);
            break;
        case 111:
            BossRing(u, 12, 0.2f, 0.5235983333333333f);
            break;
        default:
            break;
    }
}
