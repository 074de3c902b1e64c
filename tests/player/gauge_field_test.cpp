// The gauge's credits, the release into a field with its leaves and random
// draws, the field's drain with and without a boss, and its three endings.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bosses/test_boss.h"
#include "effects/autumn_particle.h"
#include "player/ship_fixture.h"

namespace shiptest {
namespace {

using GaugeTest = ShipStageTest;

// One starting state and one credit, with everything CreditAbsorb is expected to leave behind. The
// field column is the running field's remaining gauge, where 0 means no field.
struct CreditCase {
    const char* name;
    int32_t state;
    uint32_t field;
    int32_t gauge;
    uint16_t value;
    int32_t gaugeAfter;
    int32_t points;
    uint32_t fieldAfter;
};

// The rows pin down one calculation. A running field turns 100 into 150, adds a tenth of that (15)
// to itself and triples the points. A Protected or Respawning ship gains less as its gauge fills:
// a half above 5000, a tenth above 15000 and a hundredth above 30000, with the exact limit still
// on the better rate. Points are ten times the amount rounded up to a ten, and the tripling comes
// after the rounding: an amount of 1 pays 100, or 300 in a field.
TEST_F(GaugeTest, CreditsByStateFieldAndGaugeLevel) {
    const CreditCase cases[] = {
        {"plain", kShipNormal, 0, 0, 100, 100, 1000, 0},
        {"in a field", kShipNormal, 10000, 0, 100, 150, 4500, 10015},
        {"Protected above 5000", kShipProtected, 0, 6000, 100, 6050, 500, 0},
        {"Protected above 15000", kShipProtected, 0, 20000, 100, 20010, 100, 0},
        {"Protected above 30000", kShipProtected, 0, 40000, 100, 40001, 100, 0},
        {"Protected at exactly 5000", kShipProtected, 0, 5000, 100, 5100, 1000, 0},
        {"Protected at exactly 15000", kShipProtected, 0, 15000, 100, 15050, 500, 0},
        {"Respawning above 30000", kShipRespawning, 0, 30001, 100, 30002, 100, 0},
        {"Protected in a field", kShipProtected, 40000, 40000, 100, 40001, 300, 40000},
        {"full gauge takes nothing but pays", kShipNormal, 0, 50000, 100, 50000, 1000, 0},
        {"overfilling stops at full", kShipNormal, 0, 49990, 100, 50000, 1000, 0},
        {"field held at 60000", kShipNormal, 59990, 0, 100, 150, 4500, 60000},
        {"points round up to whole tens", kShipNormal, 0, 0, 9, 9, 100, 0},
        {"nothing absorbed, nothing paid", kShipNormal, 0, 0, 0, 0, 0, 0},
    };
    for (const CreditCase& c : cases) {
        SCOPED_TRACE(c.name);
        List(kListShip).DestroyAll();
        // The scores are compared as totals, so they must start from zero in each case. The reset
        // also wipes the gauge, which is why the gauge is set after it.
        PlayState = PlayStateRecord{};
        PlayState.gauge = c.gauge;
        stage.fieldGauge = c.field;
        Ship(0).state = c.state;
        CreditAbsorb(stage, c.value, true);
        EXPECT_EQ(PlayState.gauge, c.gaugeAfter);
        EXPECT_EQ(PlayState.scoreLow, c.points);
        EXPECT_EQ(PlayState.stageScoreLow, c.points);
        EXPECT_EQ(stage.fieldGauge, c.fieldAfter);
    }
}

// The marks are particle types in list order, and the comparison is sensitive to that order: 46
// for the full gauge comes before 45 for the threshold.
struct MarkCase {
    const char* name;
    int character;
    int32_t gauge;
    uint16_t value;
    std::vector<int32_t> marks;
};

// A mark belongs to the crossing, not to the level. Going from 34999 to 35000 leaves one, while a
// credit that starts at 35000 or at 50000 leaves none. One credit of 15001 from 34999 crosses both
// limits and leaves both marks. Character 2 crosses at 25000 instead.
TEST_F(GaugeTest, TheThresholdAndTheFullGaugeEachLeaveAMarkOnTheShip) {
    const MarkCase cases[] = {
        {"threshold and full in one credit", 0, 34999, 15001, {46, 45}},
        {"threshold only", 0, 34999, 1, {45}},
        {"already ready", 0, 35000, 100, {}},
        {"full from ready", 1, 49950, 100, {46}},
        {"Morrit's threshold is 50", 2, 24999, 1, {45}},
        {"full gauge again", 0, 50000, 100, {}},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        List(kListShip).DestroyAll();
        List(kListParticle).DestroyAll();
        PlayState.gauge = c.gauge;
        MyShip& ship = Ship(c.character, 100.0f, 300.0f);
        CreditAbsorb(stage, c.value, false);
        EXPECT_EQ(ParticleTypes(), c.marks);
        // Each mark must point to the ship that earned it and start at that ship's position.
        List(kListParticle).ForEach([&](Task& t) {
            const Particle& p = static_cast<Particle&>(t);
            EXPECT_EQ(p.owner, &ship);
            EXPECT_EQ(p.x, 100.0f);
            EXPECT_EQ(p.y, 300.0f);
        });
    }
}

TEST_F(GaugeTest, OnlyBulletsAbsorbedWithABossPresentCountForIt) {
    Ship(0);
    // The running field raises each credit of 100 to 150, which shows below whether the boss
    // counts the raw or the raised amount.
    stage.fieldGauge = 1000;
    CreditAbsorb(stage, 100, true);  // no boss: nobody to count it
    auto* boss = Spawn<bosstest::TestBoss>(List(kListBoss), std::initializer_list<int32_t>{kPhaseNonSpell, 0});
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(stage.currentBoss, boss);
    CreditAbsorb(stage, 100, false);  // a gauge item
    EXPECT_EQ(boss->absorbed, 0);
    CreditAbsorb(stage, 100, true);
    // The boss receives the raised 150, and nothing from the two earlier credits.
    EXPECT_EQ(boss->absorbed, 150);
}

// Collects the leaves in list order. The cast is unchecked, so pass a list that holds nothing but
// leaves. The pointers are borrowed and go stale once the leaves are destroyed.
std::vector<AutumnParticle*> Leaves(TaskList& list) {
    std::vector<AutumnParticle*> leaves;
    list.ForEach([&](Task& t) { leaves.push_back(&static_cast<AutumnParticle&>(t)); });
    return leaves;
}

// The expected values come from replaying the generator: the test seeds it, makes the draws a
// release should make, seeds it again and lets Release make them. Any change in the number or
// order of draws in Release breaks this test.
TEST_F(GaugeTest, AReleaseDrawsTheSeasonThenTwoNumbersPerLeaf) {
    bool seen[3] = {false, false, false};
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        List(kListShip).DestroyAll();
        List(kListLeaf).DestroyAll();
        List(kListBomb).DestroyAll();
        // A field still running from the previous seed would be paid off by the release, so it is
        // cleared first.
        stage.fieldGauge = 0;
        PlayState = PlayStateRecord{};
        PlayState.gauge = 40000;
        MyShip& ship = Ship(0);

        SeedRandom(seed);
        // The upper bound is inclusive, so the season is 0, 1 or 2. Season 2 has a single leaf,
        // the others 50.
        const int season = Random(2);
        const int count = season == 2 ? 1 : 50;
        std::vector<int> seeds, times;
        for (int i = 0; i < count; ++i) {
            // The seed is drawn before the time. The steps of 753 wrap at 10000: leaf 13 with a
            // draw of 500 gives 9789 + 500 = 10289, stored as 289. The times are not wrapped.
            seeds.push_back((Random(1000) + 753 * i) % 10000);
            times.push_back(Random(100) + 317 * i);
        }
        // A probe of the generator's position. The wide range makes a chance match unlikely if
        // Release draws too often or too seldom.
        const int next = Random(1000000);
        seen[season] = true;

        SeedRandom(seed);
        Release(stage);
        EXPECT_EQ(Random(1000000), next);  // no other draw
        EXPECT_EQ(stage.fieldSeason, season);
        // The field starts with 1.2 times the gauge: 40000 gives 48000.
        EXPECT_EQ(stage.fieldGauge, 48000u);
        EXPECT_EQ(PlayState.gauge, 0);
        EXPECT_EQ(PlayState.releaseCount, 1);
        EXPECT_EQ(ship.state, kShipProtected);
        const std::vector<AutumnParticle*> leaves = Leaves(List(kListLeaf));
        ASSERT_EQ(leaves.size(), static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(leaves[i]->season, season);
            EXPECT_EQ(leaves[i]->seed, seeds[i]);
            EXPECT_EQ(leaves[i]->time, times[i]);
            EXPECT_EQ(leaves[i]->fadeIn, 20);
            EXPECT_EQ(leaves[i]->fadeOut, 0);
        }
    }
    // Without all three seasons among the seeds, the one-leaf or the 50-leaf case could go
    // untested unnoticed.
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]) << "try more seeds";
}

