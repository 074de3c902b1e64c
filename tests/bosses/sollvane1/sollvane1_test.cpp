// Sollvane, stage 1's boss: her attack parameters by level, the entrance with
// its two conversations, each attack's tables at the extreme levels, her
// random draws in their order (replays depend on them), the second card's
// variant chosen by difficulty, the third card's tables by difficulty with
// their powered extras, the rings and beams she lays, the gauge fills, the
// defeat and the sprite she shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/play_state.h"
#include "app/startup_test_support.h"
#include "bosses/framework/boss_patterns.h"
#include "bosses/sollvane1/boss_sollvane1.h"
#include "support/random_draws.h"
#include "bosses/spell_cards/spell_records.h"
#include "effects/barrier.h"
#include "objects/bullets/eshot.h"
#include "objects/tasks/game_math.h"
#include "objects/beams/plaser.h"
#include "objects/beams/plaser_generator.h"
#include "objects/spawner/spawner_classes.h"
#include "stage/information.h"
#include "bosses/boss_class_fixture.h"

namespace bosstest {
namespace {

// Plays the boss in short stretches and inspects the bullets, beam generators, rings and clearing
// waves she adds to the shared lists. InAttack drops her into a phase, RunTo steps until the next
// update will see a given attackFrames, and Frame runs that update. Clearing between those two
// leaves just what one frame produced. Frame steps the boss and the barriers but not bullets,
// beams or bombs, so these keep the values they were made with. Clear spares the boss and the
// rings, so loops over cases destroy the boss, and where needed the rings, themselves.
class Sollvane1Test : public BossClassTest<Boss_Sollvane1, 21> {
protected:
    void SetUp() override {
        BossClassTest::SetUp();
        Ship(0, 300.0f, 450.0f);
    }

    // The boss in an attack phase as its intro or declaration leaves it.
    Boss_Sollvane1& InAttack(int phase, int attackNumber, bool powered = false) {
        Boss_Sollvane1& b = Make();
        Begin(b, phase, attackNumber);
        b.powered = powered ? 1 : 0;
        // Where the intro's or declaration's move to the middle left her.
        b.waypoints[0][0] = b.waypoints[1][0] = 210.0f;
        b.waypoints[0][1] = b.waypoints[1][1] = 120.0f;
        // moveTo is an index into waypoints. With both ends of the move at 210, 120 she counts as
        // having arrived in the middle.
        b.moveTo = 1;
        return b;
    }
    // The boss list's pass: Update, then Move with the framework's timers.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The boss goes first because she places her ring in her update and the ring then
            // steps from that placement. Frames in which she places none make it fade.
            UpdateAll(List(kListBoss));
            StepBarriers(List(kListBarrier));
        }
    }
    // Frames until attackFrames reaches af (the next Update sees it).
    void RunTo(const Boss& b, int32_t af) {
        while (b.attackFrames < af) Frame();
    }
    std::vector<EShot*> Bullets() {
        std::vector<EShot*> v;
        List(kListBullet).ForEach([&](Task& t) { v.push_back(&static_cast<EShot&>(t)); });
        return v;
    }
    int Count(uint16_t graphic) {
        int n = 0;
        for (EShot* s : Bullets()) n += s->graphic == graphic;
        return n;
    }
    std::vector<PLaserGenerator*> Beams() {
        std::vector<PLaserGenerator*> v;
        List(kListBeamGenerator).ForEach([&](Task& t) { v.push_back(&static_cast<PLaserGenerator&>(t)); });
        return v;
    }
    std::vector<Barrier*> Rings() {
        std::vector<Barrier*> v;
        List(kListBarrier).ForEach([&](Task& t) { v.push_back(&static_cast<Barrier&>(t)); });
        return v;
    }
    // Each wave becomes a (kind, param) pair, so a test can compare the whole list, number and
    // order included, in one check.
    std::vector<std::pair<int32_t, int32_t>> Waves() {
        std::vector<std::pair<int32_t, int32_t>> v;
        List(kListBomb).ForEach([&](Task& t) {
            const auto& bomb = static_cast<MyBomb&>(t);
            v.push_back({bomb.kind, bomb.param});
        });
        return v;
    }
    void Clear() {
        List(kListBullet).DestroyAll();
        List(kListBeamGenerator).DestroyAll();
        List(kListBomb).DestroyAll();
    }
};

float Aim(const Boss& b, const MyShip& ship) { return AngleTo(b.x, b.y, ship.x, ship.y); }
// The difference of two directions, -pi..pi.
double Gap(float a, float b) { return std::remainder(static_cast<double>(a) - b, 2.0 * M_PI); }
// The direction a bullet flies.
float Heading(const EShot& s) { return AngleTo(0.0f, 0.0f, s.vx, s.vy); }

TEST_F(Sollvane1Test, TheSpawnersBossTwoIsSollvaneAboveTheField) {
    ASSERT_TRUE(CreateBoss(&List(kListBoss), kBossSollvane));
    auto* b = dynamic_cast<Boss_Sollvane1*>(stage.currentBoss);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(stage.bossPresent, 1);
    EXPECT_EQ(b->bossNumber, kBossSollvane);
    EXPECT_EQ(b->x, 330.0f);
    EXPECT_EQ(b->y, -100.0f);
    EXPECT_EQ(b->phaseCount, 17);
    EXPECT_EQ(b->PhaseTableSize(), 17);
    EXPECT_TRUE(b->IsStageBoss());
    EXPECT_EQ(b->HitRadius(), 60.0);
    EXPECT_EQ(b->side, 0);
    EXPECT_EQ(b->aimA, 0.0f);
    EXPECT_EQ(b->aimB, 0.0f);
    // This is the map for the phase numbers used below: 6 is a conversation (phases 1, 3 and 16),
    // 1 an intro (4, 8), 2 an attack without a card (5, 9), 3 a card's declaration (6, 10, 13) and
    // 4 the card itself (7, 11, 14).
    const int32_t kinds[17] = {0, 6, 0, 6, 1, 2, 3, 4, 1, 2, 3, 4, 5, 3, 4, 0, 6};
    for (int32_t i = 0; i < 17; ++i) {
        b->phaseIndex = i;
        EXPECT_EQ(b->CurrentPhaseKind(), kinds[i]) << "phase " << i;
    }
}

TEST_F(Sollvane1Test, AttackParametersAtBothEndsOfTheLevels) {
    struct Row {
        int32_t spell, time, hpEasy, hpOverdrive, threshold, bonus, drop;
    };
    // The row's index is the attack number. A spell of -1 marks an attack without a card, so the
    // three cards, 0 to 2, are attacks 1, 3 and 4.
    const Row rows[6] = {{-1, 1800, 4000, 6500, 8000, 100000, 3},   {0, 2400, 6500, 6500, 20000, 300000, 3},
                         {-1, 1200, 4000, 4000, 7000, 150000, 3},   {1, 2700, 7500, 10000, 12500, 500000, 3},
                         {2, 4500, 12000, 16200, 10000, 1000000, 0}, {-1, 1500, 3500, 3500, 10000, 300000, 0}};
    Boss_Sollvane1& b = Make();
    for (uint16_t d : {0, 5}) {
        PlayState.difficulty = d;
        for (int32_t n = 0; n < 6; ++n) {
            SCOPED_TRACE(testing::Message() << "difficulty " << d << " attack " << n);
            b.attackNumber = n;
            b.SetupAttack();
            EXPECT_EQ(b.attack.spellId, rows[n].spell);
            EXPECT_EQ(b.attack.timeLimit, rows[n].time);
            // The first attack follows (difficulty + 8) x 500: 4000 at 0 and 6500 at 5. Rows with
            // equal figures do not change between the two ends.
            EXPECT_EQ(b.attack.maxHp, d == 0 ? rows[n].hpEasy : rows[n].hpOverdrive);
            EXPECT_EQ(b.attack.absorbThreshold, rows[n].threshold);
            EXPECT_EQ(b.attack.bonusBase, rows[n].bonus);
            EXPECT_EQ(b.attack.dropClass, rows[n].drop);
            EXPECT_EQ(b.attack.shielded, 0);
            EXPECT_EQ(b.attack.powerFrames, 5);
        }
    }
}

