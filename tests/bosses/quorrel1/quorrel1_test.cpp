// Quorrel, stage 2's mid-boss: her attack parameters, her patterns at sample
// levels with their random draws in order (replays depend on them), the
// webs' and spirals' trails, and the whole fight from the drop to the climb.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "app/play_state.h"
#include "bosses/quorrel1/boss_quorrel1.h"
#include "objects/bullets/eshot.h"
#include "objects/tasks/game_math.h"
#include "objects/items/item.h"
#include "objects/spawner/spawner_classes.h"
#include "bosses/boss_class_fixture.h"
#include "support/random_draws.h"

namespace bosstest {
namespace {

// Exercises the boss by placing her in a phase, setting phaseFrames to the frame of interest,
// calling Update and reading what appeared in the familiar and bullet lists. Random values are
// predicted by SignedDraws, which seeds, records and seeds again, so an index into its vector
// stands for a place in the order of draws. The lists, PlayState and the stage's ship are shared
// between cases, so loops over difficulties call Clear before InAttack makes a new boss. The last
// two tests step whole fights instead, updating boss, familiars and bullets in that order each
// frame.
class Quorrel1Test : public BossClassTest<Boss_Quorrel1> {
protected:
    void SetUp() override {
        BossClassTest::SetUp();
        // The fan test repeats 300, 450 when it works out the aim, so the two places must change
        // together.
        Ship(0, 300.0f, 450.0f);
    }

    // The boss in an attack phase as its intro leaves it, not stepping aside.
    Boss_Quorrel1& InAttack(int phase, int attackNumber, bool powered = false) {
        Boss_Quorrel1& b = Make();
        Begin(b, phase, attackNumber);
        b.powered = powered;
        b.moving = 1;
        // A move of 100000 frames outlasts the few hundred updates run on a boss from here, so it
        // cannot finish in the middle of a pattern check.
        b.moveDuration = 100000;
        return b;
    }
    // Ends the boss as well, so a reference returned by an earlier InAttack must not be used
    // afterwards. Items stay in their list.
    void Clear() {
        List(kListBoss).DestroyAll();
        List(kListEnemy).DestroyAll();
        List(kListBullet).DestroyAll();
    }
    std::vector<EShot*> Bullets() {
        std::vector<EShot*> v;
        // The cast is unchecked: it relies on the bullet list holding nothing but EShot. Pointers
        // come back in list order, which the tests treat as firing order, and go stale once the
        // list is destroyed.
        List(kListBullet).ForEach([&](Task& t) { v.push_back(&static_cast<EShot&>(t)); });
        return v;
    }
    template <class T>
    std::vector<T*> Familiars() {
        std::vector<T*> v;
        List(kListEnemy).ForEach([&](Task& t) {
            // Webs and spirals share the enemy list, so the type is tested at run time and other
            // familiars are passed over.
            if (auto* s = dynamic_cast<T*>(&t)) v.push_back(s);
        });
        return v;
    }
    // The signed draws a fresh generator with this seed gives, in order.
    static std::vector<float> SignedDraws(int seed, int n) {
        SeedRandom(seed);
        std::vector<float> v;
        for (int i = 0; i < n; ++i) v.push_back(RandomSigned());
        // Seeding again rewinds the generator, so the code run next receives the very values just
        // recorded. Without it the drop test would compare her spins with draws 0 and 1 while she
        // used 2 and 3.
        SeedRandom(seed);
        return v;
    }
    // Her tests seed differently and may draw more than the usual limit.
    static int DrawsMadeBy(const std::function<void()>& work) { return ::DrawsMadeBy(work, 777, 2000); }
};

TEST_F(Quorrel1Test, DropsInWithTwoDrawsAndTheCreatorNamesHerThree) {
    // Taken before Make, because making her uses up both values: the first for spinA, the second
    // for spinB.
    const std::vector<float> r = SignedDraws(41, 2);
    Boss_Quorrel1& q = Make();
    EXPECT_EQ(q.spinA, r[0] * kPi);
    EXPECT_EQ(q.spinB, r[1] * kPi);
    EXPECT_EQ(q.x, 210.0f);
    EXPECT_EQ(q.y, -100.0f);
    EXPECT_EQ(q.phaseCount, 6);
    EXPECT_EQ(q.flags, 0);
    EXPECT_EQ(q.bossNumber, kBossQuorrel);
    EXPECT_TRUE(q.moving);
    EXPECT_EQ(q.waypoints[1][1], 120.0f);
    EXPECT_EQ(q.moveDuration, 90);
    EXPECT_EQ(stage.currentBoss, &q);
    // The first boss is removed so that the pointer checked below can only be the one CreateBoss
    // put there.
    List(kListBoss).DestroyAll();
    ASSERT_TRUE(CreateBoss(&List(kListBoss), 3));
    EXPECT_NE(dynamic_cast<Boss_Quorrel1*>(stage.currentBoss), nullptr);
}

TEST_F(Quorrel1Test, AttackParametersAreTheSameAtEveryDifficulty) {
    Boss_Quorrel1& b = Make();
    const struct {
        int32_t number, timeLimit, maxHp, threshold, bonus;
        uint16_t drop;
    } cases[] = {{0, 2400, 5000, 10000, 80000, 111}, {1, 2100, 8500, 12000, 200000, 0}, {2, 1500, 3500, 10000, 0, 0}};
    // One boss serves all eighteen combinations, so SetupAttack has to write each field afresh.
    // Attack 2's bonus of 0, for instance, comes straight after attack 1's 200000 and would expose
    // a value left behind.
    for (uint16_t d = 0; d < 6; ++d) {
        PlayState.difficulty = d;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "D" << d << " attack " << c.number);
            b.attackNumber = c.number;
            b.SetupAttack();
            EXPECT_EQ(b.attack.timeLimit, c.timeLimit);
            EXPECT_EQ(b.attack.maxHp, c.maxHp);
            EXPECT_EQ(b.attack.absorbThreshold, c.threshold);
            EXPECT_EQ(b.attack.bonusBase, c.bonus);
            EXPECT_EQ(b.attack.dropClass, c.drop);
            EXPECT_EQ(b.attack.spellId, -1);
            EXPECT_EQ(b.attack.shielded, 0);
            EXPECT_EQ(b.attack.powerFrames, 5);
        }
    }
}

