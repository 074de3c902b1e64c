// The player's shots: when each character fires, where its shots go, the
// homing amulets and their target search, and the shot side of a hit. Run on
// a stage whose lists exist but which was never started (no kit needed).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/config.h"
#include "app/play_state.h"
#include "app/scene.h"
#include "kit/kit.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "objects/tasks/unit.h"
#include "player/my_ship.h"
#include "player/my_shot.h"
#include "stage/scene_stage.h"

namespace {

// A unit with a chosen hit radius.
class Target : public Unit {
public:
    // Forwards the flags unchanged, so a table row can make a unit idle, no-hit or no-damage just
    // by what it passes. The 100 is the same for every target because no test here changes or
    // reads it.
    Target(TaskList& list, float x, float y, double radius, uint8_t flags)
        : Unit(list, x, y, 100, flags), radius_(radius) {}
    // Fixed per object, so the hit tests can place a shot exactly on or just past the combined
    // reach.
    double HitRadius() override { return radius_; }

private:
    double radius_;
};

// As the button table below shows, kNormal fires while shot is held, kSlowType while shot or slow
// is held, and kAnti whenever shot is not held. Slow makes no difference to kAnti.
constexpr int kNormal = 0, kSlowType = 1, kAnti = 2;

// Drives the ship by hand, one Update and Move at a time, so a test sees the exact frame in which
// a shot appears. Only the stage's lists and input are filled in; tests that need an enemy, boss
// or tally add it themselves.
class ShotTest : public ::testing::Test {
protected:
    // PlayState and GameConfig are globals, so they are reset here or one test's character and
    // release count would leak into the next. The fixed seed makes any random draw repeat from run
    // to run.
    void SetUp() override {
        PlayState = PlayStateRecord{};
        GameConfig = GameConfigRecord{};
        ASSERT_TRUE(stage.lists.Create());
        SeedRandom(4321);
    }
    // The stage is a member of this fixture and dies with it, so the global pointer is cleared
    // rather than left pointing at it. The lists go last.
    void TearDown() override {
        CurrentStage = nullptr;
        stage.lists.Destroy();
    }

    TaskList& Shots() { return stage.lists[kListShot]; }

    // Character and shot type are stored before the spawn so that they are in place when the ship
    // is constructed. An earlier ship is not removed: callers that make several empty kListShip
    // first. The start position of 210, 400 is what the expected shot positions below are built
    // on.
    MyShip& Make(int character, int shotType = kNormal) {
        PlayState.character = static_cast<uint16_t>(character);
        stage.shotTypeAtStart = static_cast<uint8_t>(shotType);
        MyShip* s = Spawn<MyShip>(stage.lists[kListShip], stage, 210.0f, 400.0f);
        EXPECT_NE(s, nullptr);
        stage.ship = s;
        return *s;
    }

    // One ship frame with these buttons held and the stick centred; the shots
    // it fired (the shot list is emptied first).
    std::vector<MyShot*> Frame(MyShip& s, uint8_t held) {
        // Emptying the list first means that whatever is in it after the update was fired in this
        // frame. It also ends the life of the pointers returned by the previous call, so use them
        // before calling Frame again. The shots themselves are not updated here and keep their
        // launch position and velocity.
        Shots().DestroyAll();
        stage.input.stickX = stage.input.stickY = 127;
        stage.input.buttons = held;
        stage.input.pressed = 0;
        s.Update();
        s.Move();
        std::vector<MyShot*> fired;
        Shots().ForEach([&fired](Task& t) { fired.push_back(static_cast<MyShot*>(&t)); });
        return fired;
    }

    // Relies on the numbering of the kinds: main shots lie below kShotTessalySupport and the
    // support shots start at it. A main kind added above that value would be counted as a support
    // shot.
    static int CountKind(const std::vector<MyShot*>& shots, bool main) {
        int n = 0;
        for (MyShot* s : shots) n += (s->kind < kShotTessalySupport) == main ? 1 : 0;
        return n;
    }

