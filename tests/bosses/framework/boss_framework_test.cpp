// The boss framework with a small test boss on a stage whose lists exist: how
// attacks end at and just past their limits, the absorb gauge, bonuses and
// their payment, the spell-card counts (never during a watched replay), the
// countdown ticks, the drops, the phase walk, the timers and the movement.
#include <gtest/gtest.h>

#include <vector>

#include "app/play_state.h"
#include "app/assets/sound_effects.h"
#include "bosses/spell_cards/spell_records.h"
#include "bosses/test_boss.h"
#include "effects/particle.h"
#include "objects/items/item.h"
#include "player/my_bomb.h"
#include "player/ship_fixture.h"
#include "stage/global_info.h"
#include "stage/information.h"

namespace bosstest {
namespace {

// The card number behind every record lookup here. It must not be 0, because card 0 stands for
// "another card" when the counting test checks that its counts stay untouched.
constexpr int kSpell = 1;

// A spellId of -1 marks an attack without a card. The numbers feed the bonus table below: ending
// at frame 777 leaves 1023 of 1800 frames, and (0.5 + 0.0005 x 1023) x 60000 = 60690.
AttackParams NonSpell() {
    AttackParams p;
    p.spellId = -1;
    p.timeLimit = 1800;
    p.maxHp = 4000;
    p.absorbThreshold = 6000;
    p.bonusBase = 60000;
    p.powerFrames = 5;
    p.dropClass = 0;
    return p;
}

// The same shape as NonSpell() but with a card number. Ending at frame 1000 leaves 1400 frames, so
// the bonus is (0.5 + 0.0005 x 1400) x 300000 = 360000.
AttackParams Card() {
    AttackParams p;
    p.spellId = kSpell;
    p.timeLimit = 2400;
    p.maxHp = 6500;
    p.absorbThreshold = 20000;
    p.bonusBase = 300000;
    p.powerFrames = 5;
    p.dropClass = 0;
    return p;
}

class BossFrameworkTest : public shiptest::StageListsTest<7> {
protected:
    // Character 1 and difficulty 2 are the indices the record checks use. The ship has to exist
    // before an attack is tried, since SetCapture and the capture check go through stage.ship.
    void SetUp() override {
        StageListsTest::SetUp();
        ResetSpellRecords();
        PlayState.difficulty = 2;
        PlayState.character = 1;
        Ship(1);
    }
    // The spell records outlive a fixture, so they are cleared on both sides of a test to keep
    // counts from leaking into the next one.
    void TearDown() override {
        ResetSpellRecords();
        StageListsTest::TearDown();
    }

    // A boss whose table has an intro, the attack, a spell card and an end.
    TestBoss& Make(std::initializer_list<int32_t> phases = {kPhaseIntro, kPhaseNonSpell, kPhaseDeclaration,
                                                            kPhaseSpell, kPhaseScripted, kPhaseScripted},
                   bool stageBoss = false) {
        TestBoss* b = Spawn<TestBoss>(List(kListBoss), phases, stageBoss);
        EXPECT_NE(b, nullptr);
        return *b;
    }
    // Straight into the attack at table entry `entry`, as its intro would.
    void Begin(TestBoss& b, const AttackParams& p, int entry) {
        // BeginAttack steps on by one entry, so the index is put one before the wanted one; entry
        // 0 therefore starts from -1. The two asserts at the end check that step, but a failed one
        // only leaves this helper, not the calling test.
        b.phaseIndex = entry - 1;
        // The parameters are written straight into the boss, so the attack does not depend on
        // SetupAttack or on a table filled through SetAttack.
        b.attack = p;
        b.BeginAttack();
        ASSERT_EQ(b.phaseIndex, entry);
        ASSERT_TRUE(b.phaseRunning);
    }
    // Only the boss list is updated. Notices, banners, bombs, items and particles that an attack
    // makes stay as they were created and can be counted afterwards.
    void Frame() { UpdateAll(List(kListBoss)); }

