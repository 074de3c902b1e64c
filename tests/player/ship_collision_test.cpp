// The ship against real enemy bullets: absorbing, grazing and being hit, the
// stage's bullet pass, the counter-bomb window with its rescues, the bomb or
// release press, and the ring test.
#include <gtest/gtest.h>

#include <cmath>

#include "player/ship_invulnerable.h"
#include "objects/tasks/game_math.h"
#include "player/ship_fixture.h"

namespace shiptest {
namespace {

using CollisionTest = ShipStageTest;

// One bullet against one ship. The expected value is what TestBullet returns: 0 for nothing, 1 for
// a hit, 2 for absorbed.
struct ColourCase {
    const char* name;
    uint16_t graphic;
    bool alsoColourB;  // a bullet carrying both colour flags
    uint16_t supportB;
    int32_t state;
    float dx;  // from the ship's centre
    int expected;
};

// The circle has a radius of 35, measured to the bullet's centre: 34.9 is absorbed, 35.1 is not.
// Protected stops hits but not absorbing, while Respawning and Bombing stop both. A bullet with
// both colour flags is treated as colour A, so support B does not absorb it and it hits.
TEST_F(CollisionTest, TheSelectedColourIsAbsorbedInsideTheCircleAndNeverHits) {
    const ColourCase cases[] = {
        {"A absorbed by support A", kColourA, false, 0, kShipNormal, 34.9f, 2},
        {"A just outside the circle", kColourA, false, 0, kShipNormal, 35.1f, 0},
        {"A absorbed while Protected", kColourA, false, 0, kShipProtected, 0.0f, 2},
        {"A on the centre while Respawning", kColourA, false, 0, kShipRespawning, 0.0f, 0},
        {"A on the centre while Bombing", kColourA, false, 0, kShipBombing, 0.0f, 0},
        {"A with support B is an ordinary bullet", kColourA, false, 1, kShipNormal, 0.0f, 1},
        {"B absorbed by support B", kColourB, false, 1, kShipNormal, 20.0f, 2},
        {"B with support A hits", kColourB, false, 0, kShipNormal, 0.0f, 1},
        {"both colours with support A", kColourA, true, 0, kShipNormal, 0.0f, 2},
        {"both colours with support B", kColourA, true, 1, kShipNormal, 0.0f, 1},
        {"neither colour hits", kPlain, false, 0, kShipNormal, 0.0f, 1},
        {"no-hit bullet", kHarmless, false, 0, kShipNormal, 0.0f, 0},
        {"plain bullet while Protected", kPlain, false, 0, kShipProtected, 0.0f, 0},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are emptied so that each row has one ship and one bullet, with no graze mark
        // left from the row before.
        List(kListShip).DestroyAll();
        List(kListBullet).DestroyAll();
        MyShip& ship = Ship(0);
        ship.supportB = c.supportB;
        ship.state = c.state;
        EShot& b = Bullet(c.graphic, c.dx, 0.0f, 1.0f);
        if (c.alsoColourB) b.colourB = 1;
        EXPECT_EQ(ship.TestBullet(&b), c.expected);
        // Absorbing is settled before grazing, and a ship that is not Normal does not graze, so in
        // these rows the mark must stay clear.
        if (c.expected == 2 || c.state != kShipNormal) {
            EXPECT_EQ(b.grazed, 0);
        }
    }
    List(kListShip).DestroyAll();
    MyShip& ship = Ship(0);
    // No bullet at all gives 0, as does one whose holdFrames has not run out, even at the ship's
    // centre.
    EXPECT_EQ(ship.TestBullet(nullptr), 0);
    EShot& held = Bullet(kPlain, 0.0f, 0.0f);
    held.holdFrames = 1;
    EXPECT_EQ(ship.TestBullet(&held), 0);
}

// Each distance lies just inside or just outside a limit, so the pairs of rows bracket the radii.
struct RadiusCase {
    int character;
    bool field;
    float dx;  // to a bullet of radius 1.6 moving at speed 1
    int expected;
    bool grazed;
};

// The hit reach is the ship's radius plus the bullet's 1.6. For Tessaly that is 3 + 1.6 = 4.6, so
// 4.5 hits and 4.7 grazes. An open field shrinks it to between 1.0 and 1.2. The outer graze limit
// is near 24.6 for Tessaly, 26.7 for Pelliwen and 14.8 for Morrit.
TEST_F(CollisionTest, HitRadiusAndGrazeMarginByCharacterAndField) {
    const RadiusCase cases[] = {
        {0, false, 4.5f, 1, false},   {0, false, 4.7f, 0, true},    {0, true, 1.0f, 1, false},
        {0, true, 1.2f, 0, true},     {0, false, 24.5f, 0, true},   {0, false, 24.7f, 0, false},
        {1, false, 4.1f, 1, false},   {1, false, 4.3f, 0, true},    {1, true, 0.7f, 1, false},
        {1, true, 0.9f, 0, true},     {1, false, 26.6f, 0, true},   {1, false, 26.8f, 0, false},
        {2, false, 4.7f, 1, false},   {2, false, 4.9f, 0, true},    {2, true, 1.2f, 1, false},
        {2, true, 1.4f, 0, true},     {2, false, 14.7f, 0, true},   {2, false, 14.9f, 0, false},
    };
    for (const RadiusCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "character " << c.character << (c.field ? " field" : "")
                                          << " at " << c.dx);
        List(kListShip).DestroyAll();
        List(kListBullet).DestroyAll();
        // Any gauge above zero counts as an open field, and it has to be set before the bullet is
        // tested.
        stage.fieldGauge = c.field ? 1000 : 0;
        MyShip& ship = Ship(c.character);
        EShot& b = Bullet(kPlain, c.dx, 0.0f, 1.0f);
        EXPECT_EQ(ship.TestBullet(&b), c.expected);
        // A hit leaves the mark clear: one test of a bullet gives either a hit or a graze, not
        // both.
        EXPECT_EQ(b.grazed, c.grazed ? 1 : 0);
    }
}

// One graze is worth 2000, added straight to the low part: 99999000 + 2000 = 100001000. Code that
// reads the score right after a graze must allow for a low part above 99999999.
TEST_F(CollisionTest, AGrazeCountsOncePerMovingBulletAndGoesStraightOntoTheLowScore) {
    MyShip& ship = Ship(0);
    PlayState.scoreLow = 99999000;
    PlayState.stageScoreLow = 5;
    // In graze range at a distance of 10, but its speed is 0, so it earns nothing.
    EShot& still = Bullet(kPlain, 10.0f, 0.0f, 0.0f);
    EXPECT_EQ(ship.TestBullet(&still), 0);
    EXPECT_EQ(still.grazed, 0);

    // About 11.7 away, between the hit reach and the graze limit. The second call finds the mark
    // set by the first and adds nothing.
    EShot& moving = Bullet(kPlain, 10.0f, 6.0f, 2.0f);
    EXPECT_EQ(ship.TestBullet(&moving), 0);
    EXPECT_EQ(ship.TestBullet(&moving), 0);
    EXPECT_EQ(moving.grazed, 1);
    // Past 99999999 without a carry; the stage score does not count grazes.
    EXPECT_EQ(PlayState.scoreLow, 100001000);
    EXPECT_EQ(PlayState.scoreHigh, 0);
    EXPECT_EQ(PlayState.stageScoreLow, 5);
    EXPECT_EQ(PlayState.graze, 1);
    EXPECT_EQ(PlayState.grazeAll, 1);
    // Two sparks at the midpoint of ship and bullet.
    ASSERT_EQ(ParticleTypes(), (std::vector<int32_t>{32, 33}));
    for (int32_t type : {32, 33}) {
        EXPECT_FLOAT_EQ(LastParticle(type)->x, ship.x + 5.0f);
        EXPECT_FLOAT_EQ(LastParticle(type)->y, ship.y + 3.0f);
    }
}

// Bullets are tested in the order they were added, and the test depends on it: the absorbed one is
// credited before the hit ends the pass.
TEST_F(CollisionTest, ThePassCreditsAbsorbedBulletsAndStopsAtAHit) {
    MyShip& ship = Ship(0);
    EShot& absorbed = Bullet(kColourA, 20.0f, 0.0f, 0.5f, 0.0f, 6);
    // Read before the pass, which destroys the bullet.
    const uint16_t value = absorbed.AbsorbValue();
    ASSERT_GT(value, 0);
    EShot& persisting = Bullet(kPlain, 0.0f, 0.0f);
    persisting.noHit |= kAttackPersists;
    EShot& after = Bullet(kPlain, 0.0f, 1.0f);

    ShipVersusBullets(ship, List(kListBullet), List(kListBeam));
    EXPECT_EQ(absorbed.alive, 0);
    EXPECT_EQ(PlayState.gauge, value);
    // The value is rounded up to tens and each ten pays 100: a value of 10 gives 100, one of 11
    // gives 200.
    EXPECT_EQ(PlayState.scoreLow, (value + 9) / 10 * 100);
    EXPECT_EQ(PlayState.itemValue, 1);
    EXPECT_EQ(PlayState.itemValueAll, 1);
    EXPECT_EQ(ship.state, kShipHit);
    EXPECT_EQ(persisting.alive, 1);  // bit 2 of noHit: it survives the hit
    EXPECT_EQ(after.alive, 1);       // never reached
    // The order shows the sequence of events: the absorb mark and the circle flash first, then the
    // effect of the hit.
    ASSERT_EQ(ParticleTypes(), (std::vector<int32_t>{34, 38, 20}));
    // The circle flash sits on the circle where the bullet went in and follows the ship.
    const Particle& flash = *LastParticle(38);
    // The angle to a bullet on the right is half of pi. The flash carries it in thousandths in a
    // whole number, so 1570.8 is cut to 1570. It is drawn at 35 from the centre although the
    // bullet was 20 away, because only the direction is taken from the bullet.
    const float theta = WrapAngle(AngleTo(ship.x, ship.y, ship.x + 20.0f, ship.y));
    EXPECT_EQ(flash.param, static_cast<int32_t>(theta * 1000.0f));
    EXPECT_EQ(flash.param, 1570);
    EXPECT_EQ(flash.owner, &ship);
    EXPECT_NEAR(flash.x, ship.x + 35.0f, 1e-3f);
    EXPECT_NEAR(flash.y, ship.y, 1e-3f);

    // A plain hit takes its bullet with it; colour B marks use 35 and 39.
    List(kListParticle).DestroyAll();
    // The ship was left in its hit state, in which the next bullet could not hit it again. The two
    // bullets that survived are removed because they come earlier in the list and would strike
    // first.
    ship.state = kShipNormal;
    ship.supportB = 1;
    persisting.Destroy(1);
    after.Destroy(1);
    EShot& absorbedB = Bullet(kColourB, 0.0f, -10.0f);
    EShot& hitting = Bullet(kPlain, 1.0f, 0.0f);
    ShipVersusBullets(ship, List(kListBullet), List(kListBeam));
    EXPECT_EQ(absorbedB.alive, 0);
    EXPECT_EQ(hitting.alive, 0);
    EXPECT_EQ(ParticleTypes(), (std::vector<int32_t>{35, 39, 20}));
}

// The bullet list is empty here, so the pass reaches the beam list. A hit in the first list would
// have ended it sooner.
TEST_F(CollisionTest, TheSecondBulletListIsTestedAfterTheFirst) {
    MyShip& ship = Ship(1);
    Attack* segment = Spawn<Attack>(List(kListBeam), ship.x + 2.0f, ship.y, 0.0f, 0.0f);
    ASSERT_NE(segment, nullptr);
    ShipVersusBullets(ship, List(kListBullet), List(kListBeam));
    EXPECT_EQ(ship.state, kShipHit);
    EXPECT_EQ(segment->alive, 0);
}

// What the ship has in hand when it is hit, and what must be left once the window has closed one
// way or another.
struct WindowCase {
    const char* name;
    int32_t gauge;
    uint16_t bombs;
    uint32_t field;
    bool pressBomb;  // in the last frame
    int frames;      // after the hit frame; the ship is still Hit one frame earlier
    int32_t state;
    int32_t gaugeAfter;
    uint16_t bombsAfter;
    uint32_t fieldAfter;
};

// The window's outcomes are tried in order: a bomb press, then an open field taking the hit, then
// a full gauge. Full strength would be 50000 * 1.2 = 60000, so half is 30000, and one frame's
// drain of 100 leaves 29900.
TEST_F(CollisionTest, TheCounterBombWindowAndItsRescues) {
    const WindowCase cases[] = {
        // The first update that sees stateTimer 3 releases at half strength;
        // the field has drained once in the same frame.
        {"full gauge releases itself", 50000, 0, 0, false, 4, kShipProtected, 0, 0, 29900},
        {"one short of full is lost", 49999, 0, 0, false, 10, kShipDying, 49999, 0, 0},
        {"counter-bomb in the window", 0, 2, 0, true, 2, kShipSupportBombing, 0, 1, 0},
        {"counter-bomb needs a bomb", 0, 0, 0, true, 10, kShipDying, 0, 0, 0},
        {"field rescue spends a bomb", 0, 1, 20000, false, 4, kShipSupportBombing, 0, 0, 0},
        {"field rescue without bombs", 0, 0, 20000, false, 4, kShipNormal, 0, 0, 0},
        // The rescue leaves the ship Normal with its timer; the full gauge
        // then releases as well.
        {"field rescue then full gauge", 50000, 0, 20000, false, 4, kShipProtected, 0, 0, 29900},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        List(kListShip).DestroyAll();
        List(kListBomb).DestroyAll();
        List(kListBullet).DestroyAll();
        // Gauge, bombs and score live in this global, so each row starts from a clean record. The
        // row's own values must be set after this line.
        PlayState = PlayStateRecord{};
        PlayState.gauge = c.gauge;
        PlayState.bombs = c.bombs;
        stage.fieldGauge = c.field;
        stage.fieldAfter = 0;
        stage.fieldElapsed = c.field > 0 ? 100 : 0;
        MyShip& ship = Ship(0);
        // Set by hand so that the check at the end can see the hit clear it.
        ship.captureEligible = 1;
        Bullet(kPlain, 0.0f, 0.0f);
        Frame();
        ASSERT_EQ(ship.state, kShipHit);
        // Stops one frame short, so the check that follows proves the ship was still Hit just
        // before the frame that decides.
        for (int f = 1; f < c.frames; ++f) Frame();
        EXPECT_EQ(ship.state, kShipHit);
        // The button is given both as held and as newly pressed, since a press is what the ship
        // acts on.
        Frame(c.pressBomb ? kButtonBomb : 0, c.pressBomb ? kButtonBomb : 0);
        EXPECT_EQ(ship.state, c.state);
        EXPECT_EQ(PlayState.gauge, c.gaugeAfter);
        EXPECT_EQ(PlayState.bombs, c.bombsAfter);
        EXPECT_EQ(stage.fieldGauge, c.fieldAfter);
        EXPECT_EQ(PlayState.scoreLow, 0);  // a rescue pays nothing
        if (c.state != kShipSupportBombing) {
            EXPECT_EQ(ship.captureEligible, 0);
        }
    }
}

// The two clearances differ in length and owner: a miss leaves one with param 120 tied to the
// ship, the field rescue one with param 1 and no owner.
TEST_F(CollisionTest, AMissLeavesAClearanceOwnedByTheShipAndTheRescueAOneFrameOne) {
    MyShip& ship = Ship(2);
    ship.HitShip();
    EXPECT_EQ(ParticleTypes(), (std::vector<int32_t>{20}));
    ship.Miss();
    ASSERT_EQ(Bombs().size(), 1u);
    EXPECT_EQ(Bombs()[0]->kind, kBombClear);
    EXPECT_EQ(Bombs()[0]->param, 120);
    EXPECT_EQ(Bombs()[0]->owner, &ship);
    EXPECT_EQ(PlayState.misses, 1);
    EXPECT_EQ(PlayState.bombsAtMisses, 3);

    // The same ship is used again, so its state is put back by hand. With no bombs in stock the
    // rescue costs nothing and ends in Normal rather than in a support bomb.
    List(kListBomb).DestroyAll();
    ship.state = kShipNormal;
    PlayState.bombs = 0;
    stage.fieldGauge = 5000;
    stage.fieldElapsed = 10;
    Bullet(kPlain, 0.0f, 0.0f);
    for (int f = 0; f < 4; ++f) Frame();  // the hit and three frames of the window
    EXPECT_EQ(ship.state, kShipHit);
    // The ship alone is updated, not the whole stage. The new clearance ends in its first update,
    // so a full frame would have used it up before it could be looked at.
    ship.Update();  // sees stateTimer 3: the field takes the hit
    EXPECT_EQ(ship.state, kShipNormal);
    EXPECT_EQ(stage.fieldGauge, 0u);
    ASSERT_EQ(Bombs().size(), 1u);
    EXPECT_EQ(Bombs()[0]->kind, kBombClear);
    EXPECT_EQ(Bombs()[0]->param, 1);
    EXPECT_EQ(Bombs()[0]->owner, nullptr);
    EXPECT_FALSE(UpdateBomb(*Bombs()[0]));  // over in its first update
}

// The ship is updated before the bullets are tested. By the time the bullet is looked at the ship
// is already Bombing, and the hit does not count.
TEST_F(CollisionTest, ABombPressedAsTheBulletArrivesIsAnOrdinaryBomb) {
    MyShip& ship = Ship(0);
    PlayState.bombs = 3;
    Bullet(kPlain, 0.0f, 0.0f);
    Frame(kButtonBomb, kButtonBomb);
    EXPECT_EQ(ship.state, kShipBombing);
    EXPECT_EQ(PlayState.bombs, 2);
}

// The gauge is out of 50000, so 35000 is 70% and 25000 is 50%.
struct PressCase {
    const char* name;
    int character;
    int32_t state;
    int32_t gauge;
    uint16_t bombs;
    int32_t stateAfter;
    uint16_t bombsAfter;
    uint32_t fieldAfter;  // after this frame's drain
};

// The field gets 1.2 times the gauge, less the 100 drained in the same frame: 35000 gives 42000 -
// 100 = 41900 and 25000 gives 29900. One point below the character's threshold the press falls
// through to a bomb, or to nothing if there are none.
TEST_F(CollisionTest, TheBombButtonReleasesAChargedGaugeInsteadOfSpendingABomb) {
    const PressCase cases[] = {
        {"Tessaly at 70%", 0, kShipNormal, 35000, 2, kShipProtected, 2, 41900},
        {"Tessaly at 69%", 0, kShipNormal, 34999, 2, kShipBombing, 1, 0},
        {"Tessaly at 69% without bombs", 0, kShipNormal, 34999, 0, kShipNormal, 0, 0},
        {"Pelliwen full while respawning", 1, kShipRespawning, 50000, 1, kShipProtected, 1, 59900},
        {"Morrit at 50%", 2, kShipBombRecovery, 25000, 1, kShipProtected, 1, 29900},
        {"Morrit at 49%", 2, kShipNormal, 24999, 1, kShipBombing, 0, 0},
        {"no release while Protected", 0, kShipProtected, 50000, 1, kShipProtected, 1, 0},
        {"no bomb while Bombing", 1, kShipBombing, 0, 2, kShipBombing, 2, 0},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        List(kListShip).DestroyAll();
        List(kListBomb).DestroyAll();
        PlayState = PlayStateRecord{};
        PlayState.gauge = c.gauge;
        PlayState.bombs = c.bombs;
        stage.fieldGauge = 0;
        MyShip& ship = Ship(c.character);
        ship.state = c.state;
        // Support B is selected in every row so that the burst's param can be told from a default
        // of 0.
        ship.supportB = 1;
        Frame(kButtonBomb, kButtonBomb);
        EXPECT_EQ(ship.state, c.stateAfter);
        EXPECT_EQ(PlayState.bombs, c.bombsAfter);
        EXPECT_EQ(stage.fieldGauge, c.fieldAfter);
        // A field left after the frame is taken as the sign of a release, because the gauge was
        // set to 0 above and a bomb does not open one.
        const bool released = c.fieldAfter > 0;
        EXPECT_EQ(PlayState.releaseCount, released ? 1 : 0);
        if (released) {
            EXPECT_EQ(PlayState.gauge, 0);
            EXPECT_EQ(ship.stateTimer, 1);
            ASSERT_FALSE(Bombs().empty());
            EXPECT_EQ(Bombs()[0]->kind, kBombReleaseBurst);
            EXPECT_EQ(Bombs()[0]->param, 1);  // the support B side
        }
    }
}

// Five frames run past the point where a full gauge would release by itself, and the bomb button
// is down throughout. The ship stays Hit and nothing is spent.
TEST_F(CollisionTest, DuringADialogueTheHitWindowTakesNoAction) {
    MyShip& ship = Ship(0);
    PlayState.gauge = 50000;
    PlayState.bombs = 2;
    stage.dialogue.active = 1;
    ship.HitShip();
    for (int f = 0; f < 5; ++f) Frame(kButtonBomb, kButtonBomb);
    EXPECT_EQ(ship.state, kShipHit);
    EXPECT_EQ(PlayState.bombs, 2);
    EXPECT_EQ(PlayState.gauge, 50000);
}

// Colour 0 is red, 1 blue and 2 purple, as the case names show.
struct RingCase {
    const char* name;
    int32_t growth;
    int32_t colour;
    uint16_t supportB;
    int32_t state;
    float dx;  // ring of radius 40: hurts while dx < 3 + 30
    bool hurts;
};

// A ring starts to hurt at a growth of 40; at 39 it does nothing even on the ship's centre. Red
// spares support A and blue spares support B, while purple matches neither. With the ship's radius
// of 3 the limit is 33, so 32.9 hurts and 33.1 does not.
TEST_F(CollisionTest, RingsHurtOnceGrownUnlessTheyMatchTheSupport) {
    const RingCase cases[] = {
        {"grown purple ring", 40, 2, 0, kShipNormal, 32.9f, true},
        {"just out of reach", 40, 2, 0, kShipNormal, 33.1f, false},
        {"still growing", 39, 2, 1, kShipNormal, 0.0f, false},
        {"red spares support A", 60, 0, 0, kShipNormal, 0.0f, false},
        {"red hurts support B", 60, 0, 1, kShipNormal, 0.0f, true},
        {"blue spares support B", 60, 1, 1, kShipNormal, 0.0f, false},
        {"blue hurts support A", 60, 1, 0, kShipNormal, 0.0f, true},
        {"not while Protected", 60, 2, 0, kShipProtected, 0.0f, false},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.name);
        List(kListShip).DestroyAll();
        MyShip& ship = Ship(0);
        ship.supportB = c.supportB;
        ship.state = c.state;
        EXPECT_EQ(ship.TestBarrier(ship.x + c.dx, ship.y, 40.0f, c.growth, c.colour), c.hurts);
    }
}

}  // namespace
}  // namespace shiptest