    Scene_Stage stage;
};

// One shot type with one button mask, and whether that pair should fire.
struct TypeCase {
    int shotType;
    uint8_t held;
    bool fires;
};

// Nine combinations of type and buttons are run for all three characters, checking both the
// IsShooting answer and the shots that really come out.
TEST_F(ShotTest, ShotTypesDecideWhichButtonsFire) {
    const TypeCase cases[] = {
        {kNormal, 0, false},         {kNormal, kButtonShot, true},
        {kNormal, kButtonSlow, false}, {kSlowType, kButtonSlow, true},
        {kSlowType, kButtonShot, true}, {kSlowType, 0, false},
        {kAnti, 0, true},            {kAnti, kButtonShot, false},
        {kAnti, kButtonSlow, true},
    };
    for (const TypeCase& c : cases) {
        for (int character = 0; character < 3; ++character) {
            SCOPED_TRACE(::testing::Message() << "type " << c.shotType << " held " << int(c.held)
                                              << " character " << character);
            // A fresh ship per round starts with its frame count, ramp and cooldown at their
            // initial values, which the two frames below depend on.
            stage.lists[kListShip].DestroyAll();
            MyShip& s = Make(character, c.shotType);
            // IsShooting is asked before any Frame call, so the buttons have to be put into the
            // stage's input by hand.
            stage.input.buttons = c.held;
            EXPECT_EQ(IsShooting(s), c.fires);
            // Frames 0 and 1: the main shot, then (count 1) the supports.
            const int mainShots = CountKind(Frame(s, c.held), true);
            // The second call must follow the first, since supports fire when count modulo their
            // period is 1. At count 1 that holds for the period of 5 and for the period of 3, so
            // one frame serves all characters.
            const int supportShots = CountKind(Frame(s, c.held), false);
            EXPECT_EQ(mainShots > 0, c.fires);
            EXPECT_EQ(supportShots, c.fires ? 2 : 0);
        }
    }
}

// Character 2 fires every 8 frames, so the 30 idle frames give volleys at 0, 8, 16 and 24. The
// next is due at 32, which is i = 2 once shot is held. The ramp of 8 has not run out by then, so
// that volley still comes; the one due at i = 10 does not.
TEST_F(ShotTest, AntiStopsSupportsAtOnceAndTheMainShotAfterTheRamp) {
    MyShip& s = Make(2, kAnti);
    for (int i = 0; i < 30; ++i) Frame(s, 0);
    EXPECT_EQ(s.fireRamp, 8);
    int lastMainFrame = -1;
    for (int i = 0; i < 30; ++i) {
        const std::vector<MyShot*> shots = Frame(s, kButtonShot);
        // Supports do not follow the ramp. They look at the buttons directly and stop in the first
        // frame that shot is held.
        EXPECT_EQ(CountKind(shots, false), 0) << "frame " << i;
        if (CountKind(shots, true) > 0) lastMainFrame = i;
    }
    EXPECT_GE(lastMainFrame, 0);
    EXPECT_LE(lastMainFrame, 6);
}

// The cooldown is the number of frames from one main volley to the next while firing, and
// shotsPerVolley counts main shots only.
struct CadenceCase {
    int character;
    int cooldown;
    int shotsPerVolley;
};

// Checks the three phases of firing for each character: steady volleys while held, the tail after
// release, and a single tap.
TEST_F(ShotTest, VolleysFollowTheRampAndEachCharactersCooldown) {
    const CadenceCase cases[] = {{0, 3, 1}, {1, 50, 4}, {2, 8, 5}};
    for (const CadenceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "character " << c.character);
        // Held: the first frame fires, then every cooldown frames.
        stage.lists[kListShip].DestroyAll();
        MyShip& s = Make(c.character);
        std::vector<int> volleys;
        // Makes the last held frame the one that fires the third volley. With a cooldown of 3 that
        // is 7 frames, 0 to 6, with volleys at 0, 3 and 6.
        const int held = 2 * c.cooldown + 1;
        for (int i = 0; i < held; ++i) {
            const int n = CountKind(Frame(s, kButtonShot), true);
            if (n > 0) {
                EXPECT_EQ(n, c.shotsPerVolley);
                volleys.push_back(i);
            }
        }
        EXPECT_EQ(volleys, (std::vector<int>{0, c.cooldown, 2 * c.cooldown}));
        // Released: volleys may still fire for 7 frames, never after.
        std::vector<int> after;
        // The last volley fell on the last held frame, so the next is due at index cooldown - 1.
        // For a cooldown of 3 that gives 2 and 5, with 8 too late. For 8 it gives 7, one frame
        // past the limit, and for 50 it gives 49, so those two characters add nothing.
        for (int i = 0; i < 20; ++i)
            if (CountKind(Frame(s, 0), true) > 0) after.push_back(i);
        for (int f : after) EXPECT_LT(f, 7);
        if (c.cooldown == 3) {
            EXPECT_EQ(after, (std::vector<int>{2, 5}));
        }
        EXPECT_EQ(s.fireRamp, 0);

        // A one-frame tap fires exactly one volley.
        stage.lists[kListShip].DestroyAll();
        // The 80 released frames outlast even the cooldown of 50, so a second volley from any
        // character would be seen. shotsFired goes up by one per volley, not per shot: it is 1
        // even where the volley has 5 shots.
        MyShip& t = Make(c.character);
        int tapped = CountKind(Frame(t, kButtonShot), true) > 0 ? 1 : 0;
        for (int i = 0; i < 80; ++i) tapped += CountKind(Frame(t, 0), true) > 0 ? 1 : 0;
        EXPECT_EQ(tapped, 1);
        EXPECT_EQ(t.shotsFired, 1);
    }
}

