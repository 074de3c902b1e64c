// Items: popping, rising, scattering, falling, homing on the ship, the
// sparkle, leaving through the bottom, and the pick-up pass with its counters
// and gauge credit.
#include <gtest/gtest.h>

#include <cmath>

#include "app/play_state.h"
#include "objects/tasks/game_math.h"
#include "objects/enemies/enemy_fixture.h"

namespace enemytest {
namespace {

class ItemTest : public EnemyTest<9> {
protected:
    // The reference points into a node of the item list, so it is good only until that list
    // destroys the item.
    Item& Make(float x, float y, bool scatter = false, float angle = 0.0f) {
        TaskList& items = List(kListItem);
        Item* item = InitItem(items.TakeNode(), x, y, scatter, angle, 3);
        EXPECT_NE(item, nullptr);
        return *item;
    }
    // The item list's pass and the pick-up pass, as the stage runs them.
    void Frame() {
        // Items move first and are tested for pick-up second, so each is judged by the position it
        // has just reached.
        UpdateAll(List(kListItem));
        ItemPickUpPass(List(kListItem), List(kListShip));
    }
};

TEST_F(ItemTest, APlainItemRisesForEightyFramesThenFallsAtMost24) {
    Ship(0, 400.0f, 500.0f);  // far below and aside: no attraction
    Item& item = Make(100.0f, 300.0f);
    // Creating the item already counts it; no frame has run yet.
    EXPECT_EQ(PlayState.itemsSpawned, 1);
    float top = item.y;
    int turn = -1;
    // 240 frames cover the whole motion: 80 up, 120 more to reach 2.4 at 0.02 a frame, and 40 at
    // full speed.
    for (int f = 0; f < 240; ++f) {
        Frame();
        if (item.y < top) top = item.y;
        if (turn < 0 && item.vy >= 0.0f) turn = item.count;
    }
    // Repeated float steps may put the zero crossing a frame early or late, hence the margin of 1.
    // The height follows from the same step: 0.02 * 80 * 80 / 2 = 64.
    EXPECT_NEAR(turn, 80, 1);
    EXPECT_NEAR(top, 300.0f - 64.0f, 1.0f);
    EXPECT_EQ(item.vy, 2.4f);
    EXPECT_EQ(item.vx, 0.0f);
    EXPECT_EQ(item.attracted, 0);
}

TEST_F(ItemTest, AScatteredItemStopsDeadAfterFortyFramesAndFallsFromRest) {
    Ship(0, 400.0f, 500.0f);
    Item& item = Make(100.0f, 200.0f, true, 1.570795f);
    // The angle is almost a quarter turn, so its sine is close to 1 and the item starts at about 5
    // pixels a frame to the right.
    EXPECT_EQ(item.vx, 5.0f * SinF(1.570795f));
    for (int f = 0; f < 40; ++f) Frame();
    EXPECT_EQ(item.scattering, 1);
    EXPECT_GT(item.vx, 0.0f);
    Frame();  // count 40: dead stop
    EXPECT_EQ(item.scattering, 0);
    EXPECT_EQ(item.vx, 0.0f);
    EXPECT_EQ(item.vy, 0.0f);
    Frame();
    EXPECT_EQ(item.vy, 0.02f);
}

TEST_F(ItemTest, ItemsStayOnTheFieldSidewaysAndLeaveBelow668) {
    Ship(0, 400.0f, 500.0f);
    Item& left = Make(30.0f, 200.0f, true, -1.570795f);
    Item& right = Make(405.0f, 200.0f, true, 1.570795f);
    for (int f = 0; f < 40; ++f) Frame();
    EXPECT_EQ(left.x, 10.0f + left.vx);  // clamped, then moved
    EXPECT_GE(right.x, 410.0f);
    Item& low = Make(200.0f, 660.0f);
    // 2.4 is already the top fall speed, so each frame adds just that: three frames end at 667.2,
    // and the fourth reaches 669.6, past 668.
    low.vy = 2.4f;
    low.count = 201;  // no sparkle
    for (int f = 0; f < 3; ++f) Frame();
    EXPECT_TRUE(low.alive);  // 667.2
    Frame();
    EXPECT_FALSE(low.alive);
}

struct AttractCase {
    const char* name;
    float shipX, shipY;
    uint32_t fieldGauge;
    bool attracted;
};

TEST_F(ItemTest, TheShipDrawsItemsInNearTheTopOrWithinAField) {
    const AttractCase cases[] = {
        {"far and low", 400.0f, 500.0f, 0, false},
        {"in the top 120", 400.0f, 119.0f, 0, true},
        {"at 120 exactly", 400.0f, 120.0f, 0, false},
        {"within 48", 100.0f, 347.0f, 0, true},
        {"at 48", 100.0f, 348.0f, 0, false},
        {"a field runs", 400.0f, 500.0f, 1, true},
    };
    for (const AttractCase& c : cases) {
        SCOPED_TRACE(c.name);
        List(kListShip).DestroyAll();
        List(kListItem).DestroyAll();
        Ship(0, c.shipX, c.shipY);
        stage.fieldGauge = c.fieldGauge;
        Item& item = Make(100.0f, 300.0f);
        // Without its initial rise the item stays at y 300, so ships at 347 and 348 are 47 and 48
        // away. Count 100 is past the 80 rising frames.
        item.vy = 0.0f;
        item.count = 100;
        UpdateAll(List(kListItem));
        EXPECT_EQ(item.attracted, c.attracted ? 1 : 0);
    }
}

TEST_F(ItemTest, DrawnItemsConvergeAtEightAndArePickedUpOnePerFrame) {
    MyShip& ship = Ship(0, 210.0f, 100.0f);
    // The middle item starts 300 from the ship and the outer two about 306, so at 8 a frame all
    // three need about 38 frames.
    for (int i = 0; i < 3; ++i) Make(150.0f + 60.0f * i, 400.0f).count = 100;
    Frame();  // attracted: the ship is in the top 120
    Frame();
    for (Item* item : Items()) {
        EXPECT_EQ(item->attracted, 1);
        EXPECT_NEAR(std::hypot(item->vx, item->vy), 8.0f, 1e-4f);
    }
    std::vector<int> pickedAt;
    for (int f = 0; f < 80 && !Items().empty(); ++f) {
        const int before = PlayState.itemsCollected;
        Frame();
        if (PlayState.itemsCollected > before) pickedAt.push_back(f);
    }
    // Two pick-ups in the same frame would leave only one entry, so the size check catches them;
    // it must also hold before the entries are indexed.
    ASSERT_EQ(pickedAt.size(), 3u);
    EXPECT_EQ(pickedAt[1], pickedAt[0] + 1);  // arrived together, taken one a frame
    EXPECT_EQ(pickedAt[2], pickedAt[1] + 1);
    EXPECT_EQ(PlayState.gaugeItems, 3);
    EXPECT_EQ(PlayState.gaugeItemsAll, 3);
    EXPECT_EQ(PlayState.gauge, 900);  // 300 a gauge item
    EXPECT_EQ(ship.state, kShipNormal);
}

TEST_F(ItemTest, NoPickUpWhileTheShipIsDownAndDrawnItemsHang) {
    MyShip& ship = Ship(0, 210.0f, 300.0f);
    for (int32_t state : {kShipDying, kShipGameOver}) {
        Item& item = Make(210.0f, 303.0f);
        ship.state = state;
        EXPECT_FALSE(PickUpTest(item, ship));
        ship.state = kShipNormal;
        EXPECT_TRUE(PickUpTest(item, ship));
        EXPECT_FALSE(PickUpTest(Make(210.0f, 308.0f), ship));  // 8 away: not yet
        List(kListItem).DestroyAll();
    }
    // Drawn in, then the ship goes down: the item stops and, with the ship
    // still within reach, is drawn again at once and hangs there.
    Item& item = Make(210.0f, 330.0f);
    item.count = 100;
    Frame();
    EXPECT_EQ(item.attracted, 1);
    ship.state = kShipDying;
    const float y = item.y;
    for (int f = 0; f < 5; ++f) Frame();
    EXPECT_EQ(item.y, y);
    EXPECT_TRUE(item.alive);
    ship.state = kShipNormal;
    // Three steps of 8 shorten a distance of 30 to 6, which is within pick-up reach, so five
    // frames are enough.
    for (int f = 0; f < 5; ++f) Frame();
    EXPECT_FALSE(item.alive);
}

TEST_F(ItemTest, UndrawnItemsSparkleTwiceEveryEightFrames) {
    Ship(0, 400.0f, 500.0f);
    Item& item = Make(100.0f, 300.0f);
    item.count = 15;
    EXPECT_EQ(DrawsMadeBy([&] { item.Update(); }), 0);
    item.count = 16;
    // The sparkle comes when the count is a multiple of 8: 15 draws nothing, 16 makes two
    // particles with four draws in all.
    EXPECT_EQ(DrawsMadeBy([&] { item.Update(); }), 4);
    EXPECT_EQ(ParticleTypes(), (std::vector<int32_t>{40, 40}));
    FillUntil(kListParticle, 1);
    EXPECT_EQ(DrawsMadeBy([&] { item.Update(); }), 0);
}

}  // namespace
}  // namespace enemytest
