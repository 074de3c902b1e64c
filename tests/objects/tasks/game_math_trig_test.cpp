// The game's own sine, cosine and arc tangent against the C library's: within
// a few units in the last place in double, the same f32 in practically every
// case (so replays recorded before keep their outcome), C's results at the
// special values, and a digest of their bits that pins them on every machine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "objects/tasks/game_math.h"

namespace {

int64_t OrderedBits(double v) {
    int64_t i;
    std::memcpy(&i, &v, sizeof i);
    return i < 0 ? std::numeric_limits<int64_t>::min() - i : i;
}
int64_t UlpsApart(double a, double b) {
    const int64_t d = OrderedBits(a) - OrderedBits(b);
    return d < 0 ? -d : d;
}
int32_t FloatUlpsApart(float a, float b) { return static_cast<int32_t>(UlpsApart(double(a), double(b)) >> 29); }

// A fixed, spread-out sequence of inputs: xorshift bits mapped to a range.
struct Inputs {
    uint64_t state = 0x9e3779b97f4a7c15u;
    double Next(double range) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return (static_cast<double>(state >> 11) * 0x1p-53 * 2.0 - 1.0) * range;
    }
};

// Worst distance from the library in double, and how many f32 roundings
// differ (never by more than one step).
struct Agreement {
    int64_t worstUlps = 0;
    int floatDiffers = 0;
    int floatWorst = 0;
    void Add(double ours, double theirs) {
        worstUlps = std::max(worstUlps, UlpsApart(ours, theirs));
        const float a = static_cast<float>(ours), b = static_cast<float>(theirs);
        if (a != b) {
            ++floatDiffers;
            floatWorst = std::max(floatWorst, FloatUlpsApart(a, b));
        }
    }
};

TEST(GameTrig, AgreesWithTheLibraryOverManyAngles) {
    // Angles as play makes them (a few turns), larger ones, and tiny ones.
    const double ranges[] = {7.0, 1000.0, 1.0e6, 1.0e-3};
    constexpr int kPerRange = 400000;
    for (double range : ranges) {
        Agreement sine, cosine;
        Inputs in;
        for (int i = 0; i < kPerRange; ++i) {
            // Every f32 input is exact in double, as SinF passes it.
            const double x = static_cast<float>(in.Next(range));
            sine.Add(SinD(x), std::sin(x));
            cosine.Add(CosD(x), std::cos(x));
        }
        EXPECT_LE(sine.worstUlps, 2) << range;
        EXPECT_LE(cosine.worstUlps, 2) << range;
        EXPECT_LE(sine.floatDiffers, 2) << range;
        EXPECT_LE(cosine.floatDiffers, 2) << range;
        EXPECT_LE(std::max(sine.floatWorst, cosine.floatWorst), 1) << range;
    }
}

TEST(GameTrig, ArcTangentAgreesWithTheLibraryInEveryQuadrant) {
    const double ranges[] = {1.0, 500.0, 1.0e-4};
    constexpr int kPerRange = 400000;
    for (double range : ranges) {
        Agreement atan2;
        Inputs in;
        for (int i = 0; i < kPerRange; ++i) {
            const double y = static_cast<float>(in.Next(range));
            const double x = static_cast<float>(in.Next(range * (i % 3 == 0 ? 1e-3 : 1.0)));
            atan2.Add(Atan2D(y, x), std::atan2(y, x));
        }
        EXPECT_LE(atan2.worstUlps, 2) << range;
        EXPECT_LE(atan2.floatDiffers, 2) << range;
        EXPECT_LE(atan2.floatWorst, 1) << range;
    }
}

TEST(GameTrig, SpecialValuesAreCs) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Signed zeros keep their sign where C keeps it.
    EXPECT_TRUE(std::signbit(SinD(-0.0)));
    EXPECT_FALSE(std::signbit(SinD(0.0)));
    EXPECT_EQ(CosD(-0.0), 1.0);
    for (double bad : {inf, -inf, nan}) {
        EXPECT_TRUE(std::isnan(SinD(bad)));
        EXPECT_TRUE(std::isnan(CosD(bad)));
        EXPECT_TRUE(std::isnan(SinF(static_cast<float>(bad))));
    }
    const double axes[][2] = {{0.0, 1.0},  {-0.0, 1.0},  {0.0, -1.0}, {-0.0, -1.0}, {0.0, 0.0},  {-0.0, 0.0},
                              {0.0, -0.0}, {-0.0, -0.0}, {1.0, 0.0},  {-1.0, 0.0},  {1.0, -0.0}, {3.0, inf},
                              {-3.0, inf}, {3.0, -inf},  {-3.0, -inf}, {inf, 2.0},  {-inf, 2.0}, {inf, inf},
                              {inf, -inf}, {-inf, inf},  {-inf, -inf}, {inf, 0.0}};
    for (const auto& c : axes) {
        const double want = std::atan2(c[0], c[1]);
        const double got = Atan2D(c[0], c[1]);
        EXPECT_EQ(static_cast<float>(got), static_cast<float>(want)) << c[0] << ", " << c[1];
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << c[0] << ", " << c[1];
    }
    EXPECT_TRUE(std::isnan(Atan2D(nan, 1.0)));
    EXPECT_TRUE(std::isnan(Atan2D(1.0, nan)));
}

// The bits themselves over a fixed set of angles and directions. Any machine
// that computes one of them differently (a fused multiply-add, another
// order of operations) changes the digest.
TEST(GameTrig, BitsAreTheSameOnEveryMachine) {
    EXPECT_EQ(GameMathDigest(), 0xafa294e887faf0c2u) << std::hex << GameMathDigest();
}

}  // namespace