// The needle's column k runs from 0 to 4 and moves on by two each volley, wrapping at five: volley
// n gives 2n modulo 5, so volley 3 gives 6 modulo 5 = 1. Column 2 is the middle, straight ahead of
// the ship but for the jitter.
TEST_F(ShotTest, TessalysNeedlesStepAcrossABreathingBandWithJitter) {
    MyShip& s = Make(0);
    const int expectedK[] = {2, 4, 1, 3, 0, 2};
    std::vector<float> jitter;
    // The expected jitter is drawn first and the seed then set again, so the ship draws the same
    // six numbers. This holds as long as a needle takes one draw and nothing else in these frames
    // takes any; a new draw anywhere in the ship's frame breaks the match.
    SeedRandom(99);
    for (int i = 0; i < 6; ++i) jitter.push_back(6.0f * RandomSigned());
    SeedRandom(99);
    int volley = 0;
    while (volley < 6) {
        // Read before the frame because the frame advances it, and the needle is placed with the
        // old value.
        const int32_t count = s.count;
        for (MyShot* shot : Frame(s, kButtonShot)) {
            // Frame also returns the support shots fired at counts such as 1 and 6; they are
            // passed over.
            if (shot->kind != kShotTessaly) continue;
            const int k = expectedK[volley];
            SCOPED_TRACE(::testing::Message() << "volley " << volley + 1);
            EXPECT_EQ(shot->param, k);
            // The column spacing swings between -7 and 17, and when negative the columns swap
            // sides. At count 0 it is 5 but k is 2, so the offset is 0. At count 3 it is 12 *
            // sin(0.75) + 5, about 13.2, and k = 4 puts the needle about 26.4 to the right before
            // jitter.
            const float w = 12.0f * SinF(static_cast<float>(count) * 0.25f) + 5.0f;
            EXPECT_FLOAT_EQ(shot->x, 210.0f + static_cast<float>(k - 2) * w + jitter[volley]);
            EXPECT_EQ(shot->y, 400.0f);
            EXPECT_EQ(shot->vx, 0.0f);
            EXPECT_EQ(shot->vy, -16.0f);
            ++volley;
        }
    }
}

// One character with one support, with or without slow. The period is in frames and is counted on
// the ship's frame count, not from the moment firing began.
struct SupportCase {
    int character;
    uint16_t supportB;
    bool slow;
    int period;
    float spread;  // radians off straight up; 0 for Morrit's parallel pair
};

