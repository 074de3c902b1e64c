// The ship against beams and rings in the stage's order: segments absorbed,
// grazed and hitting, the warning line passing harmlessly, the newest
// segment, bombs starting a generator's shutdown, and rings growing until
// they hurt.
#include <gtest/gtest.h>

#include "player/ship_invulnerable.h"
#include "effects/barrier.h"
#include "objects/tasks/game_math.h"
#include "objects/beams/plaser.h"
#include "objects/beams/plaser_generator.h"
#include "player/ship_fixture.h"

namespace shiptest {
namespace {

constexpr float kShipX = 210.0f, kShipY = 400.0f;
constexpr float kDown = 0.0f;
constexpr int32_t kTypeA = 0, kTypeB = 1, kTypePlain = 2, kWhipPlain = 7;

class BeamCollisionTest : public ShipStageTest {
protected:
    void SetUp() override {
        ShipStageTest::SetUp();
        Ship(0, kShipX, kShipY);  // Tessaly, support A: circle 35, hit 3, graze margin 20
    }
    // A running beam straight down through x, from y 100.
    PLaserGenerator& Beam(float x, int32_t type, uint16_t warmUp = 0, int32_t mode = kBeamStreamFree) {
        PLaserGenerator* g = CreateBeamGenerator(x, 100.0f, kDown, 10000, warmUp, 4.0f, mode, type, kBeamFixed, 0.0f);
        EXPECT_NE(g, nullptr);
        return *g;
    }
    // Frames until the ship is hit (its frame number), or 0 within limit.
    int FramesUntilHit(int limit) {
        for (int f = 1; f <= limit; ++f) {
            Frame();
            if (stage.ship->state == kShipHit) return f;
        }
        return 0;
    }
};

TEST_F(BeamCollisionTest, TheCircleAbsorbsABeamOfItsColourOneGaugePointASegment) {
    Beam(kShipX, kTypeA);
    EXPECT_EQ(FramesUntilHit(120), 0);
    EXPECT_GT(PlayState.itemValue, 20);
    EXPECT_EQ(PlayState.gauge, static_cast<int32_t>(PlayState.itemValue)) << "AbsorbValue 1 each";
    EXPECT_EQ(PlayState.graze, 0);
    // The beam ends at the circle.
    List(kListBeam).ForEach([](Task& t) {
        const PLaser& s = static_cast<const PLaser&>(t);
        EXPECT_GE(Distance(kShipX, kShipY, s.x, s.y), 35.0f - 4.0f);
    });
}

TEST_F(BeamCollisionTest, ABeamPassingBesideTheShipIsGrazedButDoesNotHit) {
    // 20 - 3 - 6 = 11: inside the graze margin of 20, outside the hit circle.
    // At y 380 one of the segments in reach is a sixth, laid grazed.
    stage.ship->y = 380.0f;
    Beam(kShipX + 20.0f, kTypeB);
    Frame();
    int inReach = 0, laidGrazed = 0, index = 0;
    List(kListBeam).ForEach([&](Task& t) {
        const PLaser& s = static_cast<const PLaser&>(t);
        if (Distance(kShipX, 380.0f, s.x, s.y) - 3.0f - 6.0f < 20.0f) {
            ++inReach;
            laidGrazed += index % 6 == 0 ? 1 : 0;
        }
        ++index;
    });
    ASSERT_EQ(laidGrazed, 1);
    EXPECT_EQ(PlayState.graze, inReach - laidGrazed);
    EXPECT_EQ(FramesUntilHit(120), 0);
    EXPECT_GT(PlayState.graze, 20);
}

TEST_F(BeamCollisionTest, ThePlainBeamHitsAndTheSegmentThatHitGoes) {
    Beam(kShipX, kTypePlain);
    EXPECT_EQ(FramesUntilHit(2), 1) << "laid along its length in its first step, it hits at once";
    int near = 0;
    List(kListBeam).ForEach([&](Task& t) {
        const PLaser& s = static_cast<const PLaser&>(t);
        near += Distance(kShipX, kShipY, s.x, s.y) < 3.0f + 6.0f ? 1 : 0;
    });
    EXPECT_EQ(near, 0) << "the segment that hit is gone";
    EXPECT_GT(List(kListBeam).LiveCount(), 30);
}

TEST_F(BeamCollisionTest, AWhipsNewestSegmentHitsFromItsFirstFrameAndStays) {
    PLaserGenerator* g = CreateBeamGenerator(kShipX, kShipY, kDown, 100, 1, 6.0f, kBeamWhip, kWhipPlain,
                                             kBeamFixed, 0.0f);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(FramesUntilHit(1), 1);
    ASSERT_NE(g->lastSegment, nullptr);
    EXPECT_TRUE(g->lastSegment->alive) << "the newest segment survives touching the ship";
}

// warmUp 80: the line lies across the ship from the first step but can
// neither hit nor be grazed until every segment turns harmful, in the step in
// which warmUp falls to 5.
TEST_F(BeamCollisionTest, TheWarningLineCrossesTheShipHarmlesslyUntilTheWarmUpEnds) {
    Beam(kShipX, kTypePlain, 80, kBeamStream);
    EXPECT_EQ(FramesUntilHit(74), 0);
    EXPECT_EQ(PlayState.graze, 0);
    EXPECT_EQ(FramesUntilHit(1), 1);
}

TEST_F(BeamCollisionTest, AClearanceThatReachesAGeneratorStartsItsShutdown) {
    PLaserGenerator& near = Beam(kShipX + 100.0f, kTypeB, 0, kBeamStream);
    // Already shutting down, and reached by the clearance first (60 away).
    PLaserGenerator* other =
        CreateBeamGenerator(kShipX, 160.0f, 1.570795f, 10000, 0, 4.0f, kBeamStream, kTypeB, kBeamFixed, 0.0f);
    ASSERT_NE(other, nullptr);
    Frame();
    // A release burst on the generator stops nothing.
    ASSERT_NE(CreateBomb(kBombReleaseBurst, near.x, near.y, 0), nullptr);
    StopGenerator(*other);
    for (int f = 0; f < 3; ++f) Frame();
    EXPECT_EQ(near.shutdownCounter, 0);
    ASSERT_EQ(other->shutdownCounter, 4);
    // The generator is 100 from the clearance: trunc(e * 750 / 120) first
    // exceeds 100 at e = 17.
    ASSERT_NE(CreateBomb(kBombClear, kShipX, 100.0f, 120), nullptr);
    for (int e = 1; e <= 17; ++e) {
        Frame();
        EXPECT_EQ(near.shutdownCounter, e < 17 ? 0 : 1) << e;
    }
    EXPECT_EQ(other->shutdownCounter, 21) << "a generator already shutting down keeps its count";
}

TEST_F(BeamCollisionTest, BombsRemoveEverySegmentButTheNewest) {
    PLaserGenerator& g = Beam(kShipX + 100.0f, kTypePlain);
    Frame();
    ASSERT_NE(CreateBomb(kBombClear, 310.0f, 345.0f, 2), nullptr);  // 375 in its first frame: the whole beam
    Frame();
    ASSERT_EQ(List(kListBeam).LiveCount(), 1);
    EXPECT_EQ(g.lastSegment, static_cast<PLaser*>(List(kListBeam).Sentinel()->next));
}

TEST_F(BeamCollisionTest, ARingLeftAtFortyNoLongerHurtsAndANeverPlacedOneLivesThreeFrames) {
    // The rings step before the ship meets them: a ring left at 40 is at 39.
    Barrier* ring = CreateBarrier(nullptr, kRingPurple, 60.0f);
    ASSERT_NE(ring, nullptr);
    ring->x = kShipX;
    ring->y = kShipY;
    ring->growth = 40;
    Frame();
    EXPECT_EQ(stage.ship->state, kShipNormal);
    List(kListBarrier).DestroyAll();
    ring = CreateBarrier(stage.ship, kRingPurple, 60.0f);  // centred on its owner, the ship here
    ASSERT_NE(ring, nullptr);
    for (int f = 1; f <= 3; ++f) {
        EXPECT_EQ(List(kListBarrier).LiveCount(), 1) << f;
        Frame();
        EXPECT_EQ(stage.ship->state, kShipNormal);
    }
    EXPECT_EQ(List(kListBarrier).LiveCount(), 0) << "growth 2, 1, 0, then -1";
}

TEST_F(BeamCollisionTest, ARingPlacedEveryFrameHurtsAfterThirtyEightFrames) {
    Barrier* ring = CreateBarrier(nullptr, kRingBlue, 40.0f);  // blue: support A is not spared
    ASSERT_NE(ring, nullptr);
    int hitAt = 0;
    for (int f = 1; f <= 60 && hitAt == 0; ++f) {
        PlaceBarrier(*ring, 40.0f, kShipX + 32.0f, kShipY);  // 32 - 3 - 30 < 0
        Frame();
        EXPECT_EQ(ring->growth, std::min(2 + f, 59));
        if (stage.ship->state == kShipHit) hitAt = f;
    }
    EXPECT_EQ(hitAt, 38);
}

// The headless runner's invulnerable fixture lets a grown ring pass over the
// ship as it lets bullets through.
TEST_F(BeamCollisionTest, TheInvulnerableFixtureLetsRingsPassOverTheShip) {
    SetShipInvulnerable(true);
    Barrier* ring = CreateBarrier(nullptr, kRingBlue, 40.0f);
    ASSERT_NE(ring, nullptr);
    for (int f = 1; f <= 60; ++f) {
        PlaceBarrier(*ring, 40.0f, kShipX + 32.0f, kShipY);
        Frame();
    }
    SetShipInvulnerable(false);
    EXPECT_EQ(ring->growth, 59);
    EXPECT_EQ(stage.ship->state, kShipNormal);
}

}  // namespace
}  // namespace shiptest
