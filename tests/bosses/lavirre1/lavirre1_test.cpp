// Lavirre, stage 2's boss: the whole fight with its skipped cards and no
// drops, her sight and the darkness window, the random draws of her swing
// and of the last card's eye spawner in their order (replays depend on them),
// her spirals at the extreme levels and her familiars' rules.
#include <gtest/gtest.h>

#include <vector>

#include "app/play_state.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "bosses/spell_cards/spell_records.h"
#include "effects/barrier.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "bosses/boss_class_fixture.h"

namespace bosstest {
namespace {

// Most tests put her straight into one attack and call Update by hand, so they can set the clocks
// themselves; only the whole-fight test lets the table run from the entrance.
class Lavirre1Test : public BossClassTest<Boss_Lavirre1, 7> {
protected:
    void SetUp() override {
        BossClassTest::SetUp();
        // Play mode 1 still counts attempts in the records, which the whole-fight test compares.
        PlayState.playMode = 1;
        Ship(0, 300.0f, 400.0f);
    }

    // The boss in an attack phase as its intro or declaration leaves it.
    Boss_Lavirre1& InAttack(int phase, int attackNumber) {
        Boss_Lavirre1& b = Make();
        // Stops any move she already has, so she stays at the position Begin gives her.
        b.moving = 0;
        Begin(b, phase, attackNumber);
        return b;
    }
    // Her different familiars share the enemy list, so the type is checked at run time and the
    // others are passed over.
    template <class T>
    std::vector<T*> Enemies() {
        std::vector<T*> v;
        List(kListEnemy).ForEach([&](Task& t) {
            if (auto* e = dynamic_cast<T*>(&t)) v.push_back(e);
        });
        return v;
    }
    // No type check here: the tests rely on the bullet list holding EShot objects only.
    std::vector<EShot*> Bullets() {
        std::vector<EShot*> v;
        List(kListBullet).ForEach([&](Task& t) { v.push_back(&static_cast<EShot&>(t)); });
        return v;
    }
};

TEST_F(Lavirre1Test, TheWholeFightSkipsCardsFourAndFiveAndDropsNothing) {
    const uint16_t character = 0, difficulty = 2;
    // This fixture does not clear the records, so the counts are taken first and only their
    // increase is checked.
    const uint32_t before[7] = {Attempts(character, 3, difficulty), Attempts(character, 4, difficulty),
                                Attempts(character, 5, difficulty), Attempts(character, 6, difficulty)};
    Boss_Lavirre1& b = Make();
    std::vector<int32_t> phases{0};
    std::vector<int32_t> spells;
    int frames = 0, talks = 0;
    // The cap stops a fight that gets stuck; the phase list would then show how far it came.
    while (List(kListBoss).LiveCount() > 0 && frames < 20000) {
        // Shot down a while into each attack.
        if (b.phaseRunning && b.phaseFrames == 300) {
            // Noted at frame 300 of each attack, so the list holds one entry for each attack that
            // really ran, with -1 for the non-spells.
            spells.push_back(b.attack.spellId);
            b.hp = -1;
        }
        UpdateAll(List(kListBoss));
        UpdateAll(List(kListEnemy));
        UpdateAll(List(kListBullet));
        StepBarriers(List(kListBarrier));
        if (stage.dialogue.active) {
            talks += 1;
            // Clearing the flag in the frame it is seen counts each conversation once and lets her
            // go on.
            stage.dialogue.active = 0;  // the conversation is read at once
        }
        // The live count is asked first because b must not be read once she has left the list.
        if (List(kListBoss).LiveCount() > 0 && b.phaseIndex != phases.back()) phases.push_back(b.phaseIndex);
        ++frames;
    }
    // The jump from 7 to 13 passes over the entries of cards 4 and 5.
    EXPECT_EQ(phases, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 13, 14, 15, 16}));
    EXPECT_EQ(spells, (std::vector<int32_t>{-1, 3, -1, 6}));
    EXPECT_EQ(talks, 2) << "after her first attack and after her defeat";
    EXPECT_EQ(Attempts(character, 3, difficulty), before[0] + 1);
    EXPECT_EQ(Attempts(character, 4, difficulty), before[1]) << "card 4 is never started";
    EXPECT_EQ(Attempts(character, 5, difficulty), before[2]) << "card 5 is never started";
    EXPECT_EQ(Attempts(character, 6, difficulty), before[3] + 1);
    EXPECT_EQ(List(kListItem).LiveCount(), 0) << "no attack of hers drops items";
    EXPECT_EQ(stage.currentBoss, nullptr);
    EXPECT_EQ(stage.bossPresent, 0);
}