TEST_F(ShotTest, SupportShotsLeaveInPairsEvenWhileTheMainShotCoolsDown) {
    // For Tessaly slow exchanges the two supports' spreads: A narrows from 0.60 to 0.05 and B
    // widens from 0.05 to 0.60.
    const SupportCase cases[] = {
        {0, 0, false, 5, 0.60f}, {0, 0, true, 5, 0.05f}, {0, 1, false, 5, 0.05f},
        {0, 1, true, 5, 0.60f},  {1, 0, false, 5, 0.15f}, {1, 1, false, 5, 0.05f},
        {2, 0, false, 3, 0.0f},  {2, 1, true, 3, 0.0f},
    };
    for (const SupportCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "character " << c.character << " support "
                                          << c.supportB << (c.slow ? " slow" : ""));
        stage.lists[kListShip].DestroyAll();
        MyShip& s = Make(c.character);
        s.supportB = c.supportB;
        const uint8_t held = kButtonShot | (c.slow ? kButtonSlow : 0);
        for (int i = 0; i < 80; ++i) Frame(s, held);  // counters and positions settle
        for (int i = 0; i < 10; ++i) {
            // Count and support position are taken before the frame, since the shots leave from
            // where the supports stood when the update began. After the 80 settling frames the
            // loop covers counts 80 to 89: a period of 5 fires at 81 and 86, a period of 3 at 82,
            // 85 and 88.
            const int32_t count = s.count;
            const float sx = s.supportX, sy = s.supportY;
            std::vector<MyShot*> pair;
            for (MyShot* shot : Frame(s, held))
                if (shot->kind >= kShotTessalySupport) pair.push_back(shot);
            if (count % c.period != 1) {
                EXPECT_TRUE(pair.empty()) << "count " << count;
                continue;
            }
            // Must be an assertion that ends the test, because the loop below indexes both
            // entries.
            ASSERT_EQ(pair.size(), 2u) << "count " << count;
            // The support kinds have to be numbered in character order for this sum to work.
            EXPECT_EQ(pair[0]->kind, kShotTessalySupport + c.character);
            for (int n = 0; n < 2; ++n) {
                const MyShot& shot = *pair[n];
                const float i = n == 0 ? -1.0f : 1.0f;
                EXPECT_EQ(shot.param, c.supportB);
                EXPECT_NEAR(VectorLength(shot.vx, shot.vy), 24.0f, 1e-4f);
                // For Morrit supportX and supportY are offsets from the ship, with support B
                // mirrored to the other side. For the other two they are already field positions.
                // His pair is set 9 apart from the centre on both axes, the first up and left, the
                // second down and right.
                if (c.character == 2) {
                    const float side = c.supportB ? -1.0f : 1.0f;
                    EXPECT_FLOAT_EQ(shot.x, 210.0f + side * sx + 9.0f * i);
                    EXPECT_FLOAT_EQ(shot.y, 400.0f + sy + 9.0f * i);
                    EXPECT_EQ(shot.vx, 0.0f);
                } else {
                    EXPECT_FLOAT_EQ(shot.x, sx - (c.character == 0 ? 16.0f : 12.0f) * i);
                    EXPECT_FLOAT_EQ(shot.y, sy);
                    // The left shot (i = -1, placed right) leans right and the other left.
                    EXPECT_NEAR(std::atan2(shot.vx, -shot.vy), -i * c.spread, 1e-4f);
                }
            }
        }
    }
}

// From 20 the speed falls to about 4.12 after 15 frames. The growth factor of 1.31607401 triples
// it in four frames to about 12.35, and the fifth, at f = 19, would reach 16.3 and is held at 15.
// The later factor of 1.03 then has no visible effect.
TEST_F(ShotTest, HomingShotsSlowFor15FramesThenSpeedUpToTheCap) {
    MyShip& s = Make(1);
    MyShot* shot = InitShot(Shots(), TakeShotNode(Shots()), kShotPelliwen, 210.0f, 400.0f, 20.0f,
                            0.0f, 1);
    ASSERT_NE(shot, nullptr);
    // A homing shot gets its target, or the point to make for, from the ship that owns it, so a
    // shot made by hand needs its owner before the first Update.
    shot->owner = &s;
    float speed = 20.0f;
    for (int f = 0; f < 40; ++f) {
        shot->Update();
        const float now = VectorLength(shot->vx, shot->vy);
        const float expected =
            f < 15 ? speed * 0.9f : std::min(speed * (f < 25 ? 1.31607401f : 1.03f), 15.0f);
        EXPECT_NEAR(now, expected, 1e-4f) << "frame " << f;
        if (f == 14) {
            EXPECT_NEAR(now, 20.0f * std::pow(0.9f, 15.0f), 1e-3f);
        }
        speed = now;
        shot->Move();
    }
    EXPECT_NEAR(speed, 15.0f, 1e-5f);
}