    // Ended non-spells report on the notice list and ended cards on the info list, which is why
    // there are two readers. The unchecked casts rely on each list holding a single class here.
    std::vector<int32_t> NoticeKinds() {
        std::vector<int32_t> kinds;
        List(kListNotice).ForEach([&](Task& t) { kinds.push_back(static_cast<Information&>(t).kind); });
        return kinds;
    }
    std::vector<int32_t> BannerKinds() {
        std::vector<int32_t> kinds;
        List(kListInfo).ForEach([&](Task& t) { kinds.push_back(static_cast<GlobalInfo&>(t).kind); });
        return kinds;
    }
    // Gives the value of the last banner on the list, or -1 when there is none, so a missing
    // banner cannot pass for a bonus of 0.
    int32_t BannerValue() {
        int32_t v = -1;
        List(kListInfo).ForEach([&](Task& t) { v = static_cast<GlobalInfo&>(t).value; });
        return v;
    }
    int ItemCount() { return List(kListItem).LiveCount(); }
    // Pairs of kind and param in list order, so that comparing with a vector checks the order of
    // the waves as well as their contents.
    std::vector<std::pair<int32_t, int32_t>> Bombs() {
        std::vector<std::pair<int32_t, int32_t>> bombs;
        List(kListBomb).ForEach([&](Task& t) {
            const auto& b = static_cast<MyBomb&>(t);
            bombs.push_back({b.kind, b.param});
        });
        return bombs;
    }
    // The flag decides between a success and a failure when hit points run out or the gauge fills
    // a second time; a timeout gives result 2 whichever way it stands.
    void SetCapture(bool on) { stage.ship->captureEligible = on ? 1 : 0; }
};

// What one call of PhaseStep in an attack makes of the boss's state.
struct EndCase {
    const char* name;
    int32_t hpFromMax;   // hp = maxHp + this, or, when hpBelowZero, exactly this
    // True takes hpFromMax as the hit points themselves, so -1 means hp = -1. False takes it as an
    // offset, so -1 means 3999 of a non-spell's 4000, just enough to count as damaged.
    bool hpAbsolute;
    int32_t framesFromLimit;  // phaseFrames = timeLimit + this
    int32_t absorbedFromThreshold;  // absorbed = threshold + this
    bool powered;
    bool capture;
    int32_t step;    // PhaseStep's answer
    int32_t result;  // the attack's result, -1 while it goes on
};

// Each limit appears once exactly met and once passed by one, because all three comparisons are
// strict. Rows that pass several limits together fix the order: hit points, then time, then the
// gauge. Results are 0 captured, 1 failed, 2 timed out, 3 absorbed and 4 absorbed without damage.
const EndCase kEndCases[] = {
    {"hit points exactly 0 go on", 0, true, -1000, -1000, false, true, kPhaseSame, -1},
    {"hit points below 0 with the flag", -1, true, -1000, -1000, false, true, kPhaseChanged, 0},
    {"hit points below 0 without it", -1, true, -1000, -1000, false, false, kPhaseChanged, 1},
    {"hit points go first", -1, true, 1, 1, true, true, kPhaseChanged, 0},
    {"at the time limit", 0, false, 0, -1000, false, true, kPhaseSame, -1},
    {"one frame past it", 0, false, 1, -1000, false, true, kPhaseChanged, 2},
    {"time goes before the gauge", 0, false, 1, 1, true, true, kPhaseChanged, 2},
    {"absorbed exactly the threshold", 0, false, -1000, 0, false, true, kPhaseSame, -1},
    {"first fill", 0, false, -1000, 1, false, true, kPhasePowered, -1},
    {"second fill, never damaged", 0, false, -1000, 1, true, true, kPhaseChanged, 4},
    {"second fill, damaged", -1, false, -1000, 1, true, true, kPhaseChanged, 3},
    {"second fill without the flag", 0, false, -1000, 1, true, false, kPhaseChanged, 1},
};

// The spell card's results 0..4 are the non-spell's 7..11 (a failed card
// and a failed attack both end the same way).
int32_t NonSpellResult(int32_t spellResult) { return spellResult < 0 ? -1 : spellResult + 7; }

TEST_F(BossFrameworkTest, AttacksEndOnlyPastTheirLimits) {
    // Both kinds of attack go through the same rows, since they share their end conditions and
    // differ only in how the result is numbered and shown.
    for (bool spell : {false, true}) {
        for (const EndCase& c : kEndCases) {
            SCOPED_TRACE(std::string(spell ? "spell card: " : "non-spell: ") + c.name);
            // All rows run inside one test, so whatever the previous row left on these lists has
            // to go, or its notices and bombs would be counted again.
            List(kListBoss).DestroyAll();
            List(kListNotice).DestroyAll();
            List(kListInfo).DestroyAll();
            List(kListBomb).DestroyAll();
            TestBoss& b = Make();
            const AttackParams p = spell ? Card() : NonSpell();
            // In the default table entry 1 is the non-spell and entry 3 the spell card, after its
            // declaration at 2.
            Begin(b, p, spell ? 3 : 1);
            // The state is set after Begin, which starts an attack from fresh counters, and right
            // before the single PhaseStep call that judges it.
            b.hp = c.hpAbsolute ? c.hpFromMax : p.maxHp + c.hpFromMax;
            b.phaseFrames = p.timeLimit + c.framesFromLimit;
            b.absorbed = p.absorbThreshold + c.absorbedFromThreshold;
            b.powered = c.powered ? 1 : 0;
            SetCapture(c.capture);
            EXPECT_EQ(b.PhaseStep(), c.step);
            const int32_t expected = spell ? c.result : NonSpellResult(c.result);
            // A negative expectation means the attack goes on. That includes the first fill of the
            // gauge, which changes the boss but must not announce any result.
            if (expected < 0) {
                EXPECT_TRUE(b.phaseRunning);
                EXPECT_TRUE(NoticeKinds().empty());
                EXPECT_TRUE(BannerKinds().empty());
            } else if (spell) {
                EXPECT_FALSE(b.phaseRunning);
                // A banner's kind is the result plus one, so a capture, result 0, shows kind 1.
                // Notices carry the result unchanged, 7 to 11.
                EXPECT_EQ(BannerKinds(), std::vector<int32_t>{expected + 1});
            } else {
                EXPECT_FALSE(b.phaseRunning);
                EXPECT_EQ(NoticeKinds(), std::vector<int32_t>{expected});
            }
            if (c.step == kPhasePowered) {
                EXPECT_TRUE(b.powered);
                // The gauge restarts from zero on the first fill, so the whole threshold has to be
                // absorbed again before the second fill ends the attack.
                EXPECT_EQ(b.absorbed, 0);
                EXPECT_EQ(b.powerFlash, 5);
                // Difficulty 2 plus one for being powered.
                EXPECT_EQ(b.EffectiveLevel(), 3);
                // Only a card's first fill clears the bullets (kind 0, 10 frames, no owner).
                using Waves = std::vector<std::pair<int32_t, int32_t>>;
                const Waves expected = spell ? Waves{{kBombClear, 10}} : Waves{};
                EXPECT_EQ(Bombs(), expected);
            }
        }
    }
}

TEST_F(BossFrameworkTest, EndingAnAttackClearsItAndMovesOn) {
    TestBoss& b = Make();
    AttackParams p = NonSpell();
    // A shielded attack starts with both the no-hit and the no-damage flag set.
    p.shielded = 1;
    Begin(b, p, 1);
    EXPECT_EQ(b.flags & (kUnitNoHit | kUnitNoDamage), kUnitNoHit | kUnitNoDamage);
    EXPECT_EQ(stage.ship->captureEligible, 1);
    // These fields get values that differ from their resting ones, so the checks after PhaseStep
    // show a real reset and not a default that was never touched.
    b.damageRate = 0.5f;
    b.hp = -5;
    b.vx = 3.0f;
    b.phaseWork = 9;
    EXPECT_EQ(b.PhaseStep(), kPhaseChanged);
    EXPECT_EQ(b.attackNumber, 1);
    EXPECT_EQ(b.phaseIndex, 2);
    // The boss is untouchable again as soon as the attack ends, before the next entry has done
    // anything.
    EXPECT_EQ(b.flags & kUnitIdle, kUnitIdle);
    EXPECT_EQ(b.damageRate, 1.0f);
    EXPECT_EQ(b.vx, 0.0f);
    EXPECT_EQ(b.phaseWork, 0);
    // The parameters go back to blank as well: no card, no time and no hit points, so nothing of
    // the old attack is left for the entries in between.
    EXPECT_EQ(b.attack.spellId, -1);
    EXPECT_EQ(b.attack.timeLimit, 0);
    EXPECT_EQ(b.attack.maxHp, 0);
    // The bullets (hardened ones too) and then the enemies, both owned by the boss.
    const std::vector<std::pair<int32_t, int32_t>> waves{{kBombClearHard, 30}, {kBombSweep, 30}};
    EXPECT_EQ(Bombs(), waves);
    // Ownership ties both waves to this boss.
    List(kListBomb).ForEach([&](Task& t) { EXPECT_EQ(static_cast<MyBomb&>(t).owner, &b); });
}

// The full bonus is shown, but only a share is paid, cut down to whole hundreds: all for a
// capture, a destroyed attack or an untouched absorb, 0.7 for an absorb after damage, and a fifth
// for a failure or timeout. A non-spell failed at 777 shows 60690; a fifth is 12138, and 12100 is
// paid.
TEST_F(BossFrameworkTest, BonusesArePaidByResultInWholeHundreds) {
    struct Case {
        const char* name;
        bool spell;
        int32_t phaseFrames;
        int32_t result;
        int64_t shown;
        int32_t paid;
    } cases[] = {
        // (0.5 + 0.0005 x 2400) x 300000 on the first frame.
        {"card captured at once", true, 0, kSpellCaptured, 510000, 510000},
        {"card timed out", true, 2401, kSpellTimedOut, 149850, 29900},
        {"card failed at 1000", true, 1000, kSpellFailed, 360000, 72000},
        // 360000 x 0.7 is a hair below 252000 in double precision.
        {"card absorbed at 1000", true, 1000, kSpellAbsorbed, 360000, 251900},
        // The untouched absorb counts a fifth of the time: 2400 - 200.
        {"card absorbed untouched at 1000", true, 1000, kSpellAbsorbedUntouched, 480000, 480000},
        {"attack destroyed at 777", false, 777, kNonSpellDestroyed, 60690, 60600},
        {"attack failed at 777", false, 777, kNonSpellFailed, 60690, 12100},
        {"attack absorbed at 777", false, 777, kNonSpellAbsorbed, 60690, 42400},
        {"attack absorbed untouched at 777", false, 777, kNonSpellAbsorbedUntouched, 60690, 60600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List(kListBoss).DestroyAll();
        List(kListNotice).DestroyAll();
        List(kListInfo).DestroyAll();
        TestBoss& b = Make();
        Begin(b, c.spell ? Card() : NonSpell(), c.spell ? 3 : 1);
        b.phaseFrames = c.phaseFrames;
        // The payment is read as the whole score, so it has to start from zero in each case.
        PlayState.scoreLow = PlayState.scoreHigh = 0;
        if (c.spell) {
            b.EndSpell(c.result);
            // Shown before any share is taken: the failed card still shows 360000 while it pays
            // 72000.
            EXPECT_EQ(BannerValue(), c.shown);
        } else {
            b.EndNonSpell(c.result);
            int32_t shown = -1;
            List(kListNotice).ForEach([&](Task& t) { shown = static_cast<Information&>(t).value; });
            EXPECT_EQ(shown, c.shown);
        }
        EXPECT_EQ(PlayState.scoreLow, c.paid);
    }
}

TEST_F(BossFrameworkTest, ShownBonusIsCappedAndNegativeBonusesAreNotPaid) {
    TestBoss& b = Make();
    AttackParams p = Card();
    // Ended on its first frame this is worth 1.7 x 200000000 = 340000000, well over the eight
    // digits the banner is held to.
    p.bonusBase = 200000000;
    Begin(b, p, 3);
    b.EndSpell(kSpellCaptured);
    EXPECT_EQ(BannerValue(), 99999999);

    List(kListBoss).DestroyAll();
    TestBoss& d = Make();
    AttackParams q = NonSpell();
    q.bonusBase = 100000;
    Begin(d, q, 1);
    // (0.5 + 0.0005 x (1800 - 20000)) x 100000 = -860000. The score must stay at 0 and not sink.
    d.phaseFrames = 20000;  // far past any limit: a negative bonus
    PlayState.scoreLow = PlayState.scoreHigh = 0;
    d.EndNonSpell(kNonSpellTimedOut);
    EXPECT_EQ(PlayState.scoreLow, 0);
}

// Two sets of counts are told apart. The lasting records take a capture for both absorbs too,
// while PlayState.spellsCaptured counts real captures only. Play mode 2, the watched replay,
// leaves the records alone but still moves the run's own counters.
TEST_F(BossFrameworkTest, SpellCardsAreCountedButNeverDuringPlayback) {
    struct Case {
        int32_t result;
        uint16_t playMode;
        uint32_t captures;
        int32_t captured, timedOut;
    } cases[] = {
        {kSpellCaptured, 0, 1, 1, 0},          {kSpellFailed, 0, 0, 0, 0},
        {kSpellTimedOut, 0, 0, 0, 1},          {kSpellAbsorbed, 0, 1, 0, 0},
        {kSpellAbsorbedUntouched, 0, 1, 0, 0}, {kSpellCaptured, 1, 1, 1, 0},
        {kSpellCaptured, 2, 0, 1, 0},          {kSpellTimedOut, 2, 0, 0, 1},
        {kSpellAbsorbed, 2, 0, 0, 0},          {kSpellAbsorbedUntouched, 2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "result " << c.result << ", play mode " << c.playMode);
        ResetSpellRecords();
        PlayState.playMode = c.playMode;
        PlayState.spellsEnded = PlayState.spellsCaptured = PlayState.spellsTimedOut = 0;
        PlayState.scoreLow = 0;
        List(kListBoss).DestroyAll();
        // Cleared first, so that the check after Begin proves the card itself hides the
        // background.
        stage.backgroundHidden = 0;
        TestBoss& b = Make();
        Begin(b, Card(), 3);
        EXPECT_EQ(Attempts(1, kSpell, 2), c.playMode == 2 ? 0u : 1u);
        EXPECT_EQ(stage.backgroundHidden, 1);
        // Early enough that even a failure, paid at a fifth, gives a positive score.
        b.phaseFrames = 100;
        b.EndSpell(c.result);
        EXPECT_EQ(Captures(1, kSpell, 2), c.captures);
        EXPECT_EQ(PlayState.spellsEnded, 1);
        EXPECT_EQ(PlayState.spellsCaptured, c.captured);
        EXPECT_EQ(PlayState.spellsTimedOut, c.timedOut);
        EXPECT_GT(PlayState.scoreLow, 0) << "a watched replay pays as the recorded run did";
        EXPECT_EQ(stage.backgroundHidden, 0);
        // Other cards, characters and difficulties are untouched.
        EXPECT_EQ(Attempts(0, kSpell, 2) + Attempts(1, 0, 2) + Attempts(1, kSpell, 3), 0u);
    }
}

// With four attempts recorded, the declaration shows 5, counting the one about to start.
// BeginAttack then records it and the banner reads 5 from the records; in a replay nothing is
// recorded, so it falls back to 4.
TEST_F(BossFrameworkTest, TheBannerShowsTheAttemptAheadDuringTheDeclaration) {
    for (uint16_t mode : {0, 2}) {
        SCOPED_TRACE(mode);
        ResetSpellRecords();
        PlayState.playMode = mode;
        for (int i = 0; i < 4; ++i) AddAttempt(1, kSpell, 2);
        List(kListBoss).DestroyAll();
        TestBoss& b = Make();
        b.phaseIndex = 2;  // the declaration
        b.attack = Card();
        EXPECT_EQ(b.BannerAttempts(), 5);
        b.BeginAttack();
        EXPECT_EQ(b.BannerAttempts(), mode == 2 ? 4 : 5);
    }
}

TEST_F(BossFrameworkTest, TheLastTenSecondsTickOnceASecond) {
    // The attack is the first entry, and two more follow it, so the boss is still on its list
    // after the timeout.
    TestBoss& b = Make({kPhaseNonSpell, kPhaseScripted, kPhaseScripted});
    AttackParams p = NonSpell();
    p.timeLimit = 700;
    Begin(b, p, 0);
    std::vector<int32_t> ticks;
    // The frame cap only keeps a broken timeout from looping forever; the attack should be over
    // soon after frame 700.
    for (int f = 0; f < 800 && b.phaseRunning; ++f) {
        // The request counter keeps running, so a tick is recognised by its change over one frame.
        const uint32_t before = SoundEffectRequests(kSoundOK);
        Frame();
        if (SoundEffectRequests(kSoundOK) != before) ticks.push_back(b.phaseFrames);
    }
    EXPECT_FALSE(b.phaseRunning) << "the attack times out";
    // With a limit of 700, frame 100 leaves 600 frames and frame 640 leaves 60. There is no tick
    // at 700 itself, where nothing is left.
    const std::vector<int32_t> expected{100, 160, 220, 280, 340, 400, 460, 520, 580, 640};
    EXPECT_EQ(ticks, expected) << "600, 540, ... 60 frames left";
}

// A capture and an untouched absorb give the larger drop of a card's class, 12 against 6 for class
// 3 and 6 against 4 for class 2. Class 0 drops nothing for a card, and neither does class 1 for a
// non-spell.
TEST_F(BossFrameworkTest, AttacksDropItemsByClassAndResult) {
    struct Case {
        bool spell;
        uint16_t dropClass;
        int32_t result;
        int items;
    } cases[] = {
        {true, 3, kSpellCaptured, 12},  {true, 3, kSpellAbsorbedUntouched, 12}, {true, 3, kSpellTimedOut, 6},
        {true, 3, kSpellAbsorbed, 6},   {true, 2, kSpellCaptured, 6},           {true, 2, kSpellTimedOut, 4},
        {true, 0, kSpellCaptured, 0},   {false, 3, kNonSpellDestroyed, 6},      {false, 2, kNonSpellTimedOut, 4},
        {false, 1, kNonSpellDestroyed, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.dropClass << ", result " << c.result);
        List(kListBoss).DestroyAll();
        List(kListItem).DestroyAll();
        TestBoss& b = Make();
        AttackParams p = c.spell ? Card() : NonSpell();
        p.dropClass = c.dropClass;
        Begin(b, p, c.spell ? 3 : 1);
        if (c.spell) {
            b.EndSpell(c.result);
        } else {
            b.EndNonSpell(c.result);
        }
        EXPECT_EQ(ItemCount(), c.items);
    }
}

// The level is the difficulty plus one when powered, and it stops at 6: difficulty 5 powered just
// reaches it, and 9 powered is held there.
TEST_F(BossFrameworkTest, EffectiveLevelColumnsAtTheExtremes) {
    TestBoss& b = Make();
    const struct {
        uint16_t difficulty;
        bool powered;
        int32_t level;
    } cases[] = {{0, false, 0}, {0, true, 1}, {5, false, 5}, {5, true, 6}, {9, true, 6}};
    for (const auto& c : cases) {
        PlayState.difficulty = c.difficulty;
        b.powered = c.powered;
        EXPECT_EQ(b.EffectiveLevel(), c.level) << c.difficulty << (c.powered ? " powered" : "");
    }
}

TEST_F(BossFrameworkTest, ThePhasesWalkFromEntranceToTheEnd) {
    TestBoss& b = Make({kPhaseIntroOnAttackClock, kPhaseNonSpell, kPhaseIntro, kPhaseNonSpell, kPhaseDeclaration,
                        kPhaseSpell, kPhasePause, kPhaseDialogue, kPhaseScripted, kPhaseScripted},
                       true);
    // Attacks are numbered by their order in the fight, not by table entry: 0, 1 and 2 belong to
    // entries 1, 3 and 5.
    b.SetAttack(0, NonSpell());
    b.SetAttack(1, NonSpell());
    b.SetAttack(2, Card());
    // Runs frames until the boss leaves `phase`; the frames it took.
    auto runThrough = [&](int32_t phase) {
        // Counts the updates spent in one entry. The cap ends the loop if the boss never leaves,
        // and the expected count then fails.
        int frames = 0;
        while (b.phaseIndex == phase && frames < 5000) {
            Frame();
            ++frames;
        }
        return frames;
    };
    // Entrance on the attack clock: set up on its second frame, begun once
    // an update sees 91 (a new boss's first update sees 0).
    b.holdFrames = 10;  // held frames do not count on the attack clock
    // Ten held frames, then updates that see 0 to 91, which makes 92.
    EXPECT_EQ(runThrough(0), 10 + 92);
    EXPECT_EQ(b.setups, 1);
    EXPECT_TRUE(b.phaseRunning);
    EXPECT_EQ(b.hp, 4000);
    b.hp = -1;
    EXPECT_EQ(runThrough(1), 1);
    EXPECT_EQ(SoundEffectRequests(kSoundCrash1) > 0, true);
    EXPECT_EQ(runThrough(2), 91) << "an intro counts phase frames";
    EXPECT_EQ(b.setups, 2);
    b.hp = -1;
    runThrough(3);
    // Taken before the declaration runs, so the next check finds exactly one more request.
    const uint32_t asserts = SoundEffectRequests(kSoundSpellAssert);
    EXPECT_EQ(runThrough(4), 241) << "a declaration lasts 240 frames of the attack clock";
    EXPECT_EQ(SoundEffectRequests(kSoundSpellAssert), asserts + 1);
    EXPECT_EQ(b.setups, 3);
    EXPECT_EQ(stage.backgroundHidden, 1);
    b.hp = -1;
    runThrough(5);
    EXPECT_EQ(stage.backgroundHidden, 0);
    EXPECT_FALSE(stage.dialogue.active);
    EXPECT_EQ(runThrough(6), 121) << "a pause lasts 120 frames";
    EXPECT_TRUE(stage.dialogue.active) << "entering a dialogue entry starts the conversation";
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_EQ(b.phaseIndex, 7) << "it waits while the conversation runs";
    // The framework only watches this flag, so clearing it stands in for the player finishing the
    // conversation.
    stage.dialogue.active = 0;
    Frame();
    EXPECT_EQ(b.phaseIndex, 8);
    EXPECT_EQ(stage.currentBoss, &b);
    // Reaching the last entry removes the boss in that frame's CheckAlive.
    b.AdvancePhase();
    Frame();
    // The boss is gone from here on; the checks read the lists and the stage, not b.
    EXPECT_EQ(List(kListBoss).LiveCount(), 0);
    EXPECT_EQ(stage.currentBoss, nullptr);
    EXPECT_EQ(stage.bossPresent, 0);
}

TEST_F(BossFrameworkTest, TimersAndFlagsOfEachFrame) {
    TestBoss& b = Make({kPhaseScripted, kPhaseNonSpell, kPhaseScripted, kPhaseScripted});
    EXPECT_EQ(stage.currentBoss, &b);
    EXPECT_EQ(stage.bossPresent, 1);
    // While holdFrames is above zero each update lowers it and puts the attack clock back to 0,
    // wiping the 40 set below. The phase clock takes no notice, so after three updates it stands
    // at 3 and the attack clock at 1.
    b.holdFrames = 2;
    b.attackFrames = 40;
    EXPECT_TRUE(b.CheckAlive());
    EXPECT_EQ(b.attackFrames, 0);
    EXPECT_EQ(b.holdFrames, 1);
    EXPECT_TRUE(b.CheckAlive());
    EXPECT_EQ(b.attackFrames, 0);
    EXPECT_TRUE(b.CheckAlive());
    EXPECT_EQ(b.attackFrames, 1);
    EXPECT_EQ(b.phaseFrames, 3);
    EXPECT_EQ(b.flags & kUnitIdle, kUnitIdle) << "untouchable between attacks";
    Begin(b, NonSpell(), 1);
    // A flash of 2 sets the flag on two updates, and the third clears it.
    b.powerFlash = 2;
    b.CheckAlive();
    EXPECT_EQ(b.flags & (kUnitIdle | kUnitFlashing), kUnitFlashing);
    b.CheckAlive();
    EXPECT_EQ(b.flags & kUnitFlashing, kUnitFlashing);
    b.CheckAlive();
    EXPECT_EQ(b.flags & kUnitFlashing, 0);
}

TEST_F(BossFrameworkTest, TheAttackCycle) {
    TestBoss& b = Make();
    const struct {
        int32_t frames, index, frame;
    } before[] = {{0, 0, 0}, {99, 0, 99}, {100, 0, 0}, {250, 0, 50}};
    // Before any SetCycle call the cycle is a single step of 100 frames, so the index stays 0 and
    // the frame is the clock modulo 100: 250 gives 50.
    for (const auto& c : before) {
        b.attackFrames = c.frames;
        EXPECT_EQ(b.CycleIndex(), c.index) << c.frames;
        EXPECT_EQ(b.CycleFrame(), c.frame) << c.frames;
    }
    // The five arguments fill steps 0, 1, 3, 4 and 5, while step 2 always has 60 frames. Clock
    // 1000 is two rounds of 360 plus 280, which is 55 frames into step 1.
    b.SetCycle(225, 75, 0, 0, 0);  // 225, 75, 60: 360 in all
    const struct {
        int32_t frames, index, frame;
    } cases[] = {{0, 0, 0}, {224, 0, 224}, {225, 1, 0}, {299, 1, 74}, {300, 2, 0}, {359, 2, 59}, {360, 0, 0}, {1000, 1, 55}};
    for (const auto& c : cases) {
        b.attackFrames = c.frames;
        EXPECT_EQ(b.CycleIndex(), c.index) << c.frames;
        EXPECT_EQ(b.CycleFrame(), c.frame) << c.frames;
    }
    // The steps become 10, 0, 60, 5, 0 and 7. Clock 70 is therefore the start of step 3, and clock
    // 75 passes over the empty step 4 to the start of step 5.
    b.SetCycle(10, 0, 5, 0, 7);  // zero-length steps are skipped
    b.attackFrames = 70;
    EXPECT_EQ(b.CycleIndex(), 3);
    EXPECT_EQ(b.CycleFrame(), 0);
    b.attackFrames = 75;
    EXPECT_EQ(b.CycleIndex(), 5);
    EXPECT_EQ(b.CycleFrame(), 0);
}

TEST_F(BossFrameworkTest, MovesDecelerateAndWalksStartFromTheLastWaypoint) {
    TestBoss& b = Make({kPhaseScripted, kPhaseScripted, kPhaseScripted});
    b.x = 100.0f;
    b.y = 50.0f;
    // Stores the target as waypoint 1, which is why the next walk has moveFrom 1.
    b.MoveTo(10, 200.0f, 50.0f);
    float sum = 0.0f;
    int frames = 0;
    while (b.moving && frames < 100) {
        // MoveStep sets the velocity for the frame and Move applies it. The order matters, since
        // the step that ends the move leaves a velocity of 0.
        b.MoveStep();
        sum += b.vx;
        b.Move();
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    // Velocities 2 x 100 x (10 - t) / 100 for t = 0..8: the last one is dropped.
    EXPECT_NEAR(b.x, 100.0f + 108.0f, 1e-3f);
    EXPECT_EQ(b.vx, 0.0f);
    EXPECT_EQ(sum, b.x - 100.0f);
    // The next walk starts exactly at the waypoint the move aimed at.
    b.waypoints[2][0] = 300.0f;
    b.waypoints[2][1] = 80.0f;
    // Four frames in mode 0, at constant speed: 100 / 4 = 25 across and 30 / 4 = 7.5 down. The
    // start snaps x from 208 back to 200, so the error of the decelerating move is not carried
    // along.
    b.MoveAlong(4, 2, 0);
    EXPECT_EQ(b.x, 200.0f);
    EXPECT_EQ(b.moveFrom, 1);
    b.MoveStep();
    EXPECT_EQ(b.vx, 25.0f);
    EXPECT_EQ(b.vy, 7.5f);
    // Mode 2 to the same waypoint is a pause.
    b.MoveAlong(3, 2, 2);
    // The walk before was left after one step, yet the new one starts from its target, so x jumps
    // to 300.
    EXPECT_EQ(b.x, 300.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(b.moving);
        b.MoveStep();
        EXPECT_EQ(b.vx, 0.0f);
    }
    EXPECT_FALSE(b.moving);
}

TEST_F(BossFrameworkTest, TheDefeatBlastsAndExplodes) {
    TestBoss& b = Make({kPhaseScripted, kPhaseScripted, kPhaseScripted});
    // Sound requests add up over the program's run, so only the increase is compared.
    const uint32_t crashes = SoundEffectRequests(kSoundCrash1), booms = SoundEffectRequests(kSoundCrash4);
    std::vector<int32_t> types;
    // The defeat is driven by the attack clock alone. Setting it by hand for 0 to 90 inclusive
    // calls each frame of the sequence once without updating the boss.
    for (int n = 0; n <= 90; ++n) {
        b.attackFrames = n;
        b.PlayDefeat();
    }
    List(kListParticle).ForEach([&](Task& t) { types.push_back(static_cast<Particle&>(t).type); });
    // Six blasts, one for each kSoundCrash1 request, then the final explosion of seven particles,
    // which goes with the single kSoundCrash4.
    const std::vector<int32_t> expected{21, 21, 21, 21, 21, 21, 24, 26, 26, 26, 25, 25, 25};
    EXPECT_EQ(types, expected);
    EXPECT_EQ(SoundEffectRequests(kSoundCrash1), crashes + 6);
    EXPECT_EQ(SoundEffectRequests(kSoundCrash4), booms + 1);
}

}  // namespace
}  // namespace bosstest