TEST_F(Lavirre1Test, AttackParametersByLevelAllWithoutDrops) {
    // One boss serves all the rows, since SetupAttack fills the parameters afresh from
    // attackNumber and the difficulty. No attack is begun, so nothing is counted.
    Boss_Lavirre1& b = Make();
    const struct {
        uint16_t difficulty;
        int32_t attack, spell, time, hp, threshold, bonus;
    } cases[] = {
        {0, 0, -1, 2100, 4000, 9000, 150000},    {5, 0, -1, 2100, 6500, 9000, 150000},
        {2, 1, 3, 3300, 12900, 6500, 600000},    {2, 2, -1, 1500, 3800, 4500, 100000},
        {5, 5, 6, 3600, 27500, 10000, 1500000},  {1, 3, -1, 1500, 3500, 10000, 1500000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attack);
        PlayState.difficulty = c.difficulty;
        b.attackNumber = c.attack;
        b.SetupAttack();
        EXPECT_EQ(b.attack.spellId, c.spell);
        EXPECT_EQ(b.attack.timeLimit, c.time);
        EXPECT_EQ(b.attack.maxHp, c.hp);
        EXPECT_EQ(b.attack.absorbThreshold, c.threshold);
        EXPECT_EQ(b.attack.bonusBase, c.bonus);
        EXPECT_EQ(b.attack.dropClass, 0);
        EXPECT_EQ(b.attack.powerFrames, 5);
        EXPECT_EQ(b.attack.shielded, 0);
    }
}

TEST_F(Lavirre1Test, InTheEasierFirstCardTheSightClosesOnlyWhilePowered) {
    PlayState.difficulty = 1;
    Boss_Lavirre1& b = InAttack(5, 1);
    for (int f = 0; f < 200; ++f) {
        UpdateAll(List(kListBoss));
        // A radius of 750 is the fully open sight.
        ASSERT_EQ(b.visibilityRadius, 750.0f) << "no darkness before the gauge fills, frame " << f;
    }
    // One past the threshold, because a gauge filled exactly to it does not count as full.
    b.absorbed = b.attack.absorbThreshold + 1;
    UpdateAll(List(kListBoss));  // the gauge fills: a minute's hold, the sight starts closing after it
    ASSERT_TRUE(b.powered);
    EXPECT_EQ(b.holdFrames, 59) << "60, and one already counted";
    // The first loop lets the hold run out, and the second gives the radius time to reach its end
    // value and stay there.
    for (int f = 0; f < 61; ++f) UpdateAll(List(kListBoss));
    for (int f = 0; f < 400; ++f) UpdateAll(List(kListBoss));
    // L2 (Simple, powered): down to 750 - (40 x 2 + 440).
    EXPECT_EQ(b.visibilityRadius, 230.0f);
    EXPECT_LT(b.visibilityRadius, 740.0f) << "the darkness is drawn now";
}

TEST_F(Lavirre1Test, TheSightWindowIsCentredOnTheShipAsDrawn) {
    // The last card at Overdrive closes to 750 - 640 = 110: a window of 2 x 1.2 x 110.
    int32_t w[4];
    // The half side is 1.2 x 110 = 132 around (210, 460), so the corners are 78, 328, 342 and 592,
    // in the order left, top, right, bottom.
    Boss_Lavirre1::SightWindow(110.0f, 200.0f, 450.0f, w);
    EXPECT_EQ(w[2] - w[0], 264);
    EXPECT_EQ(w[3] - w[1], 264);
    EXPECT_EQ((w[0] + w[2]) / 2, 210) << "the ship is drawn at x + 10";
    EXPECT_EQ((w[1] + w[3]) / 2, 460);
    // Nothing within 1.2 R of the ship is darkened by the rectangles.
    EXPECT_LE(w[0], 210 - 132);
    EXPECT_GE(w[3], 460 + 132);
}