TEST_F(ShotTest, HomingShotsTurnTowardTheTargetOrAPointAboveTheShip) {
    MyShip& s = Make(1);
    // The enemy is in its list in both rounds. In the first round the shot still has no target,
    // because it does not search by itself: it takes what TargetingPass has left in the ship.
    Target& enemy = *Spawn<Target>(stage.lists[kListEnemy], 300.0f, 100.0f, 10.0, uint8_t{0});
    for (bool withTarget : {false, true}) {
        SCOPED_TRACE(withTarget ? "target" : "no target");
        Shots().DestroyAll();
        MyShot* shot = InitShot(Shots(), TakeShotNode(Shots()), kShotPelliwen, 100.0f, 300.0f,
                                0.0f, 5.0f, 0);
        shot->owner = &s;
        s.homingTarget = nullptr;
        s.homingDistance = 999.0f;
        if (withTarget) TargetingPass(s, stage.lists[kListBoss], stage.lists[kListEnemy]);
        shot->Update();
        EXPECT_EQ(shot->target, withTarget ? &enemy : nullptr);
        // Angles run from straight down, with sine for x and cosine for y, so the first heading of
        // 0 matches the velocity of 0, 5. Without a target the aim is 216 above the ship, at 210,
        // 184. The speed of 4.5 is the first slowing step, 5 * 0.9.
        const float aim = withTarget ? Atan2F(300.0f - 100.0f, 100.0f - 300.0f)
                                     : Atan2F(210.0f - 100.0f, 400.0f - 216.0f - 300.0f);
        const float heading = TurnToward(0.0f, aim, 20.0f * 0.014f);
        EXPECT_FLOAT_EQ(shot->vx, 4.5f * SinF(heading));
        EXPECT_FLOAT_EQ(shot->vy, 4.5f * CosF(heading));
    }
    // Without a target it swings up past that point, too fast to stay near
    // it, and leaves the field rather than holding its node for ever.
    enemy.Destroy(1);
    Shots().DestroyAll();
    MyShot* shot =
        InitShot(Shots(), TakeShotNode(Shots()), kShotPelliwen, 210.0f, 400.0f, -12.0f, 0.0f, 1);
    shot->owner = &s;
    // Starting at the ship and moving sideways, the shot has to turn to get near 210, 184. The
    // loop ends when UpdateAll has dropped it from the list; the limit of 300 frames keeps a shot
    // that circles for good from hanging the test.
    float nearest = 1e9f;
    int frames = 0;
    for (; frames < 300 && !Shots().Empty(); ++frames) {
        nearest = std::min(nearest, Distance(shot->x, shot->y, 210.0f, 184.0f));
        UpdateAll(Shots());
    }
    EXPECT_LT(nearest, 60.0f);
    EXPECT_LT(frames, 300);
}

// Distances are from the ship, which lets a row describe a tie or a near miss directly.
struct TargetCase {
    const char* name;
    float bossDistance;   // 0: no boss
    uint8_t bossFlags;
    float enemyDistance;  // 0: no enemy
    uint8_t enemyFlags;
    int expected;         // 0 none, 1 boss, 2 enemy
};

