// Trebbit, stage 1's mid-boss: its attack parameters by difficulty, its random
// draws in their order (replays depend on them), its tables at the extreme
// levels, its spirits, and the whole fight from the entrance to the exit.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/play_state.h"
#include "bosses/trebbit1/boss_trebbit1.h"
#include "objects/bullets/eshot.h"
#include "objects/tasks/game_math.h"
#include "objects/items/item.h"
#include "bosses/boss_class_fixture.h"
#include "support/random_draws.h"

namespace bosstest {
namespace {

// Puts the boss into a chosen phase, attack and frame, runs its update, and checks the bullets,
// spirits, moves and random draws that come out. InAttack makes the boss and begins the phase;
// tests then set fields such as attackFrames and powered by hand, so a late frame can be examined
// without playing up to it. Bullets and Spirits return what is in the task lists, in list order,
// which the checks on spawn order rely on. Difficulty comes from the global PlayState and is set
// before the update under test. The last test lets the task lists drive the whole fight instead.
class Trebbit1Test : public BossClassTest<Boss_Trebbit1> {
protected:
    void SetUp() override {
        BossClassTest::SetUp();
        Ship(0, 300.0f, 400.0f);
    }

    // The boss in an attack phase as its intro leaves it.
    Boss_Trebbit1& InAttack(int phase, int attackNumber) {
        // A new boss is still on its entrance move, so the move is ended before the phase begins.
        Boss_Trebbit1& b = Make();
        b.moving = 0;
        Begin(b, phase, attackNumber);
        return b;
    }
    // The cast is unchecked, so the bullet list may hold nothing but EShot here. Spirits checks
    // the type of each task and skips other enemies. The pointers are good only while their tasks
    // live.
    std::vector<EShot*> Bullets() {
        std::vector<EShot*> v;
        List(kListBullet).ForEach([&](Task& t) { v.push_back(&static_cast<EShot&>(t)); });
        return v;
    }
    std::vector<Trebbit1_Spirit*> Spirits() {
        std::vector<Trebbit1_Spirit*> v;
        List(kListEnemy).ForEach([&](Task& t) {
            if (auto* s = dynamic_cast<Trebbit1_Spirit*>(&t)) v.push_back(s);
        });
        return v;
    }
};

TEST_F(Trebbit1Test, EntersFromAboveWithTwoRandomSpins) {
    SeedRandom(99);
    // Drawn in the same order as the boss must draw them, spinA first, then the seed is set back
    // so that Make sees the same numbers. An extra draw before either spin would break the
    // equality.
    const float a = RandomSigned() * kPi, b = RandomSigned() * kPi;
    SeedRandom(99);
    Boss_Trebbit1& t = Make();
    EXPECT_EQ(t.spinA, a);
    EXPECT_EQ(t.spinB, b);
    EXPECT_EQ(t.x, 210.0f);
    EXPECT_EQ(t.y, -100.0f);
    EXPECT_EQ(t.phaseCount, 6);
    EXPECT_EQ(t.bossNumber, kBossTrebbit);
    EXPECT_TRUE(t.moving);
    EXPECT_EQ(t.waypoints[1][0], 210.0f);
    EXPECT_EQ(t.waypoints[1][1], 120.0f);
    EXPECT_EQ(t.moveDuration, 90);
    EXPECT_EQ(stage.currentBoss, &t);
    EXPECT_EQ(stage.bossPresent, 1);
}

TEST_F(Trebbit1Test, AttackParametersByDifficulty) {
    const int32_t first[6] = {6000, 6000, 6000, 6000, 4400, 4000};
    const int32_t second[6] = {12000, 12000, 12000, 10200, 9600, 9000};
    Boss_Trebbit1& b = Make();
    // One boss serves all difficulties, because SetupAttack fills the parameters anew from
    // PlayState.difficulty and attackNumber on each call.
    for (uint16_t d = 0; d < 6; ++d) {
        SCOPED_TRACE(d);
        PlayState.difficulty = d;
        b.attackNumber = 0;
        b.SetupAttack();
        EXPECT_EQ(b.attack.absorbThreshold, first[d]);
        EXPECT_EQ(b.attack.timeLimit, 1800);
        EXPECT_EQ(b.attack.maxHp, 4000);
        EXPECT_EQ(b.attack.bonusBase, 60000);
        EXPECT_EQ(b.attack.dropClass, 3);
        EXPECT_EQ(b.attack.powerFrames, 5);
        EXPECT_EQ(b.attack.spellId, -1);
        b.attackNumber = 1;
        b.SetupAttack();
        EXPECT_EQ(b.attack.absorbThreshold, second[d]);
        EXPECT_EQ(b.attack.timeLimit, 2700);
        EXPECT_EQ(b.attack.maxHp, 7200);
        EXPECT_EQ(b.attack.bonusBase, 90000);
        EXPECT_EQ(b.attack.dropClass, 0);
    }
}

TEST_F(Trebbit1Test, TheRingsAtTheExtremeLevels) {
    const struct {
        uint16_t difficulty;
        bool powered;
        // A ring is due when the frame leaves remainder 1 on its period: 31 mod 15 is 1 at L0. At
        // L6 frame 33 suits both periods, 2 and 4, while 35 mod 4 is 3, so ring A comes alone. L
        // is the difficulty, plus one when powered.
        int32_t frame;
        size_t bullets;
    } cases[] = {
        {0, false, 29, 0},   // nothing before frame 30
        {0, false, 31, 7},   // L0: 3 of ring A and 4 of ring B, every 15 frames
        {0, false, 32, 0},
        {5, true, 33, 22},   // L6: 6 of ring A every 2 frames, 16 of ring B every 4
        {5, true, 35, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        List(kListBoss).DestroyAll();
        // Bullets left from the case before would be added to this case's count.
        List(kListBullet).DestroyAll();
        PlayState.difficulty = c.difficulty;
        Boss_Trebbit1& b = InAttack(1, 0);
        b.powered = c.powered;
        b.attackFrames = c.frame;
        b.Update();
        EXPECT_EQ(Bullets().size(), c.bullets);
        if (c.bullets == 22) {
            // Ring B at L6: graphic 252 speeding from 0.1 to 7.7 over 40 frames.
            EShot* last = Bullets().back();
            EXPECT_EQ(last->graphic, 252);
            EXPECT_EQ(last->moveKind, 13);
            EXPECT_EQ(last->p2, 0.1f);
            // The step is start minus end over the frames, so it is negative for a bullet that
            // speeds up: -7.6 / 40 = -0.19 a frame.
            EXPECT_EQ(last->p3, (0.1f - 7.7f) / 40.0f);
            EXPECT_EQ(last->k1, 40);
        }
    }
}

TEST_F(Trebbit1Test, TheBurstIsOneBulletAtLowLevelsAndPoweredAddsAFasterVolley) {
    const struct {
        uint16_t difficulty;
        bool powered;
        int32_t frame;
        // A step is the speed lost per frame, from 10 to the final speed in ten frames: (10 - 1) /
        // 10 = 0.9 at L0. The powered volley ends 1.5 times as fast, so at L1 it ends at 2.25 and
        // its step is 0.775.
        std::vector<float> steps;  // p3 of each bullet
    } cases[] = {
        {0, false, 100, {(10.0f - 1.0f) / 10.0f}},                                 // L0, period 120
        {1, false, 90, {(10.0f - 1.5f) / 10.0f}},                                  // L1, period 110
        {0, true, 90, {(10.0f - 1.5f) / 10.0f, (10.0f - 1.5f * 1.5f) / 10.0f}},    // L1 powered
        {5, true, 40, std::vector<float>(5, (10.0f - 4.0f) / 10.0f)},              // L6: five, then five faster
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        List(kListBoss).DestroyAll();
        List(kListBullet).DestroyAll();
        PlayState.difficulty = c.difficulty;
        Boss_Trebbit1& b = InAttack(3, 1);
        b.powered = c.powered;
        b.moving = 1;  // no new sidestep
        b.moveDuration = 1000;
        b.attackFrames = c.frame;
        b.Update();
        std::vector<float> steps;
        for (EShot* s : Bullets())
            if (s->graphic == 236) steps.push_back(s->p3);
        // At L6 the first five steps are compared; for the faster five only their number is
        // checked.
        if (c.difficulty == 5) {
            ASSERT_EQ(steps.size(), 10u);
            steps.resize(5);
        }
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(Trebbit1Test, TheSidestepDrawsOnceAFrameAndTwiceWhenItStartsAStep) {
    PlayState.difficulty = 2;
    Boss_Trebbit1& b = InAttack(3, 1);
    b.attackFrames = 2;  // neither rain nor burst at L2
    // While a step is under way the boss still makes its one draw a frame. Clearing moving below
    // lets a new step start, which costs the second draw.
    b.moving = 1;
    b.moveDuration = 1000;
    EXPECT_EQ(DrawsMadeBy([&] { b.Update(); }), 1);
    b.moving = 0;
    EXPECT_EQ(DrawsMadeBy([&] { b.Update(); }), 2);
    // A step toward the ship's side (the ship is to the right), at L2: 40 + 40 r.
    EXPECT_TRUE(b.moving);
    EXPECT_GE(b.waypoints[1][0], 210.0f + 40.0f);
    EXPECT_LE(b.waypoints[1][0], 210.0f + 80.0f);
    EXPECT_GE(b.waypoints[1][1], 40.0f);
    EXPECT_LE(b.waypoints[1][1], 100.0f);
    EXPECT_EQ(b.moveDuration, 65);
    // The step's target stays inside 20..400.
    b.x = 395.0f;
    b.moving = 0;
    b.Update();
    EXPECT_LE(b.waypoints[1][0], 400.0f);
}

TEST_F(Trebbit1Test, TheRainDrawsFiveNumbersForEachDrop) {
    PlayState.difficulty = 2;
    Boss_Trebbit1& b = InAttack(3, 1);
    b.moving = 1;
    b.moveDuration = 1000;
    b.attackFrames = 14;  // 14 mod 13 == 1
    // One draw is the sidestep's, made even while the boss moves; the other ten are five for each
    // of the two drops.
    EXPECT_EQ(DrawsMadeBy([&] { b.Update(); }), 1 + 2 * 5);
    std::vector<uint16_t> graphics;
    for (EShot* s : Bullets()) graphics.push_back(s->graphic);
    EXPECT_EQ(graphics, (std::vector<uint16_t>{231, 235}));
    EXPECT_EQ(b.phaseWork, 2);
    for (EShot* s : Bullets()) {
        EXPECT_EQ(s->moveKind, 16);
        // The random parts reach 0.075 below 0.45 and 0.75 above 3.8, so the limits are 0.375 and
        // 4.55, with a little room for float rounding.
        EXPECT_GE(s->p1, 0.45f - 0.075f - 1e-6f);
        EXPECT_LE(s->p2, 3.8f + 0.75f + 1e-6f);
    }
}

TEST_F(Trebbit1Test, SpiritsComeInPairsOuterOnesLast) {
    PlayState.difficulty = 0;  // L0: two pairs, 80 apart
    Boss_Trebbit1& b = Make();
    b.x = 210.0f;
    b.y = 120.0f;
    b.phaseIndex = 2;
    b.phaseFrames = 2;
    SeedRandom(3);
    // The first two numbers after the seed must go to the inner pair's drifts, left spirit first.
    // Any other draw in the frames before the pair appears would shift them and fail the drift
    // checks.
    const float r1 = RandomSigned(), r2 = RandomSigned();
    SeedRandom(3);
    for (int f = 0; f <= 40; ++f) {
        b.attackFrames = f;
        b.phaseFrames = f + 2;
        b.Update();
        // The inner pair is born on frame 30 and the outer on frame 38, so only two spirits exist
        // yet.
        if (f == 30) {
            ASSERT_EQ(Spirits().size(), 2u);
        }
    }
    const std::vector<Trebbit1_Spirit*> s = Spirits();
    ASSERT_EQ(s.size(), 4u);
    // The pairs stand 80 and 160 to either side of the boss at 210: 130 and 290, then 50 and 370.
    EXPECT_EQ(s[0]->x, 130.0f);
    EXPECT_EQ(s[1]->x, 290.0f);
    EXPECT_EQ(s[2]->x, 50.0f);
    EXPECT_EQ(s[3]->x, 370.0f);
    EXPECT_EQ(s[0]->driftX, -1.5f + r1);
    EXPECT_EQ(s[1]->driftX, 1.5f + r2);
    EXPECT_EQ(s[0]->delay, 140);
    EXPECT_EQ(s[2]->delay, 100);
    EXPECT_EQ(s[0]->birthFrame, 30);
    EXPECT_EQ(s[2]->birthFrame, 38);
    EXPECT_EQ(s[0]->y, 120.0f - 40.0f * SinF(2.0f));
    EXPECT_EQ(s[0]->flags, 0x0e);
    EXPECT_EQ(s[0]->drawLayer, 3);
}

TEST_F(Trebbit1Test, ASpiritWaitsThenDropsRowsOnTheSharedClock) {
    PlayState.difficulty = 2;  // period 100, rows of 7
    Trebbit1_Spirit* s = Spawn<Trebbit1_Spirit>(List(kListEnemy), 100.0f, 100.0f, -1.2f, 30, 3);
    ASSERT_NE(s, nullptr);
    // Three still frames without a draw, then a draw every frame.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(DrawsMadeBy([&] { UpdateAll(List(kListEnemy)); }), 0);
    EXPECT_EQ(s->x, 100.0f);
    int rows = 0;
    for (int i = 3; i < 200; ++i) {
        // Only the enemy list is updated, so no bullet moves or leaves and the growth of the list
        // is exactly the new row.
        const size_t before = Bullets().size();
        const int draws = DrawsMadeBy([&] { UpdateAll(List(kListEnemy)); });
        if (Bullets().size() > before) {
            ++rows;
            // The clock starts from the spirit's delay of 30, so rows fall at i = 71 and i = 171,
            // the two counted below.
            EXPECT_EQ((30 + i) % 100, 1);
            EXPECT_EQ(Bullets().size() - before, 7u);
            EXPECT_EQ(draws, 1 + 7);
        } else {
            EXPECT_EQ(draws, 1);
        }
    }
    EXPECT_EQ(rows, 2);
    // Drifting left it comes back in on the right.
    s->x = -40.5f;
    UpdateAll(List(kListEnemy));
    EXPECT_GT(s->x, 450.0f);
}

TEST_F(Trebbit1Test, TheWholeFightEndsInAShowerAndLeavesUpward) {
    PlayState.difficulty = 3;
    Boss_Trebbit1& b = Make();
    std::vector<int32_t> phases{0};
    int frames = 0;
    bool showered = false;
    // The live count is tested before b is read, since the reference is no use once the boss has
    // left its list. The frame limit ends the loop if the fight never does.
    while (List(kListBoss).LiveCount() > 0 && frames < 8000) {
        // Shot down as soon as each attack starts.
        if ((b.phaseIndex == 1 || b.phaseIndex == 3) && b.phaseRunning && b.phaseFrames == 100) b.hp = -1;
        if (b.phaseIndex == 4 && b.attackFrames == 61) showered = List(kListItem).LiveCount() >= 32;
        UpdateAll(List(kListBoss));
        UpdateAll(List(kListEnemy));
        UpdateAll(List(kListBullet));
        // The update above may have removed the boss, so the count is tested again before its
        // phase is read.
        if (List(kListBoss).LiveCount() > 0 && b.phaseIndex != phases.back()) phases.push_back(b.phaseIndex);
        ++frames;
    }
    EXPECT_EQ(phases, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(showered) << "32 items at the exit's frame 60";
    EXPECT_EQ(stage.currentBoss, nullptr);
    EXPECT_EQ(stage.bossPresent, 0);
    // An attack that ignored the lost hit points would run on to its time limit of 1800 or 2700
    // frames and go past this bound.
    EXPECT_LT(frames, 1000);
}

}  // namespace
}  // namespace bosstest