TEST_F(Quorrel1Test, WebsFromAlternatingPostsWithTheirDrawsInOrder) {
    const struct {
        uint16_t difficulty;
        bool powered;
        int32_t period, perSide;
    } cases[] = {{0, false, 210, 5}, {3, false, 165, 7}, {5, true, 145, 9}};  // L0, L3, L6
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Clear();
        PlayState.difficulty = c.difficulty;
        Boss_Quorrel1& b = InAttack(1, 0, c.powered);
        for (int volley = 0; volley < 2; ++volley) {
            // The first volley's webs are dropped so that index 0 is again the first web of the
            // volley under test.
            List(kListEnemy).DestroyAll();
            // Jumps straight to a firing frame: with a period of 210 the two volleys are tried at
            // 230 and 440, and the frames between are not run.
            b.phaseFrames = c.period * (volley + 1) + 20;
            // One draw for the sidestep, then per side its base angle and one per web.
            const std::vector<float> r = SignedDraws(777, 1 + 2 * (1 + c.perSide));
            // The fixture's helper runs on seed 777, the same seed given to SignedDraws, so both
            // the number of draws and their values can be checked.
            EXPECT_EQ(DrawsMadeBy([&] { b.Update(); }), static_cast<int>(r.size()));
            const auto webs = Familiars<Quorrel1_Web2>();
            ASSERT_EQ(webs.size(), static_cast<size_t>(2 * c.perSide));
            const bool outer = volley == 1;
            for (int i = 0; i < 2; ++i) {
                // With five webs a side r has 13 entries: r[0] is the sidestep, r[1] the left base
                // and r[2] to r[6] its webs, r[7] the right base and r[8] to r[12] its webs.
                const float base = r[1 + i * (1 + c.perSide)] * kPi;
                for (int m = 0; m < c.perSide; ++m) {
                    const Quorrel1_Web2* w = webs[i * c.perSide + m];
                    // The posts mirror each other about x 210: 130 and 290 for the first volley,
                    // 50 and 370 for the second.
                    EXPECT_EQ(w->x, (i == 0 ? -1.0f : 1.0f) * (outer ? 160.0f : 80.0f) + 210.0f);
                    EXPECT_EQ(w->y, outer ? 180.0f : 60.0f);
                    // Compared bit for bit, so the constant 6.28318f and the order of the
                    // operations matter. Five webs stand 1.2566 apart around the circle, each
                    // shifted by up to 0.3 either way.
                    const float heading = static_cast<float>(m) * 6.28318f / static_cast<float>(c.perSide) + base +
                                          0.3f * r[2 + i * (1 + c.perSide) + m];
                    EXPECT_EQ(w->heading, heading);
                    EXPECT_EQ(w->Variant(), (i == 0) != outer);
                    EXPECT_EQ(w->flags & 0x0e, 0x0e);
                    // Only the boss has been updated: a new web has its heading but gets its speed
                    // in its own Update.
                    EXPECT_EQ(w->vx, 0.0f);
                }
            }
            EXPECT_EQ(b.phaseWork, volley + 1);
        }
    }
}

