// The laser carriers and the fixed turrets, frame by frame on a sample of
// difficulties: the beams they make (where, which way, of which colour and
// timing), their rings, and the bullets of the turrets that fire bullets.
// The ship stands still at (210, 480); only the enemy list is run, so the
// beam generators stay as they were made.
#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>

#include "app/play_state.h"
#include "effects/barrier.h"
#include "objects/enemies/dummy1.h"
#include "objects/enemies/dummy2.h"
#include "objects/enemies/dummy3.h"
#include "objects/enemies/dummy4.h"
#include "objects/enemies/dummy5.h"
#include "objects/enemies/enemy_script.h"
#include "objects/enemies/laser_carriers.h"
#include "objects/beams/plaser_generator.h"
#include "enemy_fixture.h"

namespace enemytest {
namespace {

using TurretTest = CatalogueTest;

// Collects the beams in the order of the list and brings a carrier to its stop. The beam tests
// rely on that order when they match the i-th generator with the i-th expected angle.
class TurretBeams : public TurretTest {
protected:
    std::vector<PLaserGenerator*> Generators() {
        std::vector<PLaserGenerator*> out;
        // The cast is unchecked, unlike the dynamic_cast in the enemy tests, so this holds as long
        // as the generator list contains nothing but PLaserGenerator objects.
        List(kListBeamGenerator).ForEach([&](Task& t) { out.push_back(static_cast<PLaserGenerator*>(&t)); });
        return out;
    }
    // Runs until the carrier has stopped (state 1); the updates it took.
    int Arrive(Dummy2_2& c) {
        int n = 0;
        // The cap of 300 updates ends the loop for a carrier that does not stop. The caller's
        // check for state 1 then fails instead of the test hanging.
        while (c.state == 0 && n < 300) {
            Updates(1);
            ++n;
        }
        return n;
    }
};

TEST_F(TurretTest, ScriptIdsBuildTheirClassesWithTheTurretConstants) {
    const std::pair<uint16_t, const std::type_info*> ids[] = {
        {2012, &typeid(Dummy2_2)}, {2015, &typeid(Dummy2_5)}, {9001, &typeid(Dummy1)}, {9002, &typeid(Dummy2)},
        {9003, &typeid(Dummy3)},   {9004, &typeid(Dummy4)},   {9005, &typeid(Dummy5)},
    };
    for (const auto& [id, type] : ids) {
        Enemy* e = Make(id, 100, 200, 0, 1);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(typeid(*e), *type) << id;
        const bool carrier = id == 2012 || id == 2015;
        // The flag passed in is 1 for the whole table, so this tells the classes that keep it as
        // their variant from the four turrets, 9001 to 9004, that drop it.
        EXPECT_EQ(e->Variant(), carrier || id == 9005) << id;
        EXPECT_EQ(e->HitRadius(), 25.0) << id;
        EXPECT_EQ(e->ScoreValue(), carrier ? 2000 : 5000) << id;
        EXPECT_EQ(e->DropPattern(), carrier ? 1 : 3) << id;
        EXPECT_EQ(e->DeathEffect(), 1) << id;
    }
}

TEST_F(TurretBeams, Dummy2_2ArrivesAndFiresItsVolleyInTheThirdFrameOfItsStop) {
    struct Case {
        int difficulty;
        uint8_t flag;
        int beams;
        double spacing;
        int32_t duration;
        float speed;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 40, 7.0f}, {2, 1, 1, 0, 44, 8.5f}, {3, 0, 3, 0.8, 48, 9.0f}, {5, 1, 5, 0.45, 55, 9.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        auto* d = static_cast<Dummy2_2*>(Make(2012, 100, 200, 0, c.flag, c.difficulty));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->hp, 2200 + 200 * c.difficulty);
        EXPECT_EQ(d->y, -60.0f);
        // It brakes over its last 60 pixels, 3 to 0 at 0.075 a frame.
        Arrive(*d);
        ASSERT_EQ(d->state, 1);
        // Braking from 3 at 0.075 a frame takes 40 frames and about 60 pixels, but it goes in
        // whole frames, so the carrier stops near its line and not exactly on it.
        EXPECT_NEAR(d->y, 200.0f, 2.0f);
        Updates(2);
        EXPECT_TRUE(Generators().empty());
        // Taken one update before the volley. Carrier and ship both stand still, so the aim is the
        // same when the beams are made.
        const float aim = AimFrom(*d);
        Updates(1);
        const std::vector<PLaserGenerator*> g = Generators();
        ASSERT_EQ(static_cast<int>(g.size()), c.beams);
        for (int i = 0; i < c.beams; ++i) {
            SCOPED_TRACE(i);
            const float angle = aim + FanOffset(i, c.beams, c.spacing);
            EXPECT_FLOAT_EQ(g[i]->angle, angle);
            // A beam starts 45 pixels from the carrier's centre along its own heading, so the
            // beams of a fan start at different points. Angle 0 points straight down: sine goes to
            // x and cosine to y, which gives (x, y + 45).
            EXPECT_FLOAT_EQ(g[i]->x, d->x + 45.0f * SinF(angle));
            EXPECT_FLOAT_EQ(g[i]->y, d->y + 45.0f * CosF(angle));
            EXPECT_EQ(g[i]->duration, c.duration);
            EXPECT_EQ(g[i]->speed, c.speed);
            EXPECT_EQ(g[i]->warmUp, 1) << "a whip that hits from its first frame";
            EXPECT_EQ(g[i]->segmentMode, kBeamWhip);
            EXPECT_EQ(g[i]->beamType, c.flag);
            EXPECT_EQ(g[i]->followMode, kBeamFixed);
        }
        // 210 more frames of standing, then off to the right and up.
        Updates(208);
        // 2 + 1 + 208 makes 211 updates in state 1. The 212th turns the carrier to go and sets its
        // sideways speed, and the climb begins one update later.
        EXPECT_EQ(d->state, 1);
        EXPECT_EQ(static_cast<int>(Generators().size()), c.beams) << "one volley";
        Updates(1);
        EXPECT_EQ(d->state, 2);
        EXPECT_EQ(d->vx, 1.5f);
        Updates(1);
        EXPECT_FLOAT_EQ(d->vy, -0.1f);
        // Its ring: made once it was inside the field, then kept.
        ASSERT_NE(d->ring.ring, nullptr);
        // The ring's colour runs opposite to the beam type: flag 1 gives beams of type 1 but a
        // ring of colour 0.
        EXPECT_EQ(d->ring.ring->colour, c.flag ? 0 : 1);
        EXPECT_EQ(d->ring.ring->radius, 48.0f);
        // One live barrier after more than 200 frames shows that the ring is reused and not made
        // anew as the carrier moves.
        EXPECT_EQ(List(kListBarrier).LiveCount(), 1);
    }
}

TEST_F(TurretBeams, Dummy2_2MakesItsRingOnlyOnceInsideTheField) {
    auto* d = static_cast<Dummy2_2*>(Make(2012, 100, 200, 0, 0, 2));
    // From y -60 at 3 a frame: inside the field grown by 10 from update 17 (y -9).
    Updates(17);
    EXPECT_EQ(d->ring.ring, nullptr);
    // The ring is handled before the frame's move. Update 17 still saw y -12 and ended at -9, so
    // update 18 is the first to find the carrier inside the grown field.
    Updates(1);
    ASSERT_NE(d->ring.ring, nullptr);
    EXPECT_EQ(d->ring.ring->radius, 32.0f + 16.0f);
}

TEST_F(TurretBeams, Dummy2_5TurnsOutAStarOfBeamsOneAtATime) {
    struct Case {
        int difficulty;
        int beams;  // over its 212 frames of state 1
    };
    // Every 20th, 8th or 5th frame of its timer (read unsigned, so the first
    // frame's -1 is 65535, a multiple of 5 but not of 20 or 8).
    const Case cases[] = {{0, 11}, {2, 27}, {3, 44}};
    // The timer runs through 65535 and then 0 to 210, which is 212 frames. Multiples of 20 up to
    // 200 give 11 beams and multiples of 8 up to 208 give 27. Multiples of 5 up to 210 give 43,
    // and the 65535 of the first frame makes it 44.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        Dummy2_5* d = nullptr;
        EXPECT_EQ(DrawsMadeBy([&] { d = static_cast<Dummy2_5*>(Make(2015, 210, 150, 0, 1, c.difficulty)); }), 1);
        ASSERT_NE(d, nullptr);
        // The starting point differs from one making to the next, so it is kept here and the
        // expected angles are counted from it.
        const uint16_t spiral = d->spiral;
        EXPECT_LT(spiral, 10);
        Arrive(*d);
        ASSERT_EQ(d->state, 1);
        // By the end of the run the carrier has turned to leave, so the centre of the star is
        // noted while it stands there.
        const float cx = d->x, cy = d->y;
        // On difficulty 3 the first frame already fires, since 65535 divides by 5. With 20 and 8
        // it leaves 15 and 7, so the other two cases fire no beam and draw nothing.
        EXPECT_EQ(DrawsMadeBy([&] { Updates(1); }), c.difficulty == 3 ? 2 : 0) << "one unused draw and a jitter";
        Updates(211);
        EXPECT_EQ(d->state, 2);
        const std::vector<PLaserGenerator*> g = Generators();
        ASSERT_EQ(static_cast<int>(g.size()), c.beams);
        EXPECT_EQ(d->spiral, spiral + c.beams);
        // Each beam a point further round the star, give or take its jitter.
        for (size_t i = 0; i < g.size(); ++i) {
            // A point is 18.84954 / 7, about 2.693 radians or three sevenths of a turn, so seven
            // beams visit seven different points before the star repeats. The angle is compared
            // without wrapping: with spiral 2 the second beam is expected near 3 * 2.693 = 8.08.
            const double point = (spiral + i) * 18.84954 / 7;
            EXPECT_NEAR(g[i]->angle, point, 0.3 + 1e-5) << i;
            EXPECT_NEAR(std::hypot(g[i]->x - cx, g[i]->y - cy), 45.0f, 1e-3);
            EXPECT_EQ(g[i]->beamType, 1);
            EXPECT_EQ(g[i]->segmentMode, kBeamWhip);
        }
    }
}