TEST_F(Sollvane1Test, EntersTalkingTwiceThenIntroducesHerFirstAttack) {
    Boss_Sollvane1& b = Make();
    // Phase 0 lasts this one frame; she is still at y -100 when the conversation opens.
    Frame();
    EXPECT_EQ(b.phaseIndex, 1);
    EXPECT_EQ(stage.dialogue.active, 1) << "the first conversation, before she shows herself";
    Frame(30);
    EXPECT_EQ(b.phaseIndex, 1);
    EXPECT_EQ(b.y, -100.0f);
    // A conversation phase waits as long as active is set, as the 30 frames above show. Nothing
    // here plays the dialogue, so the test ends it by hand and the next update moves on.
    stage.dialogue.active = 0;
    Frame();
    EXPECT_EQ(b.phaseIndex, 2);
    EXPECT_EQ(stage.dialogue.active, 0);
    int frames = 0;
    while (b.phaseIndex == 2 && frames < 500) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 121) << "120 frames of flight, then she talks";
    EXPECT_EQ(b.phaseIndex, 3);
    EXPECT_EQ(stage.dialogue.active, 1) << "the second conversation, on her arrival";
    EXPECT_NEAR(b.x, 210.0f, 2.0f);
    EXPECT_NEAR(b.y, 120.0f, 2.0f);
    EXPECT_EQ(b.vx, 0.0f);
    stage.dialogue.active = 0;
    Frame();
    EXPECT_EQ(b.phaseIndex, 4);
    EXPECT_EQ(b.CurrentPhaseKind(), kPhaseIntro);
    // The intro takes 91 frames, and only then is her health set for the attack.
    Frame(91);
    EXPECT_EQ(b.phaseIndex, 5);
    EXPECT_TRUE(b.phaseRunning);
    EXPECT_EQ(b.hp, 5000) << "(2 + 8) x 500 on Normal";
    EXPECT_EQ(stage.dialogue.active, 0) << "no conversation during the fight";
}