TEST_F(GaugeTest, ALeafWithoutANodeIsSkippedWithoutItsDraws) {
    Ship(0);
    TaskList& list = List(kListLeaf);
    // Fills the list until no leaf can be made.
    while (CreateLeaf(list, 0, 0, 0)) {
    }
    // Room for exactly three more.
    for (int i = 0; i < 3; ++i) list.Sentinel()->next->Destroy(1);
    PlayState.gauge = 50000;
    SeedRandom(5);
    const int season = Random(2);
    // Only leaves that get a node draw numbers: three of the 50, or the single leaf of season 2.
    // The values are thrown away, since the calls just advance the generator.
    for (int i = 0; i < std::min(3, season == 2 ? 1 : 50); ++i) {
        Random(1000);
        Random(100);
    }
    const int next = Random(1000000);
    SeedRandom(5);
    Release(stage);
    EXPECT_EQ(Random(1000000), next);
}

// The old field pays the plain 500000, with nothing extra for the 20000 it had left. The new gauge
// is 35000 * 1.2 = 42000 and replaces the old one instead of adding to it. The elapsed count
// carries over, so the circle does not grow again from nothing.
TEST_F(GaugeTest, AReleaseDuringAFieldPaysItOffAndKeepsItsGrowth) {
    MyShip& ship = Ship(0);
    PlayState.gauge = 35000;
    stage.fieldGauge = 20000;
    stage.fieldElapsed = 40;
    // This leaf is made before the release, so it is first in the list and the new field's leaves
    // follow it.
    CreateLeaf(List(kListLeaf), 1, 7, 7);
    Release(stage);
    EXPECT_EQ(PlayState.scoreLow, 500000);
    EXPECT_EQ(stage.fieldGauge, 42000u);
    EXPECT_EQ(stage.fieldElapsed, 40);
    EXPECT_FLOAT_EQ(FieldFactor(stage), 0.6f);
    EXPECT_EQ(ship.state, kShipProtected);
    const std::vector<AutumnParticle*> leaves = Leaves(List(kListLeaf));
    ASSERT_FALSE(leaves.empty());
    EXPECT_GT(leaves[0]->fadeOut, 0);  // the old field's leaf fades
    EXPECT_EQ(leaves.back()->fadeOut, 0);
}