TEST_F(Lavirre1Test, TheSwingDrawsItsHeightThenItsWidthThenTheSpiralsLength) {
    PlayState.difficulty = 3;
    Boss_Lavirre1& b = InAttack(1, 0);
    // With the flag set, the next Update starts a new swing. Side 1 sends her left, and the swing
    // flips it to 0.
    b.patternFlag = 1;
    b.side = 1;
    // The expected draws are taken first and the generator is then seeded again for Update. The
    // extra number, next, only matches if Update used as many draws as were taken here.
    SeedRandom(4242);
    // Declarators are evaluated from left to right, so the height is drawn before the width, as in
    // the swing. Swapping them would break the test.
    const float ry = RandomSigned(), rx = RandomSigned();
    const int32_t work = Random(2 * 3 + 3);
    const int next = Random(1000000);
    SeedRandom(4242);
    b.Update();
    EXPECT_EQ(b.waypoints[1][0], 210.0f - (80.0f + 20.0f * rx));
    EXPECT_EQ(b.waypoints[1][1], 120.0f + 29.0f * ry);
    EXPECT_EQ(b.moveDuration, 90) << "L3 swings in 90 frames";
    EXPECT_EQ(b.side, 0);
    EXPECT_EQ(b.phaseWork, work);
    EXPECT_EQ(Random(1000000), next) << "three draws, nothing else";
}

TEST_F(Lavirre1Test, TheSpiralAtLevelSixStartsFromTheAimAndTurnsSixAndAHalfTimesPi) {
    PlayState.difficulty = 5;
    Boss_Lavirre1& b = InAttack(1, 0);
    // Difficulty 5 plus powered gives level 6, and startLevel is set to match so that the spiral
    // is built for that level.
    b.powered = 1;
    b.startLevel = 6;
    b.patternFlag = 1;
    b.side = 1;  // the swing turns it round before the spiral reads it
    b.Update();  // a swing starts: the first step of its spiral
    ASSERT_EQ(b.startLevel, 6);
    std::vector<EShot*> first = Bullets();
    ASSERT_EQ(first.size(), 5u * 3u) << "L6: 3.6 steps a frame, 5 bullets a step; steps 0..2";
    const float aim = b.aimAngle;
    // The first step lies 0.4 pi before the aim.
    EXPECT_FLOAT_EQ(first[0]->p1, -0.4f * 3.14159f + aim);
    EXPECT_EQ(first[0]->graphic, 113);
    EXPECT_EQ(first[0]->absorbKind, 3);
    // Index 5 is the first bullet of the second step, which has the other graphic.
    EXPECT_EQ(first[5]->graphic, 108);
    EXPECT_EQ(first[5]->absorbKind, 0) << "108 absorbs nothing from L4 up";
    // The fifth bullet of a step: 0.6 + 0.48 x 4 = 2.52.
    EXPECT_FLOAT_EQ(first[4]->p2, 0.6f + 0.48f * 4.0f);
    EXPECT_FLOAT_EQ(first[0]->p3, 5.6f / 30.0f);
    // Run the swing to its limit K = 50: the last step lands at the end angle.
    while (b.moveFrame <= 50 && b.moving) b.Update(), b.Move();
    std::vector<EShot*> all = Bullets();
    // Steps run while m <= K, so the spiral reaches a little past its end angle.
    const int32_t total = static_cast<int32_t>(3.6f * 50.0f);
    const int32_t steps = static_cast<int32_t>(3.6f * 51.0f);
    ASSERT_EQ(all.size(), static_cast<size_t>(5 * steps));
    // phaseWork is the random length drawn at the start of the swing, so the end angle has to be
    // computed from the boss and cannot be a constant.
    const float span = 6.6f + 0.1f * static_cast<float>(b.phaseWork) + 0.4f;
    EXPECT_FLOAT_EQ(all.back()->p1, (-0.4f + span * static_cast<float>(steps - 1) / total) * 3.14159f + aim);
}