TEST_F(TurretBeams, Dummy1UnfoldsTwoFansOfWhipsOneOfEachColour) {
    struct Case {
        int difficulty;
        // One pair of beams comes every stepFrames updates until steps pairs are out: on Easy 7
        // pairs, 3 frames apart, so 14 beams in 21 updates.
        int steps, stepFrames;
        double slant;
        int32_t duration;
    };
    const Case cases[] = {{0, 7, 3, 0.4, 120}, {2, 11, 2, 0.6, 120}, {5, 25, 1, 1.8, 190}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        Dummy1* d = static_cast<Dummy1*>(Make(9001, 210, 150, 0, 0, c.difficulty));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->hp, 500);
        Updates(121);
        EXPECT_TRUE(Generators().empty());
        const float aim = AimFrom(*d);
        for (int i = 1; i <= c.steps; ++i) {
            Updates(c.stepFrames);
            ASSERT_EQ(static_cast<int>(Generators().size()), 2 * i) << "step " << i;
        }
        EXPECT_FLOAT_EQ(d->aimStored, aim);
        // Sixty more updates show that the unfolding ends with the last step and does not start
        // again in that time.
        Updates(60);
        const std::vector<PLaserGenerator*> g = Generators();
        ASSERT_EQ(static_cast<int>(g.size()), 2 * c.steps);
        // The first pair: a step either side of the aim, slanted outward.
        const float h = static_cast<float>(-2 * 3.14159 / c.steps + aim);
        EXPECT_FLOAT_EQ(g[0]->x, 210.0f + 40.0f * SinF(h));
        // The start point uses the heading alone, while the beam's own angle leans outward by the
        // slant as well. On Easy, with the ship straight below and the aim 0, the heading is -2 *
        // 3.14159 / 7 = -0.898 and the angle -1.298; its partner gets +1.298.
        EXPECT_FLOAT_EQ(g[0]->angle, static_cast<float>(-c.slant + h));
        EXPECT_EQ(g[0]->beamType, 0);
        EXPECT_EQ(g[1]->beamType, 1);
        EXPECT_FLOAT_EQ(g[1]->angle, static_cast<float>(c.slant + static_cast<float>(2 * 3.14159 / c.steps + aim)));
        EXPECT_EQ(g[0]->duration, c.duration);
        EXPECT_EQ(g[0]->speed, 3.0f);
        EXPECT_EQ(g[0]->warmUp, 1);
        EXPECT_EQ(g[0]->segmentMode, kBeamWhip);
        EXPECT_EQ(d->x, 210.0f) << "it never moves";
    }
}