TEST_F(GaugeTest, AFullFieldWithoutABossRunsOutAfter600FramesAndPays500000) {
    MyShip& ship = Ship(0);
    PlayState.gauge = 50000;
    Release(stage);
    // Release has already made the ship Protected. Setting it back lets the check below prove that
    // the field's end protects it again.
    ship.state = kShipNormal;
    // The field starts at 50000 * 1.2 = 60000 and loses 100 a frame, so 599 frames leave 100.
    for (int f = 0; f < 599; ++f) TickField(stage);
    EXPECT_EQ(stage.fieldGauge, 100u);
    EXPECT_EQ(stage.fieldElapsed, 599);
    EXPECT_EQ(PlayState.scoreLow, 0);
    TickField(stage);
    EXPECT_EQ(stage.fieldGauge, 0u);
    EXPECT_EQ(stage.fieldElapsed, 0);
    EXPECT_EQ(stage.fieldAfter, 30);
    EXPECT_EQ(PlayState.scoreLow, 500000);
    EXPECT_EQ(ship.state, kShipProtected);
    // With no field the tick neither pays again nor counts the after-glow down from 30.
    TickField(stage);  // nothing without a field
    EXPECT_EQ(stage.fieldAfter, 30);
    EXPECT_EQ(PlayState.scoreLow, 500000);

    // The elapsed count is held at 9999.
    stage.fieldGauge = 1000;
    // The gauge of 1000 outlasts this tick. A field that ended here would reset the count to 0 and
    // hide the limit.
    stage.fieldElapsed = 9999;
    TickField(stage);
    EXPECT_EQ(stage.fieldElapsed, 9999);
}

