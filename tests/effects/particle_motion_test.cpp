// Particle motion: random sparks, bomb stars, petals and the particles that
// follow the ship.
#include <cmath>
#include <vector>

#include "objects/tasks/game_math.h"
#include "particle_fixture.h"

namespace {

// The RandomSigned values a seed gives, in order.
std::vector<float> SignedDraws(int seed, int n) {
    // Reseeding here makes the list repeatable, but it also leaves the generator n draws past the
    // seed, so the tests seed again before creating the particle they check.
    SeedRandom(seed);
    std::vector<float> out;
    // Mirrors the scaling the expected values use: a raw draw of 75 becomes (75 - 50) / 50 = 0.5.
    for (int i = 0; i < n; ++i) out.push_back(static_cast<float>(Random(100) - 50) / 50.0f);
    return out;
}

TEST_F(ParticleTest, GrazeSparksFlyAwayFromTheShipWithOneDraw) {
    for (int32_t type : {32, 33}) {
        for (int seed : {3, 11, 29}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " seed " << seed);
            const float r = SignedDraws(seed, 2)[0];
            SeedRandom(seed);
            // Stands for the spark's single draw, so next holds what the second call after this
            // seed returns.
            Random(100);
            const int next = Random(1000);
            SeedRandom(seed);
            // Straight above the ship: the aim is 0, so away is pi + r.
            Particle* p = Make(type, 210.0f, 200.0f, 7.0f, 7.0f);
            ASSERT_NE(p, nullptr);
            // The 7, 7 handed to Make must be replaced by a velocity of length 5. With r = 0.5
            // that is about (-2.40, -4.39), mostly upwards since y grows downwards.
            EXPECT_NEAR(p->vx, -5.0 * std::sin(r), 1e-4);
            EXPECT_NEAR(p->vy, -5.0 * std::cos(r), 1e-4);
            EXPECT_EQ(Random(1000), next) << "exactly one draw";
        }
    }
}

TEST_F(ParticleTest, GrazeSparkOfType33SlowsTypeThirtyTwoDoesNot) {
    SeedRandom(5);
    Particle* keeps = Make(32, 100.0f, 100.0f);
    Particle* slows = Make(33, 100.0f, 100.0f);
    // The two sparks come from successive draws, so each is compared with its own starting speed.
    const float vx32 = keeps->vx, vx33 = slows->vx;
    Step(2);
    EXPECT_FLOAT_EQ(keeps->vx, vx32);
    EXPECT_FLOAT_EQ(slows->vx, vx33 * 0.9f * 0.9f);
}

TEST_F(ParticleTest, SupportBSparkDrawsItsVelocityOnItsSecondFrame) {
    const std::vector<float> r = SignedDraws(17, 3);
    SeedRandom(17);
    Particle* p = Make(31, 100.0f, 100.0f);
    Step();  // count 0: only the fall, no draw yet
    EXPECT_FLOAT_EQ(p->vy, 0.3f);
    EXPECT_FLOAT_EQ(p->vx, 0.0f);
    Step();  // count 1: vx first, then vy, then the fall
    // The draws replace the velocity instead of adding to it: the 0.3 gained on the first frame is
    // gone. With both draws at 0.5, vx is 0.75 and vy is 0.15 + 0.3 = 0.45.
    EXPECT_FLOAT_EQ(p->vx, 1.5f * r[0]);
    EXPECT_FLOAT_EQ(p->vy, (r[1] - 0.35f) + 0.3f);
    Step(5);  // no further draws
    // The next draw equals the third value only if all seven frames together took exactly two.
    EXPECT_FLOAT_EQ(static_cast<float>(Random(100) - 50) / 50.0f, r[2]);
}

TEST_F(ParticleTest, FullPoolCreatesNothingAndDrawsNoRandom) {
    while (Particles().FreeCount() >= 2) CreateParticle(53, 0.0f, 0.0f);
    // The loop stops with fewer than two entries free, and creation must already refuse at that
    // point.
    EXPECT_EQ(Particles().LiveCount(), 2999);
    SeedRandom(9);
    const int expected = Random(1000);
    SeedRandom(9);
    CreateParticle(32, 100.0f, 100.0f);
    CreateParticle(33, 100.0f, 100.0f);
    CreateParticle(2, 100.0f, 100.0f);
    EXPECT_EQ(Particles().LiveCount(), 2999);
    // Types 32 and 33 draw when they are created, so an unchanged first value shows the refusal
    // comes before the draw.
    EXPECT_EQ(Random(1000), expected);
}

TEST_F(ParticleTest, NoStageNoParticleAndNoDraw) {
    CurrentStage = nullptr;
    SeedRandom(9);
    const int expected = Random(1000);
    SeedRandom(9);
    CreateParticle(32, 100.0f, 100.0f);
    EXPECT_EQ(Random(1000), expected);
    EXPECT_EQ(Particles().LiveCount(), 0);
}