TEST_F(Quorrel1Test, TheFanIsCentredOnTheShip) {
    const struct {
        uint16_t difficulty;
        bool powered;
        int32_t period, count;
        float speed, spacing;
    } cases[] = {{0, false, 160, 5, 1.2f, 0.1f}, {4, false, 100, 14, 1.31f, 0.054f}, {5, true, 88, 21, 1.45f, 0.05f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Clear();
        PlayState.difficulty = c.difficulty;
        Boss_Quorrel1& b = InAttack(1, 0, c.powered);
        b.phaseFrames = c.period + 1;
        b.Update();
        const auto shots = Bullets();
        ASSERT_EQ(shots.size(), static_cast<size_t>(c.count));
        const float aim = AngleTo(210.0f, 120.0f, 300.0f, 450.0f);
        for (int j = 0; j < c.count; ++j) {
            // Five bullets at 0.1 run from -0.2 to +0.2 about the aim with one exactly on it. An
            // even count has none on the aim: with 14 at 0.054 the nearest two pass 0.027 to
            // either side.
            const float a = aim + (static_cast<float>(j) - static_cast<float>(c.count - 1) / 2.0f) * c.spacing;
            EXPECT_EQ(shots[j]->graphic, 115);
            EXPECT_EQ(shots[j]->absorbKind, 2);
            // Directions are measured from the downward y axis, so sine goes with x and cosine
            // with y. Angle 0 is straight down and kPi straight up, which is also why atan2 below
            // takes vx first.
            EXPECT_EQ(shots[j]->vx, c.speed * SinF(a));
            EXPECT_EQ(shots[j]->vy, c.speed * CosF(a));
        }
        // The two ends lie evenly either side of the aim.
        EXPECT_NEAR(std::atan2(shots.front()->vx, shots.front()->vy) + std::atan2(shots.back()->vx, shots.back()->vy),
                    2.0 * aim, 1e-4);
    }
}

TEST_F(Quorrel1Test, TheWebBurstGoesUpAndAtL6ItsBaseIsExactlyStraightUp) {
    const struct {
        uint16_t difficulty;
        bool powered;
        float spread, spacing, jitter;
        int32_t webs;
    } cases[] = {{0, false, 0.2f, 1.4f, 0.0f, 4}, {2, true, 0.4f, 0.95f, 0.04f, 6}, {5, true, 0.0f, 0.62f, 0.1f, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Clear();
        PlayState.difficulty = c.difficulty;
        Boss_Quorrel1& b = InAttack(3, 1, c.powered);
        // The attack runs in blocks of 360 frames and a is the frame within one. The block from
        // 360 fires this burst; the next test uses the block from 720 for the spirals.
        b.phaseFrames = 361;  // a == 1
        // One draw for the base, one per web; she hangs still, so no sidestep.
        const std::vector<float> r = SignedDraws(777, 1 + c.webs);
        EXPECT_EQ(DrawsMadeBy([&] { b.Update(); }), 1 + c.webs);
        const auto webs = Familiars<Quorrel1_Web1>();
        ASSERT_EQ(webs.size(), static_cast<size_t>(c.webs));
        const float base = c.spread * r[0] + kPi;
        // A spread of zero still uses up r[0], so the webs' jitters start at r[1] here as in the
        // other cases. The zero product leaves kPi exact.
        if (c.spread == 0.0f) {
            EXPECT_EQ(base, kPi);
        }
        for (int k = 0; k < c.webs; ++k) {
            // Four webs at 1.4 lie at -2.1, -0.7, 0.7 and 2.1 from the base before jitter.
            const float heading =
                c.spacing * (static_cast<float>(k) - static_cast<float>(c.webs - 1) / 2.0f) + base + c.jitter * r[1 + k];
            EXPECT_EQ(webs[k]->heading, heading);
            EXPECT_EQ(webs[k]->x, 210.0f);
            EXPECT_EQ(webs[k]->y, 120.0f);
            EXPECT_FALSE(webs[k]->Variant());
        }
    }
}

TEST_F(Quorrel1Test, SpiralsOnAnEllipseAboveHerAlternatingColours) {
    const struct {
        uint16_t difficulty;
        int32_t count, gap;
        float arc;
    } cases[] = {{0, 2, 100, 2.5f}, {3, 3, 50, 1.5f}, {5, 4, 36, 1.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Clear();
        PlayState.difficulty = c.difficulty;
        Boss_Quorrel1& b = InAttack(3, 1);
        for (int a = 2; a < 360; ++a) {
            b.phaseFrames = 720 + a;
            // Neither her movement nor the enemy list is stepped, so each spiral is placed about
            // the same 210, 120 and stays where it was put until the block is over.
            b.Update();
        }
        const auto spirals = Familiars<Quorrel1_Spiral>();
        ASSERT_EQ(spirals.size(), static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            // Three spirals at 1.5 give kPi - 1.5, kPi and kPi + 1.5: the middle one is straight
            // above her at y 70, the others near x 360 and x 60.
            const float q = (static_cast<float>(i) - static_cast<float>(c.count - 1) / 2.0f) * c.arc + kPi;
            EXPECT_EQ(spirals[i]->x, 210.0f + 150.0f * SinF(q));
            EXPECT_EQ(spirals[i]->y, 120.0f + 50.0f * CosF(q));
            EXPECT_EQ(spirals[i]->Variant(), i % 2 == 0);
            EXPECT_EQ(spirals[i]->turnSign, 1);
        }
        EXPECT_EQ(b.phaseWork, c.count);
    }
}

// The trail grows by trunc((k+1)^2 g) - trunc(k^2 g) bullets at age k.
int32_t TrailGrowth(int32_t k, float g) {
    // For g = 0.003, age 30 gives trunc(2.883) - trunc(2.7) = 0 and age 31 gives trunc(3.072) -
    // trunc(2.883) = 1. Truncating each total, not the difference, keeps the running sum exact.
    const float a = static_cast<float>(k), b = static_cast<float>(k + 1);
    return static_cast<int32_t>(b * b * g) - static_cast<int32_t>(a * a * g);
}

TEST_F(Quorrel1Test, WebTrailsKeepClearOfTheShipAndDrawLessThere) {
    const struct {
        bool burst;  // Web1, else Web2
        uint16_t difficulty;
        float growth, clear;
    } cases[] = {{false, 0, 0.003f, 50.0f}, {false, 4, 0.006f, 18.0f}, {true, 1, 0.03f, 72.0f}, {true, 5, 0.03f, 40.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.burst ? "Web1 D" : "Web2 D") << c.difficulty);
        Clear();
        PlayState.difficulty = c.difficulty;
        // An age that lays nothing would test nothing, so the search goes on from 30 to the first
        // one that does, 31 for a growth of 0.003.
        int32_t age = 30;
        while (TrailGrowth(age, c.growth) == 0) ++age;
        const int32_t n = TrailGrowth(age, c.growth);
        // At x 200 the ship sits on the web; at 60 it is 140 pixels away, beyond the largest clear
        // radius of 72 plus the scatter.
        for (float shipX : {200.0f, 60.0f}) {
            List(kListEnemy).DestroyAll();
            List(kListBullet).DestroyAll();
            stage.ship->x = shipX;
            stage.ship->y = 300.0f;
            Enemy* web = c.burst ? static_cast<Enemy*>(Spawn<Quorrel1_Web1>(List(kListEnemy), 200.0f, 300.0f, 0.5f, 0.0f))
                                 : static_cast<Enemy*>(Spawn<Quorrel1_Web2>(List(kListEnemy), 200.0f, 300.0f, 0.5f,
                                                                            0.0f, true));
            web->count = age;
            const int draws = DrawsMadeBy([&] { web->Update(); });
            const bool onShip = shipX == 200.0f;
            // Near the ship only the direction and the scatter are drawn.
            if (onShip && c.clear > (c.burst ? 0.8f : 0.26f) * static_cast<float>(age)) {
                EXPECT_EQ(Bullets().size(), 0u);
                // A suppressed bullet costs one draw and a laid one three, so the ship's position
                // changes how far the generator advances. With n = 1 that is 2 draws against 4.
                // Drawing the rest regardless would shift all later random values.
                EXPECT_EQ(draws, 1 + n);
            }
            if (!onShip) {
                EXPECT_EQ(Bullets().size(), static_cast<size_t>(n));
                EXPECT_EQ(draws, 1 + 3 * n);
            }
            for (EShot* s : Bullets()) {
                EXPECT_GT(Distance(s->x, s->y, stage.ship->x, stage.ship->y), c.clear);
                EXPECT_EQ(s->moveKind, 12);
                EXPECT_EQ(s->graphic, c.burst ? 203 : 202);
                static constexpr int32_t kHang[6] = {120, 160, 180, 200, 220, 235};
                EXPECT_EQ(s->k1, c.burst ? 240 : kHang[c.difficulty]);
            }
        }
    }
}

TEST_F(Quorrel1Test, AWebOffTheFieldDrawsNothingAndSpeedsUpAlongItsHeading) {
    PlayState.difficulty = 3;  // base 2.6, +0.063 a frame
    Quorrel1_Web2* w = Spawn<Quorrel1_Web2>(List(kListEnemy), 210.0f, 60.0f, 0.0f, 0.0f, false);
    ASSERT_NE(w, nullptr);
    w->count = 10;
    w->Update();
    // Heading 0 puts the whole speed into vy: 10 frames at 0.063 on top of 2.6 make 3.23.
    EXPECT_EQ(w->vy, 10.0f * 0.063f + 2.6f);
    // One pixel above the top edge already counts as off the field, and then not even the
    // direction is drawn.
    w->y = -1.0f;
    w->count = 60;
    EXPECT_EQ(DrawsMadeBy([&] { w->Update(); }), 0);
    EXPECT_EQ(Bullets().size(), 0u);
}

TEST_F(Quorrel1Test, ASpiralLaysItsStepsThenGoesAndEasyHasNoFlames) {
    const struct {
        uint16_t difficulty;
        int32_t life;
        float rate;
        int32_t flameEvery;
    } cases[] = {{0, 60, 2.7f, 1}, {2, 80, 3.9f, 9}, {5, 83, 4.2f, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Clear();
        PlayState.difficulty = c.difficulty;
        Quorrel1_Spiral* s = Spawn<Quorrel1_Spiral>(List(kListEnemy), 210.0f, 80.0f, false);
        ASSERT_NE(s, nullptr);
        int frames = 0;
        while (List(kListEnemy).LiveCount() > 0 && frames < 500) {
            // Only the familiar is stepped. The bullets keep the place and counters they were laid
            // with, so the finished spiral can be read in one go; the limit of 500 stops a spiral
            // that never ends from hanging the test.
            UpdateAll(List(kListEnemy));
            ++frames;
        }
        EXPECT_EQ(frames, c.life + 1);
        const int32_t total = static_cast<int32_t>(static_cast<float>(c.life + 1) * c.rate);
        const auto shots = Bullets();
        ASSERT_EQ(shots.size(), static_cast<size_t>(total));
        // For life 60 and rate 2.7 this is 162, while total counts one more frame and is 164. The
        // last two bullets therefore carry k1 of 0 and -1.
        const int32_t tot = static_cast<int32_t>(static_cast<float>(c.life) * c.rate);
        int flames = 0;
        for (int32_t n = 0; n < total; ++n) {
            EXPECT_EQ(shots[n]->k1, tot - n);  // the first laid waits longest
            EXPECT_EQ(shots[n]->k2, 40);
            // With 9, flames are bullets 1, 10, 19 and so on. A flameEvery of 1 in the table means
            // none.
            const bool flame = c.flameEvery > 1 && n % c.flameEvery == 1;
            EXPECT_EQ(shots[n]->graphic, flame ? 254 : 201);
            flames += flame;
        }
        if (c.difficulty == 0) {
            EXPECT_EQ(flames, 0);
        }
        // Closing in: the first bullet lies farther out than a late one.
        EXPECT_GT(Distance(shots[0]->x, shots[0]->y, 210.0f, 80.0f),
                  Distance(shots[tot - 5]->x, shots[tot - 5]->y, 210.0f, 80.0f));
    }
}

TEST_F(Quorrel1Test, TheWholeFightClimbsAwayWithAShowerAndNoDropAfterTheWebs) {
    PlayState.difficulty = 3;
    Boss_Quorrel1& b = Make();
    std::vector<int32_t> phases{0};
    int frames = 0;
    // Starts at a count that cannot pass, so the check on it fails if the sampling frame is never
    // reached.
    size_t itemsAfterFirst = 99;
    bool showered = false, stillInAttack1 = true;
    float xInAttack1 = 0.0f;
    while (List(kListBoss).LiveCount() > 0 && frames < 8000) {
        if ((b.phaseIndex == 1 || b.phaseIndex == 3) && b.phaseRunning && b.phaseFrames == 400) b.hp = -1;
        if (b.phaseIndex == 2 && b.phaseFrames == 5) itemsAfterFirst = List(kListItem).LiveCount();
        if (b.phaseIndex == 3 && b.phaseFrames == 2) xInAttack1 = b.x;
        if (b.phaseIndex == 3 && b.phaseFrames > 2) stillInAttack1 = stillInAttack1 && b.x == xInAttack1;
        // Sampled before the update, so 61 means frame 60 has run. The item list is not stepped in
        // this loop, so nothing she dropped can move away first.
        if (b.phaseIndex == 4 && b.attackFrames == 61) showered = List(kListItem).LiveCount() >= 32;
        UpdateAll(List(kListBoss));
        UpdateAll(List(kListEnemy));
        UpdateAll(List(kListBullet));
        // She may have left during this pass, so the list is asked before b is read.
        if (List(kListBoss).LiveCount() > 0 && b.phaseIndex != phases.back()) phases.push_back(b.phaseIndex);
        ++frames;
    }
    EXPECT_EQ(phases, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(itemsAfterFirst, 0u) << "attack 0's drop class 111 leaves nothing";
    EXPECT_TRUE(stillInAttack1);
    EXPECT_NEAR(xInAttack1, 210.0f, 5.0f) << "back in the middle for attack 1";
    EXPECT_TRUE(showered) << "32 items at the exit's frame 60";
    EXPECT_EQ(stage.currentBoss, nullptr);
    EXPECT_LT(frames, 1500);
}

// The same fight twice from the same seed, the ship weaving below, the gauge
// filling once in each attack: every frame's bullets, familiars and boss
// match bit for bit, though the second run reuses the first one's nodes.
TEST_F(Quorrel1Test, TheSameFightTwiceIsTheSameFrameForFrame) {
    PlayState.difficulty = 4;
    auto fight = [&] {
        List(kListBoss).DestroyAll();
        List(kListEnemy).DestroyAll();
        List(kListBullet).DestroyAll();
        List(kListItem).DestroyAll();
        SeedRandom(2024);
        // Spawned after seeding, because her creation already draws twice.
        Boss_Quorrel1& b = *Spawn<Boss_Quorrel1>(List(kListBoss));
        std::vector<uint64_t> trace;
        const auto mix = [](uint64_t h, float v) {
            uint32_t bits;
            // Hashing the raw bits makes the comparison exact, where even 0 and -0 differ. The xor
            // and multiply also depend on order, so two tasks changing places in a list would
            // show.
            std::memcpy(&bits, &v, sizeof bits);
            return (h ^ bits) * 1099511628211ull;
        };
        for (int f = 0; f < 3000 && List(kListBoss).LiveCount() > 0; ++f) {
            // The ship's path depends on f alone, so both runs see it at the same points.
            stage.ship->x = 210.0f + 150.0f * SinF(static_cast<float>(f) * 0.013f);
            stage.ship->y = 420.0f + 40.0f * CosF(static_cast<float>(f) * 0.021f);
            if (b.phaseRunning && b.phaseFrames == 300) b.absorbed = b.attack.absorbThreshold + 1;
            if (b.phaseRunning && b.phaseFrames == 800) b.hp = -1;
            UpdateAll(List(kListBoss));
            UpdateAll(List(kListEnemy));
            UpdateAll(List(kListBullet));
            uint64_t h = 1469598103934665603ull;
            h = mix(mix(mix(h, b.x), b.y), static_cast<float>(b.hp));
            List(kListEnemy).ForEach([&](Task& t) {
                const auto& c = static_cast<Character&>(t);
                h = mix(mix(mix(h, c.x), c.y), c.vx);
            });
            List(kListBullet).ForEach([&](Task& t) {
                const auto& c = static_cast<Character&>(t);
                h = mix(mix(mix(mix(h, c.x), c.y), c.vx), c.vy);
            });
            trace.push_back(h);
        }
        return trace;
    };
    const std::vector<uint64_t> first = fight(), second = fight();
    EXPECT_GT(first.size(), 1700u);
    // Staying below the loop's limit shows that the run ended because she was gone.
    EXPECT_LT(first.size(), 3000u) << "she left";
    ASSERT_EQ(first.size(), second.size());
    // Stops at the first frame that differs, which is where to look for the cause; later frames
    // would differ only as a result.
    for (size_t f = 0; f < first.size(); ++f) ASSERT_EQ(first[f], second[f]) << "frame " << f;
}

}  // namespace
}  // namespace bosstest
