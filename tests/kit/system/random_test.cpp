/*
 * Pins the output of the random generator: exact raw values for fixed seeds, the global Random
 * drawing from the same sequence, and Below(n) staying within 0..n. SeedRandom sets state that the
 * global Random shares, so a test must seed before it compares values.
 */
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/system/random.h"

// Values worked out by hand from the algorithm written in kit/random.h; a
// change here breaks every saved replay.
TEST(RandomTest, SequenceForFixedSeedsIsPinned) {
    struct Case {
        uint32_t seed;
        uint32_t first[4];
    };
    const Case cases[] = {
        {0, {0x8f79f96f, 0x043b5a08, 0xbc79bd5e, 0xb090aa8b}},
        {12345, {0x457223c5, 0x63c8d4dd, 0xa69ade3c, 0x0267648c}},
        {0xFFFFFFFFu, {0xa9b337da, 0x28d0c953, 0xa7c63c95, 0xfa946618}},
    };
    for (const Case& c : cases) {
        RandomGenerator random;
        random.Seed(c.seed);
        for (uint32_t expected : c.first) EXPECT_EQ(random.Next(), expected) << "seed " << c.seed;
    }
}

TEST(RandomTest, KitRandomFollowsSeedAndDefault) {
    SeedRandom(12345);
    // These follow from the raw values pinned for seed 12345 above, scaled by n + 1: 0x457223c5 is
    // about 0.271 of the 32-bit range, and times 100 that gives 27.
    const int expected[] = {27, 38, 65, 0, 83, 95, 51, 73};
    for (int value : expected) EXPECT_EQ(Random(99), value);

    // A fresh generator starts from the default seed, same as SeedRandom(0).
    RandomGenerator fresh;
    SeedRandom(static_cast<int>(RandomGenerator::kDefaultSeed));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random(359), fresh.Below(359));
}

TEST(RandomTest, RangeIsInclusiveAndNonPositiveGivesZero) {
    RandomGenerator random;
    random.Seed(7);
    // The largest n makes n + 1 overflow a signed int.
    for (int n : {1, 2, 3, 7, 100, 65535, 2147483647}) {
        bool sawTop = false;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.Below(n);
            ASSERT_GE(v, 0);
            ASSERT_LE(v, n);
            if (v == n) sawTop = true;
        }
        // With n 7 the top comes up about once in eight draws, so 2000 draws will hit it; with n
        // 65535 they would usually miss it.
        if (n <= 7) {
            EXPECT_TRUE(sawTop) << "n " << n << " never reached its top";
        }
    }
    EXPECT_EQ(random.Below(0), 0);
    EXPECT_EQ(random.Below(-5), 0);
}