TEST_F(TurretTest, Dummy2SinksToTheShipInARingNoSupportExcusesAndSlidesAway) {
    stage.ship->x = 300.0f;
    Dummy2* d = static_cast<Dummy2*>(Make(9002, 100, 0));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->hp, 1);
    EXPECT_EQ(d->flags, kUnitNoHit | kUnitScripted);
    // The shot is put exactly on the enemy, so it is the no-hit flag that makes it miss and not
    // the distance.
    EXPECT_FALSE(ShotHits(Shot(100.0f, -40.0f), *d)) << "shots pass through it";
    List(kListShot).DestroyAll();
    Updates(1);
    ASSERT_NE(d->ring.ring, nullptr) << "its ring from the first frame, wherever it is";
    EXPECT_EQ(d->ring.ring->colour, kRingPurple);
    // The ring starts at 28 and is 40 by the end of this test, so it widens after it is made.
    EXPECT_EQ(d->ring.ring->radius, 28.0f);
    // From -40 at 1.8: below the ship (480) in update 289.
    Updates(288);
    // After 288 updates it is at -40 + 518.4 = 478.4, just short of the ship. The next one brings
    // it to 480.2, and the state changes in that same update.
    EXPECT_EQ(d->state, 0);
    Updates(1);
    EXPECT_EQ(d->state, 1);
    EXPECT_EQ(d->vy, 0.0f);
    Updates(9);
    EXPECT_EQ(d->vx, 0.0f);
    Updates(1);
    EXPECT_EQ(d->vx, 1.0f) << "toward the ship's side";
    // The count takes in the update of arrival: 1 + 9 + 1 = 11.
    EXPECT_EQ(d->pause, 11);
    // The ship now moves to the other side. A turret that chose its direction anew would turn to
    // the left here.
    stage.ship->x = 10.0f;
    Updates(50);
    EXPECT_EQ(d->vx, 1.0f) << "for good";
    EXPECT_EQ(d->ring.ring->radius, 40.0f);
    EXPECT_EQ(List(kListBarrier).LiveCount(), 1);
}