// A unit replaces the current choice only when it is strictly nearer, and bosses are gone through
// first, so 50 against 50 stays with the boss. A unit at 1000 does not beat the starting distance
// of 999.
TEST_F(ShotTest, TargetingKeepsTheNearestHurtableUnitAndTheEarlierOnATie) {
    const TargetCase cases[] = {
        {"tie keeps the boss", 50.0f, 0, 50.0f, 0, 1},
        {"nearer enemy", 50.0f, 0, 40.0f, 0, 2},
        {"no-hit boss skipped", 30.0f, kUnitNoHit, 40.0f, 0, 2},
        {"no-damage enemy skipped", 50.0f, 0, 40.0f, kUnitNoDamage, 1},
        {"idle boss skipped", 30.0f, kUnitIdle, 0.0f, 0, 0},
        {"flashing boss kept", 30.0f, kUnitFlashing, 40.0f, kUnitScripted | kUnitVariant, 1},
        {"beyond 999", 0.0f, 0, 1000.0f, 0, 0},
    };
    MyShip& s = Make(1);
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        stage.lists[kListBoss].DestroyAll();
        stage.lists[kListEnemy].DestroyAll();
        Unit* boss = nullptr;
        Unit* enemy = nullptr;
        if (c.bossDistance > 0.0f) {
            // The boss goes straight above the ship and the enemy straight to its left, so each
            // distance lies along one axis and equal numbers in the table are a real tie.
            boss = Spawn<Target>(stage.lists[kListBoss], s.x, s.y - c.bossDistance, 0.0,
                                 c.bossFlags);
        }
        if (c.enemyDistance > 0.0f) {
            enemy = Spawn<Target>(stage.lists[kListEnemy], s.x - c.enemyDistance, s.y, 0.0,
                                  c.enemyFlags);
        }
        // The pass compares against what is already stored here. Without this reset the 40 of one
        // row would hide the 50 of a later one.
        s.homingTarget = nullptr;
        s.homingDistance = 999.0f;
        TargetingPass(s, stage.lists[kListBoss], stage.lists[kListEnemy]);
        const Character* expected = c.expected == 1 ? boss : c.expected == 2 ? enemy : nullptr;
        EXPECT_EQ(s.homingTarget, expected);
    }
}

// The distance is along x, from centre to centre.
struct HitCase {
    int32_t kind;
    double unitRadius;
    float distance;
    uint8_t flags;
    bool hits;
};

TEST_F(ShotTest, ShotsHitWithinTheirKindsRadiusUnlessTheUnitIsShotProof) {
    const HitCase cases[] = {
        {kShotTessaly, 10.0, 34.0f, 0, true},   {kShotTessaly, 10.0, 34.5f, 0, false},
        {kShotTessalyBomb, 10.0, 58.0f, 0, true}, {kShotTessalyBomb, 10.0, 58.5f, 0, false},
        {kShotPelliwen, 0.0, 24.0f, 0, true},   {kShotMorrit, 6.0, 30.5f, 0, false},
        {kShotTessalySupport, 2.0, 20.0f, 0, true}, {kShotMorritSupport, 2.0, 20.5f, 0, false},
        {kShotTessaly, 10.0, 0.0f, kUnitNoHit, false}, {kShotTessaly, 10.0, 0.0f, kUnitIdle, false},
        // Damage-proof units are still struck (the shot is spent).
        {kShotTessaly, 10.0, 0.0f, kUnitNoDamage | kUnitFlashing, true},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " at " << c.distance
                                          << " flags " << int(c.flags));
        Shots().DestroyAll();
        stage.lists[kListEnemy].DestroyAll();
        Unit& unit = *Spawn<Target>(stage.lists[kListEnemy], 100.0f, 200.0f, c.unitRadius, c.flags);
        MyShot& shot = *InitShot(Shots(), TakeShotNode(Shots()), c.kind, 100.0f + c.distance,
                                 200.0f, 0.0f, -10.0f, 0);
        EXPECT_EQ(ShotHits(shot, unit), c.hits);
    }
}

// The expected damage is a whole number; the fraction noted beside a row is the value before it
// was cut off.
struct DamageCase {
    int32_t kind;
    int32_t releases;
    int32_t age;
    int32_t damage;
};

// Damage is not held at zero: a needle loses 0.2 per frame, so at age 200 it is 24 - 40 = -16.
// Cutting goes toward zero, which is why -3.25 becomes -3 and not -4.
TEST_F(ShotTest, DamageRisesWithReleasesFallsWithAgeAndMayGoNegative) {
    const DamageCase cases[] = {
        {kShotTessaly, 0, 0, 24},   {kShotTessaly, 3, 1, 25},     // 26.01 - 0.2
        {kShotTessaly, 0, 200, -16}, {kShotTessalyBomb, 0, 101, 17},  // 24 - 6.06
        {kShotPelliwen, 1, 10, 58},  // 58.48
        {kShotMorrit, 0, 49, 0},     // -0.25 truncates toward zero
        {kShotMorrit, 0, 61, -3},    // -3.25
        {kShotTessalySupport, 2, 21, 16},  // 16.85
        {kShotPelliwenSupport, 0, 5, 29},  // 29.5
        {kShotMorritSupport, 10, 1, 19},   // 19.15
        {2, 5, 0, 0},                      // no such kind
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " R " << c.releases << " age "
                                          << c.age);
        Shots().DestroyAll();
        // ShotDamage is given just the shot, so the release count reaches it through this global.
        PlayState.releaseCount = c.releases;
        MyShot& shot = *InitShot(Shots(), TakeShotNode(Shots()), c.kind, 0.0f, 0.0f, 0.0f, 0.0f, 0);
        shot.count = c.age;
        EXPECT_EQ(ShotDamage(shot), c.damage);
    }
}