TEST_F(Lavirre1Test, TheEyeSpawnerDrawsTwoNumbersEveryFrameAndWaitsItsInterval) {
    PlayState.difficulty = 0;
    Boss_Lavirre1& b = InAttack(15, 5);
    // Frame 5 of the card: the birds are quiet (part 0 sends at t == 1).
    b.phaseFrames = b.attackFrames = 5;
    b.patternCounter = 3;
    // The same seeding trick as for the swing: two numbers are drawn ahead, and the third must
    // still be the next one after Update.
    SeedRandom(77);
    RandomSigned();
    RandomSigned();
    const int next = Random(1000000);
    SeedRandom(77);
    b.Update();
    EXPECT_EQ(Random(1000000), next) << "two draws, no eye";
    EXPECT_EQ(b.patternCounter, 4);
    EXPECT_TRUE(Enemies<Lavirre1_BlindLove>().empty());

    // L0 at full hit points and frame f: I = 130 - (15 f) / 3600; an eye
    // comes when the counter has passed I, and the next I + 1 frames later.
    // The first comes at frame 133, before time has worn I down.
    int spawnedAt = -1, secondAt = -1;
    for (int f = 6; f < 400 && secondAt < 0; ++f) {
        // Update is called directly, so the clocks do not advance by themselves and have to be set
        // each frame.
        b.phaseFrames = b.attackFrames = f;
        const size_t before = Enemies<Lavirre1_BlindLove>().size();
        b.Update();
        // The first new eye fills spawnedAt and the second secondAt, which ends the loop.
        if (Enemies<Lavirre1_BlindLove>().size() > before) (spawnedAt < 0 ? spawnedAt : secondAt) = f;
    }
    EXPECT_EQ(spawnedAt, 133);
    EXPECT_EQ(secondAt - spawnedAt, 130) << "from frame 240 on, time has shortened I to 129";
    // The enemy list is never updated here, so the eye still has the values it was created with.
    const Lavirre1_BlindLove* eye = Enemies<Lavirre1_BlindLove>().front();
    EXPECT_EQ(eye->lifeFrames, 240);
    EXPECT_EQ(eye->vx, 0.0f);
    EXPECT_EQ(eye->vy, 1.0f);
}

TEST_F(Lavirre1Test, ABlindEyeBurstsIntoItsFlowerAfterItsLife) {
    PlayState.difficulty = 5;
    Boss_Lavirre1& b = InAttack(15, 5);
    auto* eye = Spawn<Lavirre1_BlindLove>(List(kListEnemy), &b, 6, 210.0f, 120.0f, 300.0f, 100.0f, true);
    ASSERT_NE(eye, nullptr);
    int frames = 0;
    while (List(kListEnemy).LiveCount() > 0 && frames < 400) {
        UpdateAll(List(kListEnemy));
        ++frames;
    }
    // Its last update comes one frame after a life of 240.
    EXPECT_EQ(frames, 241);
    std::vector<EShot*> flower = Bullets();
    ASSERT_EQ(flower.size(), 200u) << "L6: 200 bullets in groups of 10";
    EXPECT_EQ(flower[0]->graphic, 254);
    EXPECT_EQ(flower[1]->graphic, 412) << "first group marked by the variant";
    EXPECT_EQ(flower[11]->graphic, 411) << "second group the other colour";
    EXPECT_FLOAT_EQ(flower[1]->p3, 0.19f * 1.0f + 1.54f);
    // Index 11 is bullet w = 1 of the second group, so k = 10 - 1 = 9 and p3 = 0.19 x 9 + 1.54 =
    // 3.25.
    EXPECT_FLOAT_EQ(flower[11]->p3, 0.19f * 9.0f + 1.54f) << "k = N - w when unmarked";
    EXPECT_EQ(flower[0]->k1, 84);
    EXPECT_EQ(flower[0]->owner, &b);
    EXPECT_EQ(List(kListItem).LiveCount(), 0);
}

TEST_F(Lavirre1Test, BirdsNeverFireThePlainGraphicAtEasyAndSimple) {
    for (uint16_t d : {0, 1}) {
        PlayState.difficulty = d;
        List(kListBullet).DestroyAll();
        List(kListEnemy).DestroyAll();
        // No owner is passed, so this also shows that a bird can fire without a boss.
        auto* bird = Spawn<Lavirre1_Bird1>(List(kListEnemy), nullptr, 210.0f, 100.0f, 0.01f, 0.0f, d, false);
        ASSERT_NE(bird, nullptr);
        for (int f = 0; f < 400; ++f) {
            bird->Update();
            // The list update is bypassed, so the frame count that times the shots is advanced by
            // hand.
            bird->count += 1;
        }
        const std::vector<EShot*> seeds = Bullets();
        EXPECT_EQ(seeds.size(), d == 0 ? 10u : 16u);
        for (const EShot* s : seeds) EXPECT_EQ(s->graphic, 405);
    }
}