TEST_F(TurretTest, Dummy3ThrowsItsFountainOnceAt121) {
    const int pairs[6] = {5, 8, 12, 16, 24, 40};
    for (int d : {0, 2, 5}) {
        SCOPED_TRACE(d);
        Reset();
        ASSERT_NE(Make(9003, 210, 300, 0, 0, d), nullptr);
        Updates(121);
        EXPECT_EQ(Bullets(), 0);
        // Four numbers are drawn for a pair and not for a bullet: on Easy 5 pairs cost 20 draws
        // and give 10 bullets, the second of a pair mirroring the first.
        EXPECT_EQ(DrawsMadeBy([&] { Updates(1); }), 4 * pairs[d]);
        EXPECT_EQ(Bullets(), 2 * pairs[d]);
        Updates(300);
        EXPECT_EQ(Bullets(), 2 * pairs[d]) << "once only";
        const std::vector<EShot*> b = AllBullets();
        for (size_t i = 0; i < b.size(); i += 2) {
            // Mirrored pairs thrown upward, leaning out at most 45 degrees.
            EXPECT_EQ(b[i]->vx, -b[i + 1]->vx);
            EXPECT_EQ(b[i]->vy, b[i + 1]->vy);
            EXPECT_LT(b[i]->vy, 0.0f);
            EXPECT_LE(b[i]->vx, 0.0f);
            // Both components are negated so that the angle is measured from straight up. The
            // bound is 45 degrees in radians with a small allowance.
            EXPECT_LE(std::atan2(-b[i]->vx, -b[i]->vy), 0.7853975f + 0.02f);
            EXPECT_EQ(b[i]->graphic, 108);
            EXPECT_EQ(b[i + 1]->graphic, 107);
            EXPECT_EQ(b[i]->moveKind, 15);
            EXPECT_FLOAT_EQ(b[i]->p1, 0.05f);
            const float s = std::hypot(b[i]->vx, b[i]->vy);
            EXPECT_GE(s, 1.8f - 1e-5f);
            EXPECT_LE(s, 3.0f + 1e-5f);
        }
    }
}