// The number of random draws one hit effect of this kind and param must use up.
struct DrawCountCase {
    int32_t kind;
    int32_t param;
    int draws;
};

TEST_F(ShotTest, HitEffectsDrawTheirRandomNumbersForEveryKind) {
    // Replays depend on the number of draws; with no running stage the
    // particles themselves draw nothing.
    const DrawCountCase cases[] = {
        {kShotTessaly, 3, 2},         {kShotTessalyBomb, 0, 2},   {kShotPelliwen, 1, 1},
        {kShotMorrit, 12, 1},         {kShotTessalySupport, 0, 3}, {kShotPelliwenSupport, 1, 0},
        {kShotMorritSupport, 0, 1},
    };
    for (const DrawCountCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " param " << c.param);
        Shots().DestroyAll();
        MyShot& shot = *InitShot(Shots(), TakeShotNode(Shots()), c.kind, 0.0f, 0.0f, 0.0f, 0.0f,
                                 c.param);
        // Takes the stated number of draws, notes the one that follows, then starts again from the
        // same seed and lets the effect do the drawing. The next number agrees only if the effect
        // drew neither more nor fewer.
        SeedRandom(5);
        for (int i = 0; i < c.draws; ++i) Random(1000);
        const int next = Random(1000000);
        SeedRandom(5);
        ShotHitEffect(10.0f, 10.0f, 8.0f, shot);
        EXPECT_EQ(Random(1000000), next);
    }
}

TEST_F(ShotTest, AShortPoolSkipsShotsWithoutDrawingForThem) {
    // Pelliwen with three free nodes: two amulets, the rest of the volley skipped.
    MyShip& p = Make(1);
    while (Shots().FreeCount() > 3) InitShot(Shots(), TakeShotNode(Shots()), 0, 0, 0, 0, 0, 0);
    // Two shots from three free nodes: the last free node is held back. The same rule leaves
    // Tessaly with nothing when one is free.
    const int before = Shots().LiveCount();
    stage.input.buttons = kButtonShot;
    p.Update();
    EXPECT_EQ(Shots().LiveCount() - before, 2);
    // A volley cut short still counts as fired and starts the full cooldown.
    EXPECT_EQ(p.shotsFired, 1);
    EXPECT_EQ(p.fireCooldown, 50);

    // Tessaly with one free node: no needle and no jitter drawn.
    stage.lists[kListShip].DestroyAll();
    // The shot button is still held in the stage's input from the part above, so this ship fires
    // in its first update.
    MyShip& t = Make(0);
    InitShot(Shots(), TakeShotNode(Shots()), 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(Shots().FreeCount(), 1);
    SeedRandom(8);
    const int next = Random(1000000);
    SeedRandom(8);
    t.Update();
    EXPECT_EQ(t.shotsFired, 1);
    EXPECT_EQ(Random(1000000), next);
}

// The frame still runs the ship's other counters: the lockout goes from 5 to 6 while the ramp
// stays at 0 although shot is held. The tally is a local object, so the stage's pointer to it is
// cleared before the test returns.
TEST_F(ShotTest, NothingFiresDuringTheTallyButTheSwitchLockoutRuns) {
    MyShip& s = Make(0);
    StageClearTally tally{};
    stage.tally = &tally;
    s.switchLockout = 5;
    EXPECT_TRUE(Frame(s, kButtonShot).empty());
    EXPECT_EQ(s.switchLockout, 6);
    EXPECT_EQ(s.fireRamp, 0);
    stage.tally = nullptr;
}

}  // namespace