namespace shiptest {
namespace {

// The headless runner's invulnerable fixture: a plain bullet flies through
// the ship (grazing it on the way out), while the circle still absorbs.
TEST_F(CollisionTest, TheInvulnerableFixtureLetsBulletsPassThrough) {
    // This switch is global and outlives the ship, so it must be turned off again before the test
    // ends, or later tests could not be hit.
    SetShipInvulnerable(true);
    MyShip& ship = Ship(0);
    EShot& plain = Bullet(kPlain, 0.0f, -3.0f, 1.0f, 0.0f);  // straight down through the ship
    EShot& absorbed = Bullet(kColourA, 10.0f, 0.0f);
    Frame();
    EXPECT_EQ(ship.state, kShipNormal);
    EXPECT_EQ(PlayState.itemValue, 1) << "the colour-A bullet is absorbed as usual";
    (void)absorbed;
    // With the frame above, the bullet moves 31 at speed 1, from 3 above the ship to 28 below,
    // past the 20 asked for at the end. On the way out it crosses the graze zone beyond the hit
    // radius.
    for (int f = 0; f < 30; ++f) Frame();
    SetShipInvulnerable(false);
    EXPECT_EQ(ship.state, kShipNormal);
    EXPECT_EQ(PlayState.misses, 0);
    EXPECT_EQ(plain.alive, 1);
    EXPECT_GT(plain.y, ship.y + 20.0f) << "it went on through";
    EXPECT_EQ(plain.grazed, 1) << "and grazed the ship leaving it";
}

}  // namespace
}  // namespace shiptest