TEST_F(TurretTest, Dummy4RunsTheFireCartsSpiralsUnderTheTurretPicture) {
    for (int d : {1, 4}) {
        Reset();
        Enemy* cart = Make(2011, 100, 150, 0, 0, d);
        Enemy* turret = Make(9004, 300, 150, 0, 0, d);
        Updates(300);
        std::vector<EShot*> fromCart, fromTurret;
        // The bullets stay where they were fired, so x 200, halfway between the two enemies, tells
        // whose they are.
        for (EShot* b : AllBullets()) (b->x < 200.0f ? fromCart : fromTurret).push_back(b);
        ASSERT_EQ(fromCart.size(), fromTurret.size());
        ASSERT_FALSE(fromCart.empty());
        for (size_t i = 0; i < fromCart.size(); ++i) {
            // The two fire from opposite sides of the ship, so equal speeds also show that the
            // spirals do not depend on where the ship is.
            EXPECT_EQ(fromCart[i]->vx, fromTurret[i]->vx);
            EXPECT_EQ(fromCart[i]->graphic, fromTurret[i]->graphic);
        }
        EXPECT_EQ(turret->HitRadius(), 25.0);
        EXPECT_EQ(cart->HitRadius(), 75.0);
        EXPECT_EQ(turret->hp, 500);
    }
}

TEST_F(TurretTest, Dummy5SendsRowsOfFansAndFallsSilentAfterItsLimit) {
    struct Case {
        int difficulty;
        int rows, width;
        double spacing;
        uint8_t flag;
    };
    // Normal: three cycles of 9 rows within 400 frames; Easy 2 of 6 in 340;
    // Overdrive 25 + 25 + 22 rows in 440.
    const Case cases[] = {{0, 12, 6, 0.35, 0}, {2, 27, 6, 0.27, 1}, {5, 72, 9, 0.2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        ASSERT_NE(Make(9005, 210, 100, 0, c.flag, c.difficulty), nullptr);
        Updates(121);
        EXPECT_EQ(Bullets(), 0);
        Updates(1);
        EXPECT_EQ(Bullets(), c.width);
        // 722 updates in all lie well past the longest limit of 440 frames, so the count below is
        // final: on Easy 12 rows of 6 make 72 bullets, on Overdrive 72 rows of 9 make 648.
        Updates(600);
        EXPECT_EQ(Bullets(), c.rows * c.width);
        EXPECT_EQ(Graphics()[c.flag ? 202 : 201], c.rows * c.width);
        // A fan around straight down.
        const std::vector<EShot*> b = AllBullets();
        // The table holds the spacing as a fraction of pi, so Easy's 0.35 becomes about 1.10
        // radians. Unlike the carriers' fans this one adds no aim, and its angles are offsets from
        // straight down.
        EXPECT_NEAR(std::atan2(b[0]->vx, b[0]->vy), FanOffset(0, c.width, c.spacing * 3.14159), 1e-5);
        EXPECT_EQ(b[0]->absorbKind, 4);
        EXPECT_EQ(b[0]->moveKind, 0);
    }
}

}  // namespace
}  // namespace enemytest