TEST_F(Sollvane1Test, AimedPairsStartAtTheirTableFrame) {
    // L0 (Easy) fires its first pairs at 241, L6 (Overdrive, powered) at 101;
    // each volley is two bullets per speed row, out at 108 degrees to the aim.
    struct Case {
        uint16_t difficulty;
        bool powered;
        int32_t first;
        int rows;
        float unit;
    } cases[] = {{0, false, 241, 2, 2.2f}, {5, true, 101, 5, 1.14f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        List(kListBoss).DestroyAll();
        Clear();
        PlayState.difficulty = c.difficulty;
        Boss_Sollvane1& b = InAttack(5, 0, c.powered);
        int32_t first = -1;
        while (b.attackFrames < 400 && first < 0) {
            // Read before the step, because Frame advances the counter: af is the value the update
            // saw when it fired.
            const int32_t af = b.attackFrames;
            Frame();
            for (EShot* s : Bullets())
                if (s->moveKind == 19 && first < 0) first = af;
        }
        EXPECT_EQ(first, c.first);
        std::vector<EShot*> pairs;
        // Fans are fired during the same frames, so the pairs are picked out by their move kind.
        for (EShot* s : Bullets())
            if (s->moveKind == 19) pairs.push_back(s);
        ASSERT_EQ(pairs.size(), size_t(2 * c.rows));
        const float aim = Aim(b, *stage.ship);
        EXPECT_EQ(b.aimA, aim);
        EXPECT_NEAR(Gap(Heading(*pairs[0]), aim - 1.884954f), 0.0, 1e-5);
        // The last row is the fastest: (2 + 1) x 2.2 = 6.6 with two rows, (5 + 2) x 1.14 = 7.98
        // with five.
        EXPECT_NEAR(VectorLength(pairs.back()->vx, pairs.back()->vy),
                    static_cast<float>(pairs.size() / 2 + (c.difficulty == 0 ? 1 : 2)) * c.unit, 1e-4f);
        EXPECT_EQ(pairs[0]->graphic, 301);
        EXPECT_EQ(pairs[0]->absorbKind, 2);
        EXPECT_EQ(pairs[0]->k1, 22);
        EXPECT_EQ(pairs[0]->k2, 60);
        EXPECT_EQ(pairs[0]->p1, c.difficulty == 0 ? 1.5f : 3.5f);
        EXPECT_EQ(pairs[0]->p2, c.difficulty == 0 ? 0.0f : 0.4f);
    }
}

TEST_F(Sollvane1Test, FansAndBeamOfTheFirstAttackAtBothEnds) {
    struct Case {
        uint16_t difficulty;
        bool powered;
        int period, fans, beamPeriod, beamLife, warning;
        float launch;
    } cases[] = {{0, false, 360, 3, 180, 120, 90, 1.0f}, {5, true, 150, 12, 70, 70, 45, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        List(kListBoss).DestroyAll();
        Clear();
        PlayState.difficulty = c.difficulty;
        Boss_Sollvane1& b = InAttack(5, 0, c.powered);
        RunTo(b, c.period + 1);  // one whole period of fans, frames 1 .. period
        int fanBullets = 0;
        for (EShot* s : Bullets())
            if (s->graphic == 302 && s->moveKind == 26) {
                ++fanBullets;
                EXPECT_EQ(s->p3, c.launch);
                EXPECT_TRUE(s->k1 == 135 || s->k1 == 180 || s->k1 == 225);
            }
        EXPECT_EQ(fanBullets, c.fans * 6);
        const std::vector<PLaserGenerator*> beams = Beams();
        // One beam at frame 1 and one each beamPeriod after it: (360 - 1) / 180 + 1 = 2 in whole
        // numbers, at 1 and 181, and (150 - 1) / 70 + 1 = 3, at 1, 71 and 141.
        ASSERT_EQ(beams.size(), size_t((c.period - 1) / c.beamPeriod + 1));
        const PLaserGenerator& g = *beams.front();
        EXPECT_EQ(g.duration, c.beamLife);
        EXPECT_EQ(g.segmentMode, kBeamStream);
        EXPECT_EQ(g.beamType, 7);
        EXPECT_EQ(g.speed, 10.0f);
        EXPECT_EQ(g.followMode, kBeamFixed);
        EXPECT_EQ(g.colourA + g.colourB, 0);
        EXPECT_EQ(g.warmUp, c.warning) << "not stepped: the stage steps generators";
        // The beam starts 50 pixels out from her, not at her centre.
        EXPECT_NEAR(Distance(g.x, g.y, b.x, b.y), 50.0f, 1e-3f);
    }
}

TEST_F(Sollvane1Test, TheFirstCardDashesLeftFirstDrawingXThenY) {
    Boss_Sollvane1& b = InAttack(7, 1);
    RunTo(b, 20);
    SeedRandom(77);
    // Both dashes are drawn ahead in the order she uses them, x before y. Swapping the two would
    // still give believable targets but break recorded replays.
    const int e = Random(40), ey = Random(20);
    const int e2 = Random(40), ey2 = Random(20);
    SeedRandom(77);
    Frame();  // attackFrames 20: the first dash
    EXPECT_EQ(b.side, 1) << "toggled from 0: the left half";
    // Left targets count up from 80 and right ones down from 340, which are mirror images about x
    // 210.
    EXPECT_EQ(b.waypoints[1][0], static_cast<float>(e + 80));
    EXPECT_EQ(b.waypoints[1][1], static_cast<float>(ey + 80));
    // A dash begun at frame 20 lands at 75, where the second firing window opens; the next leaves
    // at 95 and lands at 150.
    EXPECT_EQ(b.moveDuration, 55);
    EXPECT_EQ(DrawsMadeBy([&] { Frame(); }), 0) << "dashing draws nothing";
    // The draw count above ran on the generator, so it is set again and the first dash's pair
    // thrown away. The dash at frame 95 then gets e2 and ey2, provided no frame before it draws.
    SeedRandom(77);
    Random(40);
    Random(20);
    RunTo(b, 95);
    Frame();
    EXPECT_EQ(b.side, 0);
    EXPECT_EQ(b.waypoints[1][0], static_cast<float>(340 - e2));
    EXPECT_EQ(b.waypoints[1][1], static_cast<float>(ey2 + 80));
}

TEST_F(Sollvane1Test, TheFirstCardFiresArrowheadsRingsAndAFlowerInItsWindows) {
    // Normal, L2: six arrowhead rows (21 bullets) and a ring of 30 in each
    // window A; the flower: two bursts of ten arms of fourteen petals, the
    // second petal of each arm the odd one.
    InAttack(7, 1);
    // The index is the attackFrames the update saw, starting from 0. Counting by difference works
    // because bullets are not stepped here and so none disappear.
    std::vector<int> perFrame;
    for (int32_t af = 0; af < 360; ++af) {
        const size_t before = Bullets().size();
        Frame();
        perFrame.push_back(static_cast<int>(Bullets().size() - before));
    }
    auto sum = [&](int from, int to) {
        int n = 0;
        for (int f = from; f <= to; ++f) n += perFrame[f];
        return n;
    };
    EXPECT_EQ(sum(0, 74), 0) << "nothing from the first stop";
    // The arrowhead's rows hold 1 to 6 bullets, 1 + 2 + 3 + 4 + 5 + 6 = 21, and the ring adds 30,
    // so a window makes 51.
    EXPECT_EQ(sum(75, 94), 21 + 30) << "the second stop";
    EXPECT_EQ(sum(95, 149), 0);
    EXPECT_EQ(sum(150, 169), 21 + 30) << "the third stop, narrowed";
    EXPECT_EQ(sum(225, 244), 21 + 30) << "back in the middle";
    EXPECT_EQ(sum(300, 319), 2 * 10 * 14) << "the flower";
    EXPECT_EQ(sum(320, 359), 0);
    // Of the flower's 280 petals, one per arm has this graphic, which gives 20.
    EXPECT_EQ(Count(204), 2 * 10);
    for (EShot* s : Bullets())
        if (s->graphic == 204) {
            EXPECT_EQ(s->layers[0], 9);
        }
    EXPECT_EQ(Count(108), 3 * 30);
}

TEST_F(Sollvane1Test, TheThirdStopNarrowsTheArrowhead) {
    Boss_Sollvane1& b = InAttack(7, 1);
    auto rowSpread = [&](int32_t start) {
        RunTo(b, start);
        // Cleared at the start of the window, so the thirteen frames that follow, g = 0 to 12, are
        // all there is to sort through.
        Clear();
        RunTo(b, start + 13);  // row 6 fires at g = 12
        // The starting values lie outside -pi to pi, so the first bullet replaces both.
        float lo = 10.0f, hi = -10.0f;
        for (EShot* s : Bullets()) {
            // Each row is 0.1 slower than the one before, so the sixth flies at 5.75 - 0.5 = 5.25
            // and anything faster belongs to an earlier row.
            if (s->graphic == 108 || VectorLength(s->vx, s->vy) > 5.75f - 0.1f * 5 + 1e-3f) continue;  // row 6
            const float a = WrapAngle(AngleTo(0, 0, s->vx, s->vy) - b.aimA);
            lo = std::min(lo, a);
            hi = std::max(hi, a);
        }
        return hi - lo;
    };
    // The earlier window has to be measured first: RunTo only goes forward, and the first
    // declaration is evaluated before the second.
    const float wide = rowSpread(75), narrow = rowSpread(150);
    EXPECT_NEAR(wide, 5 * 0.1f, 2e-3f);
    // Six bullets have five gaps of 0.1, 0.5 in all; the third stop scales that by 0.4, to 0.2.
    EXPECT_NEAR(narrow, 5 * 0.1f * 0.4f, 2e-3f);
}

TEST_F(Sollvane1Test, TheFirstCardsRingGrowsAroundHerAndIsForgottenWhenGone) {
    Boss_Sollvane1& b = InAttack(7, 1);
    Frame(2);  // the set-up at attackFrames 1 makes the ring
    ASSERT_NE(b.barrier, nullptr);
    EXPECT_EQ(b.barrier->colour, kRingPurple);
    EXPECT_EQ(b.barrier->owner, &b);
    EXPECT_EQ(b.barrier->radius, 33.0f) << "placed as it is made: 32 + 1";
    RunTo(b, 200);
    EXPECT_EQ(b.barrier->radius, 128.0f);
    // The ring is placed during her update and she moves after it, so the two may be one frame's
    // velocity apart.
    EXPECT_NEAR(b.barrier->x, b.x, std::abs(b.vx) + 1e-3f) << "about her, where she stood before moving";
    EXPECT_GE(b.barrier->growth, kRingGrowthHurts);
    // Ends the ring behind her back. Her next update has to notice and drop the pointer before
    // placing anything, since the node may be given to another task.
    b.barrier->Destroy(1);
    Frame();
    EXPECT_EQ(b.barrier, nullptr);
    EXPECT_TRUE(Rings().empty()) << "nothing placed on the freed node";
}

TEST_F(Sollvane1Test, AGaugeFillStopsThePatternsAndClearsTheBullets) {
    // Attack 0 rests a frame, the first card and the non-spell of the waypoints
    // a second back in the middle; the boss adds a clearing wave of its own
    // (a card's first fill has made one already).
    struct Case {
        int phase, attackNumber;
        int32_t hold;
        size_t waves;
    } cases[] = {{5, 0, 1, 1}, {7, 1, 60, 2}, {9, 2, 60, 1}, {11, 3, 60, 2}, {14, 4, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        List(kListBoss).DestroyAll();
        Clear();
        Boss_Sollvane1& b = InAttack(c.phase, c.attackNumber);
        // Thirty frames bring attackFrames to 30. The next update makes it 31 if the attack
        // carries on, or 0 if a hold restarts its count.
        Frame(30);
        Clear();
        // Moved off the middle, so that a return to 210, 120 is something the test can see.
        b.x = 300.0f;
        b.y = 200.0f;
        // The gauge counts as full only above the threshold, hence the one extra.
        b.absorbed = b.attack.absorbThreshold + 1;
        UpdateAll(List(kListBoss));
        EXPECT_TRUE(b.powered);
        EXPECT_EQ(b.holdFrames, std::max(c.hold - 1, 0)) << "one frame of the hold has passed";
        EXPECT_EQ(b.attackFrames, c.hold > 0 ? 0 : 31);
        // Round brackets make this c.waves copies of one pair; braces would list separate elements
        // instead.
        EXPECT_EQ(Waves(), (std::vector<std::pair<int32_t, int32_t>>(c.waves, {kBombClear, 10})));
        if (c.hold == 60) {
            EXPECT_EQ(b.waypoints[1][0], 210.0f);
            EXPECT_EQ(b.waypoints[1][1], 120.0f);
            EXPECT_EQ(b.moveDuration, 60);
            const size_t bullets = Bullets().size();
            // With the update above this makes 59 of the 60 frames of hold, so she is almost back
            // in the middle and the patterns have not yet resumed.
            Frame(58);
            EXPECT_EQ(Bullets().size(), bullets) << "no pattern during the hold";
            EXPECT_NEAR(b.x, 210.0f, 2.0f);
        }
    }
}

TEST_F(Sollvane1Test, TheWaypointsOfTheSecondAttackAreDrawnXThenY) {
    Boss_Sollvane1& b = InAttack(9, 2);
    Frame();  // attackFrames 0
    b.x = 150.0f;  // the set-up puts her back in the middle
    SeedRandom(5);
    float expected[5][2];
    for (auto& p : expected) {
        // The first declaration is evaluated before the second, so rx takes the earlier draw. As
        // arguments of a single call their order would not be fixed.
        const float rx = RandomSigned(), ry = RandomSigned();
        p[0] = rx;
        p[1] = ry;
    }
    SeedRandom(5);
    EXPECT_EQ(DrawsMadeBy([&] { Frame(); }, 5), 10);
    for (int i = 0; i < 5; ++i) {
        // The middle point's pair is drawn like the others but not used, because that point is
        // fixed. Skipping its two draws would hand points 3 and 4 the wrong values.
        if (i == 2) continue;
        // Points 0 to 4 are based at x 50, 130, 210, 290 and 370, each moved by up to 30 pixels
        // across and 10 in height.
        EXPECT_EQ(b.waypoints[i][0], 50.0f + 80.0f * static_cast<float>(i) + 30.0f * expected[i][0]) << i;
        EXPECT_EQ(b.waypoints[i][1], 70.0f + 10.0f * expected[i][1]) << i;
    }
    EXPECT_EQ(b.waypoints[2][0], 210.0f);
    EXPECT_EQ(b.waypoints[2][1], 120.0f);
    EXPECT_EQ(b.moveTo, 2);
}

TEST_F(Sollvane1Test, TheWalkPausesThenStepsTowardTheShipAndTurnsAtTheEnds) {
    Boss_Sollvane1& b = Make();
    b.x = 210.0f;
    b.y = 100.0f;
    for (int i = 0; i < 5; ++i) {
        b.waypoints[i][0] = 50.0f + 80.0f * static_cast<float>(i);
        b.waypoints[i][1] = 100.0f;
    }
    b.moveTo = 2;
    b.patternFlag = 0;
    b.moving = 0;
    stage.ship->x = 400.0f;  // right of every waypoint
    std::vector<std::pair<int32_t, int32_t>> moves;  // (index, mode)
    for (int f = 0; f < 1000 && moves.size() < 8; ++f) {
        // Asked only when the last move has finished, so one entry is recorded for each pause or
        // step.
        if (!b.moving) {
            WalkTowardShip(b, 4, 60, 90);
            moves.push_back({b.moveTo, b.moveMode});
            EXPECT_EQ(b.moveDuration, b.moveMode == 2 ? 90 : 60);
        }
        // MoveStep sets the velocity and the two lines after it apply it, standing in for the boss
        // list's pass.
        b.MoveStep();
        b.x += b.vx;
        b.y += b.vy;
    }
    // Mode 2 is a pause at the current point and mode 1 a step. With the ship to the right she
    // goes 2, 3, 4; there is no point 5, so from 4 she steps back to 3 and then out to 4 again.
    const std::vector<std::pair<int32_t, int32_t>> expected = {{2, 2}, {3, 1}, {3, 2}, {4, 1},
                                                               {4, 2}, {3, 1}, {3, 2}, {4, 1}};
    EXPECT_EQ(moves, expected);
    stage.ship->x = 10.0f;
    b.moveTo = 0;
    // A flag of 1 makes this call a step, where the 0 above began with a pause. The ship is left
    // of point 0, so the step would lead to -1 and turns to 1 instead.
    b.patternFlag = 1;
    b.moving = 0;
    WalkTowardShip(b, 4, 60, 90);
    EXPECT_EQ(b.moveTo, 1) << "below the first waypoint it turns back";
}

TEST_F(Sollvane1Test, FoldingFansAndOrbsAtBothEnds) {
    struct Case {
        uint16_t difficulty;
        bool powered;
        int32_t period, count, orbPeriod, orbs;
        float wait;
    } cases[] = {{0, false, 55, 8, 32, 4, 0.2f}, {5, true, 30, 36, 8, 12, 0.85f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        List(kListBoss).DestroyAll();
        Clear();
        PlayState.difficulty = c.difficulty;
        Boss_Sollvane1& b = InAttack(9, 2, c.powered);
        RunTo(b, 1);
        Frame();  // attackFrames 1: the first fan
        std::vector<EShot*> fan;
        for (EShot* s : Bullets())
            if (s->moveKind == 29) fan.push_back(s);
        ASSERT_EQ(fan.size(), size_t(c.count));
        const float aim = b.aimA;
        // s = +1 for the first fan: the fan opens a quarter turn off the aim.
        const float d1 = 1.0f - static_cast<float>(c.count - 1) / 2.0f;
        // With eight bullets d1 is 1 - 3.5 = -2.5, so the first flies at the aim - 0.25 + 0.785,
        // about 0.535 beyond it.
        EXPECT_NEAR(Gap(Heading(*fan[0]), aim + 0.1f * d1 + 0.25f * kPi), 0.0, 1e-5);
        // The sum is truncated: 60 + 0.2 x 8 = 61.6 gives 61, and 60 + 0.85 x 36 = 90.6 gives 90.
        EXPECT_EQ(fan.back()->k2, static_cast<int32_t>(60.0f + c.wait * static_cast<float>(c.count)));
        EXPECT_EQ(fan[0]->k1, 251);
        Clear();
        RunTo(b, c.period + 1);
        Frame();  // the second fan: mirrored
        fan.clear();
        for (EShot* s : Bullets())
            if (s->moveKind == 29) fan.push_back(s);
        ASSERT_EQ(fan.size(), size_t(c.count));
        // The whole direction is negated, the aim included, so the second fan is mirrored about
        // the vertical and not about the line to the ship.
        EXPECT_NEAR(Gap(Heading(*fan[0]), -(b.aimA + 0.1f * d1 + 0.25f * kPi)), 0.0, 1e-5);
        Clear();
        const int32_t now = b.attackFrames;
        // Moves on to the next frame that leaves 4 when divided by orbPeriod. On Easy now is 57,
        // which leaves 25, so (4 - 25 + 32) % 32 = 11 more frames lead to 68. Adding the period
        // keeps the remainder from going negative.
        RunTo(b, now + ((4 - now % c.orbPeriod) + c.orbPeriod) % c.orbPeriod);
        Frame();
        EXPECT_EQ(Count(322), c.orbs);
    }
}

TEST_F(Sollvane1Test, TheSecondCardsVariantGoesByDifficultyNotByLevel) {
    // Normal with a filled gauge plays at L3 but keeps the beams to the
    // ship's sides; Hard without one gets the curtains from the top.
    struct Case {
        uint16_t difficulty;
        bool powered;
        int beams;
        int32_t type;
        bool fromTop;
    } cases[] = {{2, true, 4, 1, false}, {0, false, 2, 1, false}, {3, false, 4, 0, true}, {5, true, 6, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << (c.powered ? " powered" : ""));
        List(kListBoss).DestroyAll();
        // Rings outlive Clear, so the previous case's ring is removed here before the new boss
        // makes one in her own colour.
        List(kListBarrier).DestroyAll();
        Clear();
        PlayState.difficulty = c.difficulty;
        Boss_Sollvane1& b = InAttack(11, 3, c.powered);
        Frame(2);
        const std::vector<PLaserGenerator*> beams = Beams();
        ASSERT_EQ(beams.size(), size_t(c.beams));
        for (PLaserGenerator* g : beams) {
            EXPECT_EQ(g->beamType, c.type);
            EXPECT_EQ(g->segmentMode, kBeamStreamFree);
            EXPECT_EQ(g->warmUp, 80);
            if (c.fromTop) {
                EXPECT_EQ(g->y, 20.0f);
                EXPECT_EQ(g->angle, 0.0f);
                EXPECT_EQ(g->duration, 180);
            } else {
                EXPECT_NEAR(Distance(g->x, g->y, b.laserOriginX, b.laserOriginY), 40.0f, 1e-3f);
            }
        }
        if (c.fromTop && c.difficulty == 5) {
            std::vector<float> xs;
            for (PLaserGenerator* g : beams) xs.push_back(g->x);
            // The beams are not made from left to right, so the positions are sorted to compare
            // them as a set.
            std::sort(xs.begin(), xs.end());
            // Three curtains stand 50 apart on each side, mirrored about x 210, which leaves a gap
            // of 200 between 110 and 310.
            EXPECT_EQ(xs, (std::vector<float>{10.0f, 60.0f, 110.0f, 310.0f, 360.0f, 410.0f}));
        }
        ASSERT_NE(b.barrier, nullptr);
        EXPECT_EQ(b.barrier->colour, c.fromTop ? kRingRed : kRingBlue);
        EXPECT_EQ(b.barrier->radius, 54.0f);
    }
}

TEST_F(Sollvane1Test, TheEasierCurtainDoublesItsBeamBullets) {
    // At L0 one beam a side, yet two groups a side (m = 0 and 1 go the same
    // way), each with its graphic-232 bullet twice at the same point.
    PlayState.difficulty = 0;
    Boss_Sollvane1& b = InAttack(11, 3);
    RunTo(b, 200);
    Clear();
    Frame();  // attackFrames 200 = LF at L0
    std::vector<EShot*> spent;
    for (EShot* s : Bullets())
        if (s->graphic == 232) spent.push_back(s);
    ASSERT_EQ(spent.size(), 8u);
    // Counts ordered pairs of different bullets that match exactly. Four at one place make 4 x 3 =
    // 12, so the two places make 24.
    int samePlace = 0;
    for (EShot* a : spent)
        for (EShot* c : spent)
            samePlace += a != c && a->x == c->x && a->y == c->y && a->vx == c->vx && a->vy == c->vy;
    EXPECT_EQ(samePlace, 2 * 4 * 3) << "two places, four identical bullets at each";
    EXPECT_EQ(Count(236), 4);
    int emitters = 0;
    for (EShot* s : Bullets())
        if (s->graphic == 2) {
            ++emitters;
            EXPECT_EQ(s->moveKind, 33);
            EXPECT_EQ(s->absorbKind, 5);
            EXPECT_EQ(s->k1, 3);
            EXPECT_EQ(s->k2, 232);
            EXPECT_EQ(s->p3, 0.03f);
        }
    EXPECT_EQ(emitters, 4);
}

TEST_F(Sollvane1Test, TheEasierStarsBendEachOtherWay) {
    PlayState.difficulty = 0;
    Boss_Sollvane1& b = InAttack(11, 3);
    Frame(2);  // attackFrames 1: the first star
    // phaseWork counts the stars fired. It stands at 1 after the first and 2 after the second,
    // whose bend is reversed.
    EXPECT_EQ(b.phaseWork, 1);
    // The first bullet of a star is arm 0, row 0: 1.5 rows off the middle,
    // bent by A3 = 0.045 a row one way, then the other.
    auto firstOfStar = [&]() {
        std::vector<EShot*> v;
        for (EShot* s : Bullets())
            if (s->graphic == 301) v.push_back(s);
        // An EXPECT and the fallback of 0 below are used because ASSERT returns nothing and cannot
        // stand in a function that returns a float.
        EXPECT_EQ(v.size(), 5u * 4u) << "L0: five arms of four rows";
        return v.empty() ? 0.0f : AngleTo(b.x, b.y, v[0]->x, v[0]->y);
    };
    // The bend is in proportion to the distance from the middle row: 1.5 x 0.045 = 0.0675 to one
    // side for this star, and as much to the other for the next.
    EXPECT_NEAR(Gap(firstOfStar(), Aim(b, *stage.ship) - 0.045f * 1.5f), 0.0, 1e-4);
    Clear();
    RunTo(b, 111);
    Frame();
    EXPECT_EQ(b.phaseWork, 2);
    EXPECT_NEAR(Gap(firstOfStar(), Aim(b, *stage.ship) + 0.045f * 1.5f), 0.0, 1e-4);
}

TEST_F(Sollvane1Test, TheSecondCardsRingComesBackAfterAGaugeFill) {
    // The rest after a fill places no ring; the ring fades out during it and
    // a fresh one grows once the patterns run again.
    Boss_Sollvane1& b = InAttack(11, 3);
    Frame(100);
    ASSERT_TRUE(HoldsBarrier(b.barrier, &b));
    // A ring she keeps placing stops growing at one below the maximum and stays there.
    EXPECT_EQ(b.barrier->growth, kRingGrowthMax - 1);
    b.absorbed = b.attack.absorbThreshold + 1;
    // The hold lasts these sixty frames. She places no ring in any of them, so its growth runs
    // down until it ends.
    Frame(60);
    EXPECT_TRUE(Rings().empty()) << "sixty frames unplaced: the ring has faded out";
    Frame();
    ASSERT_EQ(Rings().size(), 1u);
    // The new ring may sit at the address of the old one, so equal pointers alone prove little.
    // HoldsBarrier and a growth of 1 show that it is a fresh ring belonging to her.
    EXPECT_EQ(Rings().front(), b.barrier) << "a new ring, not the freed one";
    EXPECT_TRUE(HoldsBarrier(b.barrier, &b));
    EXPECT_EQ(b.barrier->growth, 1);
    Frame(40);
    EXPECT_GE(b.barrier->growth, kRingGrowthHurts);
    EXPECT_EQ(b.barrier->radius, 54.0f);
}

TEST_F(Sollvane1Test, TheHarderCurtainsCirclesAndSprayAtBothEnds) {
    struct Case {
        uint16_t difficulty;
        bool powered;
        int32_t waves, count, spray;
        float radius;
    } cases[] = {{3, false, 2, 45, 3, 80.0f}, {5, true, 3, 90, 5, 110.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        List(kListBoss).DestroyAll();
        List(kListBarrier).DestroyAll();
        Clear();
        PlayState.difficulty = c.difficulty;
        Boss_Sollvane1& b = InAttack(11, 3, c.powered);
        RunTo(b, 20);
        // The beams and shots of frames 0 to 19 are dropped, so the single frame run next accounts
        // for all that is counted.
        Clear();
        RunTo(b, 21);  // attackFrames 20: the first shot of the spray
        EXPECT_EQ(Count(302), c.spray);
        Clear();
        RunTo(b, 170);
        Frame();
        std::vector<EShot*> circle;
        for (EShot* s : Bullets())
            if (s->graphic == 202) circle.push_back(s);
        ASSERT_EQ(circle.size(), size_t(2 * c.count));
        EXPECT_EQ(circle[0]->moveKind, 26);
        EXPECT_EQ(circle[0]->k1, static_cast<int32_t>(c.radius));
        // The first circle fills indices 0 to count - 1 and the second starts at count, so this
        // compares the first bullet of each.
        EXPECT_EQ(circle[0]->p2, -circle[c.count]->p2) << "the two circles turn opposite ways";
        EXPECT_EQ(circle[0]->vx, 0.0f);
        Clear();
        // Frame 180 is also the length the curtain beams were given when they were made.
        RunTo(b, 180);
        Frame();
        const int beams = c.difficulty == 3 ? 4 : 6;
        // Each beam leaves two bullets of one graphic, one of another and two or four emitters: 8,
        // 4 and 8 with four beams, 12, 6 and 24 with six.
        EXPECT_EQ(Count(231), 2 * beams);
        EXPECT_EQ(Count(235), beams);
        EXPECT_EQ(Count(1), beams * (c.difficulty == 3 ? 2 : 4));
    }
}

TEST_F(Sollvane1Test, TheThirdCardShieldsHerUntilSheWalks) {
    Boss_Sollvane1& b = InAttack(14, 4);
    Frame(2);
    EXPECT_TRUE(b.flags & kUnitNoDamage);
    RunTo(b, 200);
    EXPECT_EQ(b.moving, 0);
    // The move begun here takes 160 frames, so it ends at 360, the frame on which her waypoints
    // are drawn and she can first be hurt.
    Frame();  // phaseFrames 200
    EXPECT_EQ(b.waypoints[1][0], 210.0f);
    EXPECT_EQ(b.waypoints[1][1], 100.0f);
    EXPECT_EQ(b.moveDuration, 160);
    RunTo(b, 360);
    EXPECT_TRUE(b.flags & kUnitNoDamage);
    SeedRandom(9);
    float draws[12];
    // Filled in drawing order, so point i uses draws[2 * i] for x and draws[2 * i + 1] for y.
    for (float& v : draws) v = RandomSigned();
    SeedRandom(9);
    EXPECT_EQ(DrawsMadeBy([&] { Frame(); }, 9), 12) << "six waypoints, x then y";
    EXPECT_FALSE(b.flags & kUnitNoDamage);
    EXPECT_EQ(b.waypoints[0][0], 60.0f + 25.0f * draws[0]);
    EXPECT_EQ(b.waypoints[0][1], 70.0f + 10.0f * draws[1]);
    // The six points are based 60 pixels apart, from 60 to 360. This checks the last pair, so a
    // draw missed anywhere before it would show.
    EXPECT_EQ(b.waypoints[5][0], 360.0f + 25.0f * draws[10]);
    EXPECT_EQ(b.waypoints[5][1], 70.0f + 10.0f * draws[11]);
}

TEST_F(Sollvane1Test, TheThirdCardsPrefillLeavesAHoleAroundTheShipInTheFirstRingOnly) {
    // Easy: the first ring's pre-fill spares 80 pixels around the ship; the
    // second ring's does not. The ship stands where both would lay bullets.
    PlayState.difficulty = 0;
    Boss_Sollvane1& b = InAttack(14, 4);
    const int32_t q = 40;  // 40 emissions back: radius 380 - 0.5 x 9 x 40 = 200
    const float phi1 = 0.0f - 0.002f * 9.0f * static_cast<float>(q);
    // The ring's middle is 210, 360. The ship stands 30 pixels from the point 200 out at angle
    // phi1, well inside the 80 that the first ring spares.
    stage.ship->x = 210.0f + 200.0f * SinF(phi1) + 30.0f * SinF(phi1 + 0.8f);
    stage.ship->y = 360.0f + 200.0f * CosF(phi1) + 30.0f * CosF(phi1 + 0.8f);
    // w = trunc(trunc(380 / 0.5) / 9) = 84 frames of pre-fill before 140.
    RunTo(b, 56);
    Clear();
    Frame();
    EXPECT_EQ(Bullets().size(), 0u) << "frame 56 is before the pre-fill";
    Frame();
    EXPECT_GT(Bullets().size(), 0u) << "frame 57 is its first";
    // Frame 140 - q lays the emission q steps back, so the pre-fill works outward: q is 83 at
    // frame 57 with a radius of 6.5, and 40 at frame 100 with a radius of 200.
    RunTo(b, 140 - q);
    Clear();
    Frame();
    int ring1 = 0, ring2 = 0;
    for (EShot* s : Bullets()) {
        EXPECT_TRUE(s->noHit & kAttackHardened);
        EXPECT_EQ(s->layers[0], 2);
        EXPECT_EQ(s->layers[2], 1);
        EXPECT_EQ(s->k1, q + 10);
        EXPECT_EQ(s->moveKind, 12);
        if (s->graphic == 242) {
            ++ring1;
            // Asked of the first ring alone; the second ring's bullets may lie nearer to the ship.
            EXPECT_GT(Distance(s->x, s->y, stage.ship->x, stage.ship->y), 80.0f);
        }
        if (s->graphic == 241) ++ring2;
    }
    // Each ring has three sources on Easy. One of the first ring's falls within the spared circle,
    // which leaves two, while the second ring keeps its three.
    EXPECT_EQ(ring1, 2) << "the source at the ship is left out";
    EXPECT_EQ(ring2, 3);
}

TEST_F(Sollvane1Test, TheThirdCardsRingsEmitEveryPeriodWithALargeOneEveryThirtieth) {
    PlayState.difficulty = 5;
    Boss_Sollvane1& b = InAttack(14, 4);
    RunTo(b, 83);
    Clear();
    // Stops once frame 180 has run, so that the thirtieth emission is included and the one at 186
    // is not.
    RunTo(b, 180 + 1);  // frames 83 .. 180: ring 1 and ring 2 every 6 frames
    int small1 = 0, small2 = 0, large1 = 0, large2 = 0;
    for (EShot* s : Bullets()) {
        EXPECT_TRUE(s->noHit & kAttackHardened);
        small1 += s->graphic == 242;
        small2 += s->graphic == 241;
        large1 += s->graphic == 252;
        large2 += s->graphic == 251;
        if (s->graphic == 252 || s->graphic == 251) {
            EXPECT_EQ(s->absorbKind, 0);
        }
    }
    // Emissions at 84, 90, ..., 180: 17, of which 180 is the thirtieth of 6.
    EXPECT_EQ(small1 + large1, 17 * 3);
    EXPECT_EQ(large1, 3);
    EXPECT_EQ(small2 + large2, 17 * 5);
    EXPECT_EQ(large2, 5);
}

TEST_F(Sollvane1Test, TheThirdCardsVolleysByDifficultyWithPoweredExtras) {
    struct Case {
        uint16_t difficulty;
        bool powered;
        int32_t frame;    // phaseFrames of a volley
        uint16_t graphic;
        int bullets;
    } cases[] = {
        {0, false, 475 + 1, 201, 60},   {0, true, 475 + 1, 201, 90},  {1, false, 173 * 3 + 51, 202, 90},
        {1, true, 173 * 3 + 51, 202, 150}, {3, false, 81 * 5 + 1, 201, 11 * 5}, {3, true, 81 * 5 + 1, 201, 11 * 6},
        {5, false, 25 * 15 + 13, 202, 7 * 10}, {5, true, 25 * 15 + 13, 202, 7 * 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << (c.powered ? " powered" : ""));
        List(kListBoss).DestroyAll();
        Clear();
        PlayState.difficulty = c.difficulty;
        Boss_Sollvane1& b = InAttack(14, 4, c.powered);
        RunTo(b, c.frame);
        List(kListBullet).DestroyAll();
        // Taken before the step, because the volley itself turns these angles on for the next one.
        const float aimA = b.aimA, aimB = b.aimB;
        Frame();
        int n = 0;
        // The rings and the spiral lay bullets at the same time and may share a graphic. Leaving
        // out hardened bullets and those with a move kind keeps only the volley.
        for (EShot* s : Bullets()) n += s->graphic == c.graphic && s->moveKind == 0 && !(s->noHit & kAttackHardened);
        EXPECT_EQ(n, c.bullets);
        if (c.difficulty == 3) {
            EXPECT_FLOAT_EQ(b.aimA, aimA + 0.4f) << "the first burst turns on";
        }
        if (c.difficulty == 5) {
            EXPECT_FLOAT_EQ(b.aimB, aimB - 0.3f) << "the second turns back";
        }
    }
}

TEST_F(Sollvane1Test, TheEasyBurstsDrawTheirOffsetXThenY) {
    PlayState.difficulty = 0;
    Boss_Sollvane1& b = InAttack(14, 4);
    RunTo(b, 476);
    List(kListBullet).DestroyAll();
    const float bx = b.x, by = b.y;
    SeedRandom(31);
    // Written with the operations in this order because the position is compared exactly. A draw
    // of 30 gives 0.3 x 50 x -1 = -15, so this offset goes only to the left, while dy goes up to
    // 50 pixels either way.
    const float dx = static_cast<float>(Random(100)) / 100.0f * 50.0f * -1.0f;
    const float dy = RandomSigned() * 50.0f;
    SeedRandom(31);
    EXPECT_EQ(DrawsMadeBy([&] { Frame(); }, 31), 2);
    for (EShot* s : Bullets())
        if (s->graphic == 201) {
            EXPECT_EQ(s->x, bx + dx);
            EXPECT_EQ(s->y, by + dy);
        }
}

TEST_F(Sollvane1Test, TheSpiralTwistsOnlyWhilePowered) {
    // Lunatic: eight bouncing bullets every five frames of a pause; powered,
    // each volley turns 0.01 further.
    for (bool powered : {false, true}) {
        SCOPED_TRACE(powered);
        List(kListBoss).DestroyAll();
        Clear();
        PlayState.difficulty = 4;
        Boss_Sollvane1& b = InAttack(14, 4, powered);
        RunTo(b, 362);
        List(kListBullet).DestroyAll();
        while (!(b.moveMode == 2 && b.moveFrame % 5 == 1)) Frame();
        // Kept before the step, since Frame advances it and the twist is worked out from the value
        // the update saw.
        const int32_t moveFrame = b.moveFrame;
        const float bx = b.x, by = b.y;
        Frame();
        std::vector<EShot*> v;
        for (EShot* s : Bullets())
            if (s->moveKind == 25) v.push_back(s);
        ASSERT_EQ(v.size(), 8u);
        // Half of an eighth of a turn, 0.3927, plus 0.13 is about 0.523. The division is in whole
        // numbers, so a moveFrame of 11 counts as 2 and adds 0.02.
        const float expected = 0.5f * 6.28318f / 8.0f + 0.05f + 0.08f +
                               (powered ? static_cast<float>(moveFrame / 5) * 0.01f : 0.0f);
        EXPECT_NEAR(Gap(Heading(*v[0]), expected), 0.0, 1e-5);
        EXPECT_EQ(v[0]->x, bx);
        EXPECT_EQ(v[0]->y, by);
        EXPECT_EQ(v[0]->graphic, 202);
        EXPECT_EQ(v[1]->graphic, 201);
    }
}

TEST_F(Sollvane1Test, TheThirdCardsRingIsMadeAtFrame16AndGrowsTo48) {
    Boss_Sollvane1& b = InAttack(14, 4);
    // Runs frames 0 to 15 only, so the absence of a ring is seen just before the frame that makes
    // it.
    RunTo(b, 16);
    EXPECT_EQ(b.barrier, nullptr);
    Frame();
    ASSERT_NE(b.barrier, nullptr);
    EXPECT_EQ(b.barrier->colour, kRingPurple);
    EXPECT_EQ(b.barrier->radius, 32.0f) << "16 + min(16, 32)";
    RunTo(b, 100);
    // Growth adds at most 32 to the 16 she starts from, so the radius ends at 48.
    EXPECT_EQ(b.barrier->radius, 48.0f);
    List(kListBarrier).DestroyAll();
    // One update after her ring is gone the pointer is null, and no new ring has been made in its
    // place.
    Frame();
    EXPECT_EQ(b.barrier, nullptr);
}

TEST_F(Sollvane1Test, DefeatedSheExplodesThenTalksAndLeaves) {
    Boss_Sollvane1& b = InAttack(14, 4);
    // Past frame 360, so she is already walking and no longer shielded when her health is taken.
    Frame(400);
    b.hp = -1;
    Frame();
    EXPECT_EQ(b.phaseIndex, 15);
    // The ship has not lost its capture flag, so ending the card by its health counts as a capture
    // even though the phase was entered directly.
    EXPECT_EQ(PlayState.spellsCaptured, 1);
    EXPECT_EQ(stage.dialogue.active, 0);
    int frames = 0;
    while (b.alive && frames < 400) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 241) << "the explosion's frames 1 to 240; on reaching the dialogue entry she is gone";
    EXPECT_EQ(stage.dialogue.active, 1) << "the closing conversation";
    EXPECT_EQ(stage.currentBoss, nullptr);
    EXPECT_EQ(stage.bossPresent, 0);
}

// Each card played from its declaration to a capture, a failure (the capture
// flag lost, as a bomb or a miss does) or a time-out, and a capture watched
// in a replay: the counts as the results file stores them, the stage's
// counters and the items she leaves (the last card drops none).
TEST_F(Sollvane1Test, EachCardIsCapturedFailedOrTimedOutIntoTheResultsFile) {
    enum Outcome { kCapture, kFail, kTimeOut };
    struct Case {
        int32_t declaration, attack, spell;
        Outcome outcome;
        uint16_t playMode;
        uint32_t attempts, captures;
        int32_t captured, timedOut;
        bool drops;
    } cases[] = {
        {6, 1, 0, kCapture, 0, 1, 1, 1, 0, true},   {6, 1, 0, kFail, 0, 1, 0, 0, 0, true},
        {6, 1, 0, kTimeOut, 0, 1, 0, 0, 1, true},   {6, 1, 0, kCapture, 2, 0, 0, 1, 0, true},
        {10, 3, 1, kCapture, 0, 1, 1, 1, 0, true},  {10, 3, 1, kFail, 0, 1, 0, 0, 0, true},
        {10, 3, 1, kTimeOut, 0, 1, 0, 0, 1, true},  {13, 4, 2, kCapture, 0, 1, 1, 1, 0, false},
        {13, 4, 2, kFail, 0, 1, 0, 0, 0, false},    {13, 4, 2, kTimeOut, 0, 1, 0, 0, 1, false},
        {13, 4, 2, kCapture, 2, 0, 0, 1, 0, false},
    };
    apptest::ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.spell << ", outcome " << c.outcome << ", play mode "
                                        << c.playMode);
        // Records and play state start from nothing in each case, so the counts checked below can
        // be 0 or 1. The state is replaced before the difficulty and play mode are set, as it
        // would wipe them.
        ResetSpellRecords();
        PlayState = PlayStateRecord{};
        PlayState.difficulty = 2;
        PlayState.playMode = c.playMode;
        List(kListBoss).DestroyAll();
        List(kListItem).DestroyAll();
        Clear();
        Boss_Sollvane1& b = Make();
        b.x = 210.0f;
        b.y = 120.0f;
        b.phaseIndex = c.declaration;
        b.attackNumber = c.attack;
        int frames = 0;
        while (b.phaseIndex == c.declaration && frames++ < 400) Frame();
        ASSERT_EQ(b.phaseIndex, c.declaration + 1) << "the declaration lasts 241 frames";
        EXPECT_EQ(frames, 242);
        ASSERT_EQ(b.attack.spellId, c.spell);
        const int32_t limit = b.attack.timeLimit;
        if (c.outcome == kTimeOut) {
            frames = 0;
            while (b.phaseIndex == c.declaration + 1 && frames++ < limit + 10) Frame();
            EXPECT_EQ(frames, limit + 1) << "the card ends only past its limit";
        } else {
            // Long enough to get past frame 360, where the third card stops shielding her.
            Frame(400);
            // Cleared before the frame that ends the card, because the result is judged in that
            // update.
            if (c.outcome == kFail) stage.ship->captureEligible = 0;
            b.hp = -1;
            Frame();
        }
        EXPECT_EQ(b.phaseIndex, c.declaration + 2);
        EXPECT_EQ(PlayState.spellsEnded, 1);
        // Play mode 2 is the watched replay: the stage's own counter still rises to 1, while the
        // attempts and captures in the file stay at 0.
        EXPECT_EQ(PlayState.spellsCaptured, c.captured);
        EXPECT_EQ(PlayState.spellsTimedOut, c.timedOut);
        EXPECT_GT(PlayState.scoreLow, 0) << "every result pays part of the bonus";
        EXPECT_EQ(List(kListItem).LiveCount() > 0, c.drops);
        ASSERT_TRUE(SaveSpellRecords());
        const std::string file = apptest::ReadFile("dat/spellresult.dat");
        // Four bytes followed by two tables of 126 words, 504 bytes each: 4 + 504 + 504 = 1012.
        // The attempts therefore start at 4 and the captures at 508.
        ASSERT_EQ(file.size(), 1012u);
        const int index = SpellRecordIndex(0, c.spell, 2);
        auto word = [&](size_t at) {
            // Puts the word together from its lowest byte upward. Going through unsigned char
            // first keeps a byte of 128 or more from being extended with its sign and spoiling the
            // higher bytes.
            return static_cast<uint32_t>(static_cast<unsigned char>(file[at])) |
                   static_cast<uint32_t>(static_cast<unsigned char>(file[at + 1])) << 8 |
                   static_cast<uint32_t>(static_cast<unsigned char>(file[at + 2])) << 16 |
                   static_cast<uint32_t>(static_cast<unsigned char>(file[at + 3])) << 24;
        };
        EXPECT_EQ(word(4 + 4 * index), c.attempts);
        EXPECT_EQ(word(508 + 4 * index), c.captures);
    }
    // The records are shared by the whole program, so they are emptied again for the tests that
    // follow.
    ResetSpellRecords();
}

TEST_F(Sollvane1Test, TheSpriteCellByPhase) {
    Boss_Sollvane1& b = Make();
    // The animation changes every eight frames: attackFrames / 8 in whole numbers picks the cell,
    // so frame 305 gives 38 and 9 + 38 % 3 = 11. A cell of -1 means no sprite, from frame 90 of
    // the explosion onward.
    struct Case {
        int32_t phase, attackFrames, hold;
        uint8_t side;
        float vx;
        int32_t moveMode;
        int32_t cell;
        bool mirrored;
    } cases[] = {
        {1, 17, 0, 0, 0, 2, 2, false},       {2, 8, 0, 0, 0, 1, 7, false},       {4, 39, 0, 0, 0, 1, 10, false},
        {4, 40, 0, 0, 0, 1, 5, false},       {5, 0, 0, 0, 0, 2, 3, false},       {5, 0, 30, 0, 0, 2, 10, false},
        {6, 0, 0, 0, -1, 1, 9, true},        {7, 2, 0, 0, 0, 2, 9, true},        {7, 10, 0, 0, 0, 2, 4, true},
        {7, 30, 0, 1, 0, 1, 6, false},       {7, 245, 0, 1, 0, 1, 6 + 30 % 3, true},
        {7, 305, 0, 1, 0, 2, 9 + 38 % 3, true}, {7, 315, 0, 0, 0, 2, 3 + 39 % 3, false},
        {11, 0, 0, 0, 1, 1, 6, true},        {11, 0, 0, 0, -1, 1, 6, false},     {11, 0, 0, 0, 0, 2, 3, false},
        {11, 0, 0, 0, 0, 0, 0, false},       {14, 199, 0, 0, 0, 1, 3 + 24 % 3, false},
        {14, 200, 0, 0, 0, 1, 10, false},     {14, 400, 0, 0, 0, 2, 3 + 50 % 3, false},
        {15, 89, 0, 0, 0, 2, 9 + 11 % 3, false}, {15, 90, 0, 0, 0, 2, -1, false}, {16, 0, 0, 0, 0, 2, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " frame " << c.attackFrames);
        // One boss is used for the whole table, so each field that varies is written for each row
        // and nothing carries over from the row before.
        b.phaseIndex = c.phase;
        b.attackFrames = c.attackFrames;
        b.holdFrames = c.hold;
        b.side = c.side;
        b.vx = c.vx;
        b.moveMode = c.moveMode;
        // The first card's windows repeat over 225 and 75 frames, as its own set-up would arrange.
        // No attack has run here, so the cycle is supplied by hand.
        b.SetCycle(225, 75, 0, 0, 0);
        // Set back for each row, so that a true left by one cannot pass for the answer of the
        // next.
        bool mirrored = false;
        EXPECT_EQ(b.SpriteCell(&mirrored), c.cell);
        EXPECT_EQ(mirrored, c.mirrored);
    }
}

}  // namespace
}  // namespace bosstest
