// Movement scripts: positions after a number of frames, worked out by hand
// from each script's per-frame rule.
#include <vector>

#include "objects/bullets/eshot_fixture.h"
#include "objects/tasks/game_math.h"

namespace {

struct MoveCase {
    const char* name;
    EShotDesc desc;
    int frames;
    float x, y;  // expected position after the frames
};

EShotDesc With(EShotDesc d, float p1, float p2, float p3, int32_t k1 = 0, int32_t k2 = 0, uint8_t hold = 0) {
    d.p1 = p1;
    d.p2 = p2;
    d.p3 = p3;
    d.k1 = k1;
    d.k2 = k2;
    d.hold = hold;
    return d;
}

class EShotMoveTest : public EShotTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(EShotMoveTest, PositionAfterFrames) {
    const MoveCase& c = GetParam();
    EShot* b = Make(c.desc);
    ASSERT_NE(b, nullptr);
    Step(c.frames);
    ASSERT_EQ(Alive().size(), 1u);
    EXPECT_FLOAT_EQ(b->x, c.x);
    EXPECT_FLOAT_EQ(b->y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, EShotMoveTest,
    ::testing::Values(
        // Straight: 10 frames at (0, 2).
        MoveCase{"straight", EShotTest::Desc(100, 100, 0, 2, 0), 10, 100, 120},
        // 1: (0, 1) on the first frame, then (3, -1).
        MoveCase{"setVelocity", With(EShotTest::Desc(100, 100, 0, 1, 1), 3, -1, 0), 3, 106, 99},
        // 9: stands for k1 = 3 frames, then moves 2 per frame.
        MoveCase{"standStill", With(EShotTest::Desc(100, 100, 0, 2, 9), 0, 0, 0, 3), 5, 100, 104},
        // 10: speed 1 + 0.5 t straight down: 1 + 1.5 + 2 + 2.5.
        MoveCase{"accelerate", With(EShotTest::Desc(100, 100, 0, 0, 10), 1, 0, 0.5f), 4, 100, 107},
        // 13: 5 stepping down by 1 for 4 frames: 4 + 3 + 2 + 1, then stays 1.
        MoveCase{"decelerate", With(EShotTest::Desc(100, 100, 0, 0, 13), 0, 5, 1, 4), 6, 100, 112},
        // 13 held 5 frames: drifts 1 per frame, then 4 + 3.
        MoveCase{"heldDecelerate", With(EShotTest::Desc(100, 100, 0, 1, 13), 0, 5, 1, 4, 0, 5), 7, 100, 112},
        // 16: vy 1, 2, then capped at 2.5.
        MoveCase{"cappedFall", With(EShotTest::Desc(100, 100, 0, 0, 16), 1, 2.5f, 0), 4, 100, 108},
        // 36: decay over 4 frames from 4: 3, 2, 1, 0, and it stays stopped.
        MoveCase{"decay", With(EShotTest::Desc(100, 100, 0, 4, 36), 0, 0, 0, 4), 6, 100, 106},
        // 20: on the second frame it turns toward the ship straight below at speed 3.
        MoveCase{"aimAtShip", With(EShotTest::Desc(210, 100, 0, 1, 20), 3, 0, 0), 3, 210, 107},
        // 25: at x = -1 it turns back: 1 -> -1 -> 1 -> 3.
        MoveCase{"bounce", EShotTest::Desc(1, 100, -2, 0, 25), 3, 3, 100}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// Kind 43 orbits its owner, not the ship: check with an owner of its own.
TEST_F(EShotTest, OrbitFollowsItsOwner) {
    Character* boss = Spawn<Character>(stage_.lists[kListEnemy], 200.0f, 200.0f);
    EShotDesc d = Desc(0, 0, 0, 0, 43);
    d.owner = boss;
    d.p2 = 50;
    d.p3 = 0.1f;
    EShot* b = Make(d);
    Step(1);
    EXPECT_FLOAT_EQ(b->x, 200.0f);
    EXPECT_FLOAT_EQ(b->y, 250.0f);
    EXPECT_FLOAT_EQ(b->p1, 0.1f);  // the angle advances after the step
    boss->x = 300.0f;
    Step(1);
    EXPECT_NEAR(b->x, 300.0f + 50.0f * SinF(0.1f), 1e-4);
}

// 23: leaving through the left edge it is replaced by its mirror image,
// which gets its first update in the same frame.
TEST_F(EShotTest, MirrorReplacesBulletLeavingTheSide) {
    EShotDesc d = Desc(1, 100, -3, 1, 23);
    d.k1 = 107;
    Make(d);
    Step(1);
    std::vector<EShot*> alive = Alive();
    ASSERT_EQ(alive.size(), 1u);
    EShot* m = alive[0];
    EXPECT_EQ(m->graphic, 107);
    EXPECT_EQ(m->moveKind, 0);
    EXPECT_FLOAT_EQ(m->vx, 3.0f);
    EXPECT_FLOAT_EQ(m->vy, 1.0f);
    // Born at (2, 101), moved once.
    EXPECT_FLOAT_EQ(m->x, 5.0f);
    EXPECT_FLOAT_EQ(m->y, 102.0f);
    EXPECT_EQ(m->count, 1);
}

// 18: after k2 frames it turns into a bullet of script k1 with the same parameters.
TEST_F(EShotTest, TransformingBulletBecomesAnotherScript) {
    EShotDesc d = Desc(100, 100, 0, 2, 18, 107);
    d.k1 = 13;
    d.k2 = 3;
    d.p1 = 0.0f;
    d.p2 = 4.0f;
    d.p3 = 1.0f;
    Make(d);
    Step(3);
    ASSERT_EQ(Alive().size(), 1u);
    EXPECT_EQ(Alive()[0]->moveKind, 18);
    Step(1);  // count 4 > k2: the successor is made and runs its first frame
    std::vector<EShot*> alive = Alive();
    ASSERT_EQ(alive.size(), 1u);
    EXPECT_EQ(alive[0]->moveKind, 13);
    EXPECT_EQ(alive[0]->graphic, 107);
    EXPECT_FLOAT_EQ(alive[0]->y, 108.0f + 4.0f);  // 4 frames at 2, then p2 = 4 (k1 is not carried over)
}

// 26, the big fuzzball's ring: launch at 2 k1 / k2, decay, halt at 0.001,
// then leave at p3 along p1 + p2.
TEST_F(EShotTest, RingSpreadsHaltsAndLeaves) {
    EShotDesc d = Desc(100, 100, 0, 0, 26);
    d.k1 = 40;
    d.k2 = 4;
    d.p3 = 2.0f;
    EShot* b = Make(d);
    Step(2);  // t = 0 nothing moves; t = 1 speed 20
    EXPECT_FLOAT_EQ(b->y, 120.0f);
    Step(1);  // t = 2: decay with N = 4 halves it
    EXPECT_FLOAT_EQ(b->y, 130.0f);
    Step(21);  // t = 3..23 at 0.001
    EXPECT_NEAR(b->y, 130.021f, 4e-4);  // 21 f32 additions near 130 round; one frame more would be 1e-3
    Step(2);  // t = 24 sets speed 2, t = 25 keeps it
    EXPECT_NEAR(b->y, 134.021f, 4e-4);
    EXPECT_FLOAT_EQ(b->vy, 2.0f);
}

// 45 slows to a stop over k1 frames and turns into a kind 46 bullet whose
// speed comes from the difficulty on its second frame.
TEST_F(EShotTest, BurstBecomesDifficultySpeedBullet) {
    EShotDesc d = Desc(100, 100, 0, 0, 45);
    d.p2 = 30.0f;  // travels 30 pixels: 6, 5.25, 4.5, ... 0.75, 0
    d.k1 = 10;
    d.k2 = 203;
    Make(d);
    Step(11);  // at t = 10 the child is made and runs its first frame (speed p2 = 0)
    std::vector<EShot*> alive = Alive();
    ASSERT_EQ(alive.size(), 1u);
    EXPECT_EQ(alive[0]->moveKind, 46);
    EXPECT_EQ(alive[0]->graphic, 203);
    EXPECT_NEAR(alive[0]->y, 127.0f, 1e-4);
    Step(1);
    EXPECT_FLOAT_EQ(alive[0]->vy, 1.0f);  // Normal
    EXPECT_NEAR(alive[0]->y, 128.0f, 1e-4);
}

// 28 waits and fires an easing bullet at the ship at t = k2 + 19, then goes.
TEST_F(EShotTest, WaitingBulletFiresAtTheShip) {
    EShotDesc d = Desc(210, 100, 0, 0, 28);
    d.absorbKind = 3;
    d.k1 = 107;
    d.k2 = 5;
    d.p3 = 4.5f;
    Make(d);
    Step(24);
    ASSERT_EQ(Alive().size(), 1u);
    Step(1);
    std::vector<EShot*> alive = Alive();
    ASSERT_EQ(alive.size(), 1u);
    EShot* c = alive[0];
    EXPECT_EQ(c->moveKind, 13);
    EXPECT_EQ(c->graphic, 107);
    EXPECT_EQ(c->absorbKind, 3);
    EXPECT_EQ(c->k1, 90);
    EXPECT_FLOAT_EQ(c->p1, 0.0f);  // the ship is straight below
    EXPECT_FLOAT_EQ(c->p3, -0.05f);
    EXPECT_FLOAT_EQ(c->p2, 0.051f);  // its first frame: 0.001 - p3
}

// 8 fires by difficulty at frame 120 and goes after it.
TEST_F(EShotTest, TimedAimedShotByDifficulty) {
    struct Row {
        int difficulty;
        size_t spawned;
    };
    for (Row r : {Row{0, 1}, Row{3, 1}, Row{4, 2}, Row{5, 0}}) {
        stage_.lists[kListBullet].DestroyAll();
        PlayState.difficulty = static_cast<uint16_t>(r.difficulty);
        Make(Desc(210, 100, 0, 0, 8));
        Step(121);
        EXPECT_EQ(Alive().size(), r.spawned) << "difficulty " << r.difficulty;
        for (EShot* b : Alive()) {
            EXPECT_EQ(b->graphic, 203);
            EXPECT_FLOAT_EQ(b->vx, 0.0f);  // the ship is straight below
        }
    }
}

}  // namespace