TEST_F(Lavirre1Test, ACagesFirstVolleyFollowsItsRandomCountAndLevelZeroAlwaysFades) {
    // Neighbouring volley counts give different graphics at levels 1 and 3, while level 0 has 411
    // for both of its counts. Each volley has level + 2 bullets.
    const struct {
        int32_t level;
        int32_t volleyCount;
        uint16_t graphic;
        size_t bullets;
    } cases[] = {{0, 1, 411, 2}, {0, 13, 411, 2}, {1, 11, 203, 3}, {1, 12, 411, 3}, {3, 5, 203, 5}, {3, 6, 411, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level * 100 + c.volleyCount);
        List(kListBullet).DestroyAll();
        List(kListEnemy).DestroyAll();
        auto* cage = Spawn<Lavirre1_HumanCage1>(List(kListEnemy), nullptr, 100.0f, 100.0f, 1.7f, false, c.level);
        ASSERT_NE(cage, nullptr);
        // Replaces the count drawn at random when the cage was made, so the first graphic is
        // known.
        cage->volleyCount = c.volleyCount;
        cage->Update();  // count 0: a volley
        const std::vector<EShot*> volley = Bullets();
        ASSERT_EQ(volley.size(), c.bullets);
        EXPECT_EQ(volley[0]->graphic, c.graphic);
        EXPECT_EQ(volley[0]->moveKind, 13);
        EXPECT_EQ(cage->volleyCount, c.volleyCount + 1);
    }
}

TEST_F(Lavirre1Test, TheCageDrawsItsSpeedTurnAndVolleyCountInOrder) {
    SeedRandom(31);
    // Speed, turn and volley count are drawn in this order; the declaration draws r before r2.
    const float r = RandomSigned(), r2 = RandomSigned();
    const int32_t v = Random(13);
    SeedRandom(31);
    auto* cage = Spawn<Lavirre1_HumanCage1>(List(kListEnemy), nullptr, 440.0f, 100.0f, -1.7f, true, 2);
    ASSERT_NE(cage, nullptr);
    // At level 2 this is 2.4 + 0.5 r. Only the length of the velocity is compared, so the
    // direction plays no part.
    const float speed = 2.8f - 0.4f + (0.3f + 0.2f) * r;
    EXPECT_FLOAT_EQ(VectorLength(cage->vx, cage->vy), speed);
    EXPECT_FLOAT_EQ(cage->turnRate, -(0.04f * r2 + 0.05f) * 3.14159f / 60.0f) << "right of centre: turns the other way";
    EXPECT_EQ(cage->volleyCount, v);
    EXPECT_EQ(cage->flags, 0x07);
}

TEST_F(Lavirre1Test, StaringEyesComeInPairsAtHardAndFireSplittingFadingBullets) {
    PlayState.difficulty = 3;
    Boss_Lavirre1& b = InAttack(5, 1);
    // The pairs are sent on frame 1 of the card and the three eyes of the second kind on frame
    // 160, so both clocks are set to exactly those frames.
    b.phaseFrames = b.attackFrames = 1;
    b.Update();
    auto eyes = Enemies<Lavirre1_IllStared1>();
    ASSERT_EQ(eyes.size(), 4u) << "two rows on each side";
    // 100 / 0.7 = 142.86, cut to 142.
    EXPECT_EQ(eyes[0]->turnFrames, static_cast<int32_t>(100.0f / 0.7f));
    EXPECT_GT(eyes[0]->turnRate, 0.0f) << "side -1 turns the other way";
    EXPECT_FALSE(eyes[0]->Variant());
    EXPECT_TRUE(eyes[2]->Variant());
    b.phaseFrames = b.attackFrames = 160;
    b.Update();
    EXPECT_EQ(Enemies<Lavirre1_IllStared2>().size(), 3u);
    // An eye fires inside its margin every 44 - 4 D frames and keeps a ring.
    Lavirre1_IllStared1& eye = *eyes[0];
    // The eye is moved well inside the field, because it does not fire outside its margin. At
    // difficulty 3 the interval is 44 - 12 = 32 frames, and count 1 is a firing frame.
    eye.x = 200.0f;
    eye.y = 200.0f;
    eye.count = 1;
    // Clears what the boss's own updates may have fired, so the single bullet found is the eye's.
    List(kListBullet).DestroyAll();
    eye.Update();
    const std::vector<EShot*> shots = Bullets();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->graphic, 405);
    EXPECT_EQ(shots[0]->moveKind, 34);
    EXPECT_EQ(shots[0]->k2, 411);
    EXPECT_EQ(shots[0]->owner, &b);
    EXPECT_NE(eye.ring, nullptr);
}

}  // namespace
}  // namespace bosstest