// With a boss present the field drains only in an attack or spell card, and only from frame 180 of
// it. The intro and declaration rows use frame 500 to show that waiting longer does not release
// the hold there.
TEST_F(GaugeTest, ABossHoldsTheFieldOutsideTheLaterPartOfItsAttacks) {
    Ship(0);
    auto* boss = Spawn<bosstest::TestBoss>(
        List(kListBoss), std::initializer_list<int32_t>{kPhaseIntro, kPhaseNonSpell, kPhaseDeclaration, kPhaseSpell, 0});
    ASSERT_NE(boss, nullptr);
    const struct {
        const char* name;
        int32_t phase;
        uint8_t running;
        int32_t phaseFrames;
        uint32_t after;
    } cases[] = {
        {"intro", 0, 0, 500, 5000},
        {"attack, first frame", 1, 1, 0, 5000},
        {"attack, last held frame", 1, 1, 179, 5000},
        {"attack, three seconds in", 1, 1, 180, 4900},
        {"attack, later", 1, 1, 1000, 4900},
        {"declaration", 2, 0, 500, 5000},
        {"spell card, held", 3, 1, 179, 5000},
        {"spell card, three seconds in", 3, 1, 180, 4900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The phase is set by hand as an index into the list given to Spawn, so the boss itself
        // never has to run.
        boss->phaseIndex = c.phase;
        boss->phaseRunning = c.running;
        boss->phaseFrames = c.phaseFrames;
        stage.fieldGauge = 5000;
        TickField(stage);
        EXPECT_EQ(stage.fieldGauge, c.after);
    }
    // Without a boss the field drains at once.
    boss->Destroy(1);
    // Destroying the boss also clears the stage's record of it, and the next tick drains again.
    EXPECT_EQ(stage.bossPresent, 0);
    stage.fieldGauge = 5000;
    TickField(stage);
    EXPECT_EQ(stage.fieldGauge, 4900u);
}

struct EndCase {
    const char* name;
    FieldEnd variant;
    int32_t shipState;
    int32_t points;
    int32_t shipStateAfter;
};

// Cutting a field short pays the usual 500000 plus 100 for each point left: 500000 + 20000 * 100 =
// 2500000. A rescue pays nothing. The ending makes a normal ship Protected but leaves a bombing
// ship, or a hit one being rescued, in its state.
TEST_F(GaugeTest, TheThreeEndingsOfAField) {
    const EndCase cases[] = {
        {"natural", kEndFieldNatural, kShipNormal, 500000, kShipProtected},
        {"cut short with 20000 left", kEndFieldEarly, kShipNormal, 2500000, kShipProtected},
        {"cut short while bombing", kEndFieldEarly, kShipBombing, 2500000, kShipBombing},
        {"rescue", kEndFieldRescue, kShipHit, 0, kShipHit},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        List(kListShip).DestroyAll();
        List(kListLeaf).DestroyAll();
        PlayState = PlayStateRecord{};
        MyShip& ship = Ship(0);
        ship.state = c.shipState;
        ship.stateTimer = 5;
        stage.fieldGauge = 20000;
        stage.fieldElapsed = 300;
        // Cleared so that the 30 checked below must come from this ending and not from the
        // previous case.
        stage.fieldAfter = 0;
        CreateLeaf(List(kListLeaf), 0, 1, 1);
        EndField(stage, c.variant);
        EXPECT_EQ(PlayState.scoreLow, c.points);
        EXPECT_EQ(PlayState.stageScoreLow, c.points);
        EXPECT_EQ(stage.fieldGauge, 0u);
        EXPECT_EQ(stage.fieldElapsed, 0);
        EXPECT_EQ(stage.fieldAfter, 30);
        EXPECT_EQ(ship.state, c.shipStateAfter);
        EXPECT_GT(Leaves(List(kListLeaf))[0]->fadeOut, 0);
        // The after-glow fades the circle's growth over 25 frames.
        EXPECT_FLOAT_EQ(FieldFactor(stage), 1.0f);
    }
    // Cutting short a field that is not running does nothing.
    PlayState = PlayStateRecord{};
    // The last case left the field at 0. The value 3 differs from the 30 an ending sets, so an
    // ending that ran anyway would show.
    stage.fieldAfter = 3;
    EndField(stage, kEndFieldEarly);
    EXPECT_EQ(PlayState.scoreLow, 0);
    EXPECT_EQ(stage.fieldAfter, 3);
}

}  // namespace
}  // namespace shiptest
