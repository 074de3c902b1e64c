// The shared math: angle convention, wrapping and turning with their
// rounding, vector helpers with their floors, and the random draws.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "app/play_state.h"
#include "kit/kit.h"
#include "objects/tasks/game_math.h"

namespace {

TEST(GameMath, AnglesPointDownAtZeroAndRightAtHalfPi) {
    struct Case {
        float dx, dy, angle;
    };
    const Case cases[] = {{0, 1, 0.0f}, {1, 0, 1.5707963f}, {0, -1, 3.1415927f}, {-1, 0, -1.5707963f},
                          {1, 1, 0.7853982f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(AngleTo(10, 20, 10 + c.dx, 20 + c.dy), c.angle) << c.dx << ", " << c.dy;
        // A velocity along that angle points the same way.
        const float length = std::sqrt(c.dx * c.dx + c.dy * c.dy);
        EXPECT_NEAR(SinF(c.angle), c.dx / length, 1e-6);
        EXPECT_NEAR(CosF(c.angle), c.dy / length, 1e-6);
    }
}

TEST(GameMath, WrapAngleQuantisesToHundredthsOfADegreeInMinusPiToPi) {
    struct Case {
        float in, out;
    };
    const Case cases[] = {
        {3.2f, -3.0832963f},   // 183.34 degrees -> -176.66 (pi taken as 3.14159)
        {-3.2f, 3.0832963f},   // -183.34 -> 176.66
        {7.0f, 0.7168061f},    // 401.07 -> 41.07
        {-0.05f, -0.0499164f}, // -2.86 degrees
        {0.0001f, 0.0f},       // 0.0057 degrees rounds to nothing
        {kPi, -kPi},           // 180 degrees wraps to -180
        {0.0f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(WrapAngle(c.in), c.out, 2e-6) << c.in;
    EXPECT_NEAR(WrapAngle(3.2f), -3.0833f, 5e-5);
    // Results stay in range for angles far outside it, and a NaN does not crash.
    for (float a : {1000.5f, -1000.5f, 1.0e7f, -1.0e7f}) {
        EXPECT_GE(WrapAngle(a), -kPi) << a;
        EXPECT_LT(WrapAngle(a), kPi) << a;
    }
    EXPECT_EQ(WrapAngle(std::nanf("")), 0.0f);
}

TEST(GameMath, TurnTowardStepsTheShortWayAndLandsExactlyOnTheTarget) {
    struct Case {
        float a, b, step, out;
    };
    const Case cases[] = {
        {0.0f, 0.05f, 0.1f, 0.05f},  // within reach: exactly b
        {0.0f, 1.0f, 0.1f, 0.1f},
        {0.0f, -1.0f, 0.1f, -0.1f},
        {3.0f, -3.0f, 0.1f, 3.1f},   // across pi, and the result is not wrapped
        {-3.0f, 3.0f, 0.1f, -3.1f},
    };
    for (const Case& c : cases) EXPECT_EQ(TurnToward(c.a, c.b, c.step), c.out) << c.a << " -> " << c.b;
}

TEST(GameMath, LengthsHaveAFloorAndZeroVectorsStayZero) {
    EXPECT_FLOAT_EQ(Distance(5, 7, 5, 7), 0.01f);
    EXPECT_EQ(Distance(0, 0, 3, 4), 5.0f);
    EXPECT_EQ(VectorLength(-3, 4), 5.0f);
    EXPECT_FLOAT_EQ(VectorLength(0, 0), 0.01f);

    float vx = 0.0f, vy = 0.0f;
    NormalizeVector(vx, vy);
    EXPECT_EQ(vx, 0.0f);
    EXPECT_EQ(vy, 0.0f);
    vx = 3.0f;
    vy = -4.0f;
    NormalizeVector(vx, vy);
    EXPECT_FLOAT_EQ(vx, 0.6f);
    EXPECT_FLOAT_EQ(vy, -0.8f);
}

TEST(GameMath, RotatingTurnsTheDirectionAngleDown) {
    // Moving down (angle 0), a positive quarter turn leaves it moving left (-pi/2).
    float vx = 0.0f, vy = 2.0f;
    RotateVelocity(vx, vy, 1.5707963f);
    EXPECT_NEAR(vx, -2.0f, 1e-6);
    EXPECT_NEAR(vy, 0.0f, 1e-6);
    // Degrees per second: 5400 of them is a quarter turn in one frame.
    vx = 0.0f;
    vy = 2.0f;
    RotateVelocityDeg(vx, vy, 5400.0f);
    EXPECT_NEAR(vx, -2.0f, 1e-5);
    EXPECT_NEAR(vy, 0.0f, 1e-5);
    EXPECT_NEAR(VectorLength(vx, vy), 2.0f, 1e-6);  // speed is kept
}

TEST(GameMath, EdgeDistanceIsTheWayToTheNearestEdgeAhead) {
    struct Case {
        float x, y, a, distance;
    };
    const Case cases[] = {
        {210, 280, 0.0f, 270.0f},     // down to y = 550 (sin 0 = 0: no side edge)
        {210, 280, 1.570795f, 220.0f}, // right to x = 430
        {210, 280, -1.570795f, 200.0f},// left to x = 10
        {210, 280, 3.14159f, 270.0f},  // up to y = 10
        {20, 540, 0.7853982f, 14.142136f}, // diagonally into the bottom edge
    };
    for (const Case& c : cases) EXPECT_NEAR(EdgeDistance(c.x, c.y, c.a), c.distance, 1e-3) << c.a;
}

TEST(GameMath, Ratio255AndClampedDifficulty) {
    struct Case {
        int32_t a, b, out;
    };
    const Case cases[] = {{0, 10, 0},  {5, 10, 127},        {10, 10, 255},       {20, 10, 255}, {-3, 10, 0},
                          {3, 0, 255}, {0, 0, 0},           {100000000, 200000000, 127}};
    for (const Case& c : cases) EXPECT_EQ(Ratio255(c.a, c.b), c.out) << c.a << " / " << c.b;

    const uint16_t saved = PlayState.difficulty;
    PlayState.difficulty = 3;
    EXPECT_EQ(ClampedDifficulty(), 3);
    PlayState.difficulty = 9;
    EXPECT_EQ(ClampedDifficulty(), 5);
    PlayState.difficulty = saved;
}

TEST(GameMath, TruncToIntIsDefinedForEveryFloat) {
    struct Case {
        float v;
        int32_t out;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{1.9f, 1},          {-1.9f, -1},        {0.5f, 0},         {std::nanf(""), 0},
                          {inf, INT32_MAX},   {-inf, INT32_MIN},  {3e9f, INT32_MAX}, {-3e9f, INT32_MIN},
                          {2147483520.0f, 2147483520}};
    for (const Case& c : cases) EXPECT_EQ(TruncToInt(c.v), c.out) << c.v;
}

TEST(GameMath, RandomSignedTakesExactlyOneDrawOfTheKitGenerator) {
    // The same seed read through Random(100) directly gives the same values,
    // and the draw that follows is the same: one draw per call.
    SeedRandom(20261215);
    float signedValues[8];
    for (float& v : signedValues) v = RandomSigned();
    const int after = Random(1000000);

    SeedRandom(20261215);
    for (float v : signedValues) EXPECT_EQ(v, static_cast<float>(Random(100) - 50) / 50.0f);
    EXPECT_EQ(Random(1000000), after);

    // Only the 101 values -1.00, -0.98, ..., 1.00 ever come out.
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const float v = RandomSigned();
        const long steps = std::lround(v * 50.0f);
        ASSERT_EQ(v, static_cast<float>(steps) / 50.0f);
        seen.insert(static_cast<int>(steps));
    }
    EXPECT_EQ(seen.size(), 101u);
    EXPECT_EQ(*seen.begin(), -50);
    EXPECT_EQ(*seen.rbegin(), 50);
}

}  // namespace
