// The full bullet pool, and when bullets leave.
#include <cmath>

#include "objects/bullets/eshot_fixture.h"
#include "objects/tasks/list_capacities.h"

namespace {

TEST_F(EShotTest, FullPoolDropsFurtherBulletsSilently) {
    int fired = 0;
    for (int i = 0; i < kEShotListSize + 10; ++i)
        if (FireBullet(*ship_, 1.0f, 0.1f * static_cast<float>(i), 201, 1) != nullptr) ++fired;
    EXPECT_EQ(fired, kEShotListSize - 1);  // 4095
    EXPECT_EQ(Bullets().LiveCount(), kEShotListSize - 1);
    EXPECT_EQ(TakeEShot(), nullptr);
    EXPECT_EQ(InitEShot(TakeEShot(), Desc(0, 0, 0, 0, 0), true, nullptr), nullptr);
    // A script that spawns into the full list loses its child, not itself.
    Bullets().DestroyAll();
    for (int i = 0; i < kEShotListSize - 1; ++i) Make(Desc(100, 100, 0, 0, i == 0 ? 23 : 0));
    Alive()[0]->x = -1.0f;  // the mirror bullet leaves at once; no node for its image
    Step(1);
    EXPECT_EQ(Bullets().LiveCount(), kEShotListSize - 2);
    // Once a node is free again, firing works.
    EXPECT_NE(FireBullet(*ship_, 1.0f, 0.0f, 201, 1), nullptr);
}

TEST_F(EShotTest, NoStageMeansNoBullets) {
    CurrentStage = nullptr;
    EXPECT_EQ(TakeEShot(), nullptr);
    EXPECT_EQ(FireBullet(*ship_, 1.0f, 0.0f, 201, 1), nullptr);
    EXPECT_EQ(FireDecelBullet(*ship_, 1, 5.0f, 1.0f, 0, 0.0f, 201), nullptr);
}

struct LeaveCase {
    const char* name;
    EShotDesc desc;
    int aliveFrames;  // still present after this many frames, gone after one more
};

EShotDesc K(EShotDesc d, int32_t k1, int32_t k2 = 0) {
    d.k1 = k1;
    d.k2 = k2;
    return d;
}

EShotDesc Up(EShotDesc d) {
    d.p1 = 3.14159f;
    return d;
}

class EShotLeaveTest : public EShotTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(EShotLeaveTest, LeavesOnTheRightFrame) {
    const LeaveCase& c = GetParam();
    Make(c.desc);
    Step(c.aliveFrames);
    EXPECT_EQ(Bullets().LiveCount(), 1) << "gone too early";
    Step(1);
    EXPECT_EQ(Bullets().LiveCount(), 0) << "still there";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, EShotLeaveTest,
    ::testing::Values(
        // Standing still on the field: removed when count reaches 3001.
        LeaveCase{"ageLimit", EShotTest::Desc(100, 100, 0, 0, 0), 3000},
        // Kind 4 lives k1 = 30 frames even inside the field.
        LeaveCase{"timedFour", K(EShotTest::Desc(100, 100, 0, 0, 4), 30), 29},
        // Kind 49 lives one update.
        LeaveCase{"oneFrame", EShotTest::Desc(100, 100, 0, 0, 49), 0},
        // Right edge: x passes 548 moving right after 148 frames at 1 from 400.
        LeaveCase{"rightEdge", EShotTest::Desc(400, 100, 1, 0, 0), 148},
        // Bottom: y passes 668 after 69 frames at 2 from 530 (530 + 2 * 70 = 670).
        LeaveCase{"bottom", EShotTest::Desc(100, 530, 0, 2, 0), 69},
        // The top has no near limit: from -100 at -1 it goes only past -512.
        LeaveCase{"top", EShotTest::Desc(100, -100, 0, -1, 0), 412},
        // Kind 25 bounces off the top but dies below 560: 550 + 2 * 6 = 562.
        LeaveCase{"bounceBottom", EShotTest::Desc(100, 550, 0, 2, 25), 5},
        // Kind 46 stands on its first frame, then flies up at 1 (Normal); it
        // leaves once above -128 while rising: -120 - 9 on the tenth frame.
        LeaveCase{"fadingExit", Up(EShotTest::Desc(100, -120, 0, 0, 46)), 9},
        // Kind 48 is removed once count passes k2.
        LeaveCase{"attachTimed", K(EShotTest::Desc(100, 100, 0, 0, 48), 0, 10), 10}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(EShotTest, DifficultyFiveTimedShotFiresNothingAndGoes) {
    PlayState.difficulty = 5;
    Make(Desc(100, 100, 0, 0, 8));
    Step(120);
    EXPECT_EQ(Bullets().LiveCount(), 1);
    Step(1);
    EXPECT_EQ(Bullets().LiveCount(), 0);
}

}  // namespace

namespace {

// Parameters a pattern should never pass (a zero period or divisor, a
// missing owner or target) leave a bullet with a finite position, never a
// crash or a division fault.
TEST_F(EShotTest, BadParametersKeepBulletsFinite) {
    std::vector<EShotDesc> descs;
    EShotDesc d = Desc(200, 200, 0, 1, 32);  // emitter with period 0: fires once
    d.k2 = 201;
    d.p1 = 1.0f;
    descs.push_back(d);
    d = Desc(200, 200, 0, 1, 33);  // easing emitter with step 0
    d.k1 = 5;
    d.k2 = 201;
    d.p1 = 2.0f;
    descs.push_back(d);
    descs.push_back(Desc(200, 200, 0, 1, 43));  // orbit without owner
    descs.push_back(Desc(200, 200, 0, 1, 48));  // attached without target
    descs.push_back(Desc(200, 200, 0, 1, 26));  // ring with k2 = 0
    descs.push_back(Desc(200, 200, 0, 1, 28));
    descs.push_back(Desc(200, 200, 0, 1, 45));  // burst with k1 = 0
    for (const EShotDesc& bad : descs) Make(bad);
    EXPECT_NE(FireDecelBullet(*ship_, 1, 3.0f, 1.0f, 0, 0.0f, 201), nullptr);
    Step(30);
    EXPECT_GT(Bullets().LiveCount(), 0);
    for (EShot* b : Alive()) {
        EXPECT_TRUE(std::isfinite(b->x) && std::isfinite(b->y)) << "kind " << b->moveKind;
        EXPECT_TRUE(std::isfinite(b->vx) && std::isfinite(b->vy)) << "kind " << b->moveKind;
    }
}

}  // namespace
