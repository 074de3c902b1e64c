// Barrier rings: what carriers call (create, place, keep, the hold check) and
// the list's step (count, growth, removal), with a full list.
#include "effects/barrier.h"
#include "particle_fixture.h"

namespace {

// Steps the ring list by hand and follows growth, which doubles as a ring's remaining life. A ring
// starts at 2, each placing adds 2 up to 60, and each step takes 1 and removes a ring already at
// 0. Carriers keep a plain pointer to their ring while nodes are reused, so a carrier has to
// confirm that the ring is alive and still its own before placing it.
class BarrierTest : public ParticleTest {
protected:
    TaskList& Rings() { return stage_.lists[kListBarrier]; }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) StepBarriers(Rings());
    }
};

TEST_F(BarrierTest, ARingStartsAtGrowthTwoOnItsOwner) {
    ship_->x = 123.0f;
    ship_->y = 45.0f;
    Barrier* ring = CreateBarrier(ship_, kRingBlue, 64.0f);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->owner, ship_);
    EXPECT_EQ(ring->growth, 2);
    EXPECT_EQ(ring->count, 0);
    EXPECT_EQ(ring->colour, kRingBlue);
    EXPECT_FLOAT_EQ(ring->radius, 64.0f);
    EXPECT_FLOAT_EQ(ring->x, 123.0f);
    EXPECT_FLOAT_EQ(ring->y, 45.0f);
    // Without an owner there is no position to copy, so the ring starts at the origin.
    Barrier* loose = CreateBarrier(nullptr, kRingPurple, 10.0f);
    ASSERT_NE(loose, nullptr);
    EXPECT_FLOAT_EQ(loose->x, 0.0f);
    EXPECT_FLOAT_EQ(loose->y, 0.0f);
}

TEST_F(BarrierTest, PlacingRaisesGrowthToSixtyAndTheStepLowersIt) {
    Barrier* ring = CreateBarrier(nullptr, kRingPurple, 32.0f);
    ASSERT_NE(ring, nullptr);
    // Placed every frame: a net 1 up per frame, held at 59..60.
    for (int f = 1; f <= 70; ++f) {
        PlaceBarrier(*ring, 32.0f + f, 100.0f, 200.0f + f);
        // In frame 1 growth goes from 2 to 4 and the step leaves 3. From frame 58 on, 59 + 2 is
        // capped at 60 and the step brings it back to 59.
        EXPECT_EQ(ring->growth, std::min(2 + f + 1, 60)) << f;
        Step();
        EXPECT_EQ(ring->growth, std::min(2 + f, 59)) << f;
        EXPECT_EQ(ring->count, f);
    }
    EXPECT_FLOAT_EQ(ring->radius, 102.0f);
    EXPECT_FLOAT_EQ(ring->y, 270.0f);
    // Left alone at 59 it lives 60 more frames.
    Step(59);
    EXPECT_TRUE(ring->alive);
    EXPECT_EQ(ring->growth, 0);
    Step();
    EXPECT_FALSE(ring->alive);
    EXPECT_EQ(Rings().LiveCount(), 0);
}

TEST_F(BarrierTest, TheStepRemovesFadedRingsWithoutSkippingTheNext) {
    Barrier* a = CreateBarrier(nullptr, kRingRed, 10.0f);
    Barrier* b = CreateBarrier(nullptr, kRingRed, 10.0f);
    Barrier* c = CreateBarrier(nullptr, kRingRed, 10.0f);
    Barrier* d = CreateBarrier(nullptr, kRingRed, 10.0f);
    ASSERT_TRUE(a && b && c && d);
    // Two faded neighbours test that removing a does not make the walk miss b; d tests a removal
    // at the end, after a survivor.
    a->growth = 0;
    b->growth = 0;
    c->growth = 5;
    d->growth = 0;
    Step();
    EXPECT_FALSE(a->alive);
    EXPECT_FALSE(b->alive);
    EXPECT_TRUE(c->alive);
    EXPECT_FALSE(d->alive);
    EXPECT_EQ(c->count, 1);
    EXPECT_EQ(c->growth, 4);
}

TEST_F(BarrierTest, AFullListRefusesTheSixtiethRingAndTheCarrierTriesAgain) {
    for (int i = 0; i < 59; ++i) ASSERT_NE(CreateBarrier(nullptr, kRingPurple, 10.0f), nullptr) << i;
    EXPECT_EQ(CreateBarrier(nullptr, kRingPurple, 10.0f), nullptr);
    EXPECT_EQ(KeepBarrier(nullptr, *ship_, kRingPurple, 20.0f), nullptr) << "no ring this frame";
    // Growth runs 2, 1, 0, and the third step removes the rings, which frees their nodes.
    Step(3);  // every unplaced ring fades: 2, 1, 0, -1
    Barrier* ring = KeepBarrier(nullptr, *ship_, kRingPurple, 20.0f);
    ASSERT_NE(ring, nullptr) << "the next frame finds a node";
    EXPECT_EQ(ring->growth, 2) << "created, not yet placed";
}

TEST_F(BarrierTest, AnEnemyKeepsItsRingUntilItFadesAndThenMakesANewOne) {
    ship_->x = 50.0f;
    ship_->y = 60.0f;
    Barrier* ring = KeepBarrier(nullptr, *ship_, kRingRed, 40.0f);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(HoldsBarrier(ring, ship_));
    ship_->x = 70.0f;
    EXPECT_EQ(KeepBarrier(ring, *ship_, kRingRed, 44.0f), ring);
    // The first KeepBarrier call just created the ring at 2; this one found it held and placed it,
    // adding 2.
    EXPECT_EQ(ring->growth, 4);
    EXPECT_FLOAT_EQ(ring->x, 70.0f);
    EXPECT_FLOAT_EQ(ring->radius, 44.0f);

    // Left to fade, its node taken by another carrier's ring: not ours any more.
    Step(5);
    ASSERT_FALSE(ring->alive);
    EXPECT_FALSE(HoldsBarrier(ring, ship_));
    Barrier* other = CreateBarrier(nullptr, kRingBlue, 10.0f);
    ASSERT_EQ(other, ring) << "the node released last is taken first";
    // The alive flag alone would pass here; comparing the owner is what tells the two carriers
    // apart.
    EXPECT_FALSE(HoldsBarrier(ring, ship_)) << "alive again, but another carrier's";
    // The stale pointer must lead to a new ring. Placing the old one would move and prolong a ring
    // that now belongs to someone else.
    Barrier* mine = KeepBarrier(ring, *ship_, kRingRed, 44.0f);
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine, other);
    EXPECT_EQ(other->growth, 2) << "the other ring was not placed";
    EXPECT_TRUE(HoldsBarrier(mine, ship_));
    EXPECT_FALSE(HoldsBarrier(nullptr, ship_));
}

}  // namespace