TEST_F(ParticleTest, BombStarSlowsToAStandstillAlongItsAngleCode) {
    // 250 thousandths of a turn: straight right.
    Particle* p = Make(8, 100.0f, 100.0f, 0.0f, 0.0f, 0, 250);
    Step();
    EXPECT_NEAR(p->vx, 3.9333334f, 1e-4);
    EXPECT_NEAR(p->vy, 0.0f, 1e-4);
    Step(60);
    // 3.9333334 * (60 + 59 + ... + 1) / 60 = 3.9333334 * 30.5
    EXPECT_NEAR(p->x, 100.0f + 3.9333334f * 30.5f, 1e-2);
    EXPECT_NEAR(p->y, 100.0f, 1e-2);
    // Exactly zero, not merely small. The sum above has 60 terms for 61 frames, so one frame adds
    // no movement and the star rests near x = 219.97.
    EXPECT_EQ(p->vx, 0.0f);
}

TEST_F(ParticleTest, PetalsSinkFasterByTheirOwnFactor) {
    const struct {
        int32_t type, param;
        // The rows fit one rule: add the type's step, then multiply by 1 + param / 1000, with the
        // second frame first setting a starting speed. For type 27 with param 50: (0 + 0.01) *
        // 1.05 = 0.0105, then (0.3 + 0.01) * 1.05 = 0.3255.
        float vy1, vy2, vy3;  // after one, two, three frames
    } cases[] = {
        {27, 0, 0.01f, 0.31f, 0.32f},
        {27, 50, 0.0105f, 0.3255f, 0.3255f * 1.05f + 0.0105f},
        {28, 0, 0.008f, 0.108f, 0.116f},
        {29, 0, 0.005f, 0.605f, 0.61f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " param " << c.param);
        Particle* p = Make(c.type, 100.0f, 100.0f, 0.0f, 0.0f, 0, c.param);
        Step();
        EXPECT_NEAR(p->vy, c.vy1, 1e-5);
        Step();
        EXPECT_NEAR(p->vy, c.vy2, 1e-5);
        Step();
        EXPECT_NEAR(p->vy, c.vy3, 1e-5);
    }
    // The sink speed stops growing at 3 (times the factor).
    Particle* p = Make(27, 100.0f, 100.0f, 0.0f, 5.0f);
    Step();
    // A petal that starts above the limit is pulled down to it on its first frame.
    EXPECT_FLOAT_EQ(p->vy, 3.0f);
}

TEST_F(ParticleTest, BombTouchScalesItsVelocityOnceOnItsSecondFrame) {
    Particle* p = Make(11, 100.0f, 100.0f, 2.0f, -4.0f, 0, 25);
    Step();
    EXPECT_FLOAT_EQ(p->x, 102.0f);
    Step();
    // Param counts tenths: 25 scales by 2.5, so 2 becomes 5 and -4 becomes -10. A second scaling
    // would give 12.5 on the third frame.
    EXPECT_FLOAT_EQ(p->vx, 5.0f);
    EXPECT_FLOAT_EQ(p->vy, -10.0f);
    Step();
    EXPECT_FLOAT_EQ(p->vx, 5.0f);
}

TEST_F(ParticleTest, OwnerFollowersStayWithTheShip) {
    Particle* mark = Make(45, 0.0f, 0.0f, 3.0f, 3.0f, 0, 0, ship_);
    // Param is in thousandths of a radian here, unlike the bomb star's thousandths of a turn.
    Particle* rim = Make(38, 0.0f, 0.0f, 0.0f, 0.0f, 0, 1571, ship_);  // a quarter turn: right of the ship
    for (float sx : {210.0f, 150.0f, 333.0f}) {
        ship_->x = sx;
        ship_->y = sx + 20.0f;
        Step();
        // Exact equality: the velocity of 3, 3 given to the mark must not shift it.
        EXPECT_EQ(mark->x, sx);
        EXPECT_EQ(mark->y, sx + 20.0f);
        const float r = ship_->SupportRadius();
        ASSERT_GT(r, 10.0f);
        EXPECT_NEAR(rim->x, sx + r, 1e-2);
        EXPECT_NEAR(rim->y, sx + 20.0f, 0.1);
    }
}

TEST_F(ParticleTest, AbsorbFlashFollowsTheCircleAsItShrinksAfterASwitch) {
    Particle* rim = Make(39, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, ship_);  // angle 0: below the ship
    ship_->switchLockout = 3;
    Step();
    // The radius is read after the step, so the flash is held to the circle as it stands then.
    EXPECT_NEAR(rim->y, ship_->y + ship_->SupportRadius(), 1e-3);
    EXPECT_NEAR(rim->x, ship_->x, 1e-3);
}

}  // namespace
