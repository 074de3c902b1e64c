// Digit drawing: which cells are chosen, where, and the drawn width.
#include <gtest/gtest.h>

#include <vector>

#include "app/menus/digits.h"

namespace {

// Keeps only the chosen cells, in drawing order, so that a plan can be compared with a plain list.
std::vector<int> Entries(const DigitPlan& plan) {
    std::vector<int> entries;
    for (int i = 0; i < plan.drawCount; ++i) entries.push_back(plan.draws[i].entry);
    return entries;
}

// The plan for a value's last `count` digits, as DrawNumber draws it.
DigitPlan PlanNumber(int64_t value, int count, bool leadingZeros, bool separators, int x = 0,
                     int align = kAlignLeft, int w = 20, int h = 30, float scale = 1.0f) {
    // Room for kMaxDrawnDigits values, so `count` must not be larger than that.
    int digits[kMaxDrawnDigits];
    int n = SplitDigits(value, count, digits);
    // The top edge is fixed at 0, so a cell's y2 equals its scaled height.
    return PlanDigits(x, 0, digits, n, w, h, align, separators, leadingZeros, scale);
}

constexpr int S = kDigitSeparator;

TEST(DigitsTest, LeadingZerosSeparatorsAndWidth) {
    struct Case {
        int64_t value;
        int count;
        bool leadingZeros, separators;
        std::vector<int> entries;
        int width;  // medium cells, 20 wide
    };
    // Separators are counted from the right, one per three digits, and are half as wide as a
    // digit: 1,234,567 is 7 * 20 + 2 * 10 = 160. Without leading zeros a value of 0 still draws
    // one digit, while a count of 0 draws nothing.
    const Case cases[] = {
        {0, 8, false, true, {0}, 20},
        {5, 3, true, false, {0, 0, 5}, 60},
        {5, 3, true, true, {0, 0, 5}, 60},
        {123, 10, false, true, {1, 2, 3}, 60},
        {1234, 10, false, true, {1, S, 2, 3, 4}, 90},
        {1234567, 10, false, true, {1, S, 2, 3, 4, S, 5, 6, 7}, 160},
        {1234567, 10, false, false, {1, 2, 3, 4, 5, 6, 7}, 140},
        {1000, 10, true, true, {0, S, 0, 0, 0, S, 0, 0, 1, S, 0, 0, 0}, 230},
        {987654, 4, false, true, {7, S, 6, 5, 4}, 90},  // higher digits are dropped
        {7, 0, false, true, {}, 0},
    };
    for (const Case& c : cases) {
        DigitPlan plan = PlanNumber(c.value, c.count, c.leadingZeros, c.separators);
        EXPECT_EQ(Entries(plan), c.entries) << c.value << " count " << c.count;
        EXPECT_EQ(plan.width, c.width) << c.value << " count " << c.count;
    }
}

TEST(DigitsTest, ScoreKeepsTheLastTenDigits) {
    struct Case {
        int64_t value;
        std::vector<int> digits;
    };
    // Digits above the tenth are cut off, so 12345678901 loses its leading 1 and 50000000000
    // leaves ten zeros.
    const Case cases[] = {
        {1000000000, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {12345678901, {2, 3, 4, 5, 6, 7, 8, 9, 0, 1}},
        {50000000000, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {-5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // a negative value shows 0
    };
    for (const Case& c : cases) {
        int digits[kMaxDrawnDigits];
        // The split returns all ten digits, zeros included; dropping leading zeros is left to
        // PlanDigits, as the last check of this test shows.
        ASSERT_EQ(SplitDigits(c.value, 10, digits), 10);
        EXPECT_EQ(std::vector<int>(digits, digits + 10), c.digits) << c.value;
    }
    EXPECT_EQ(Entries(PlanNumber(50000000000, 10, false, true)), std::vector<int>{0});
}

TEST(DigitsTest, CellsFollowEachOtherFromTheAlignedEdge) {
    // 1,234 in medium cells: 20-pixel digits, a 10-pixel separator, 90 wide.
    struct Case {
        int align, x, firstLeft;
    };
    // With a width of 90, centring on 100 starts at 100 - 45 = 55 and right alignment starts at
    // 100 - 90 = 10.
    const Case cases[] = {{kAlignLeft, 100, 100}, {kAlignCenter, 100, 55}, {kAlignRight, 100, 10}};
    for (const Case& c : cases) {
        DigitPlan plan = PlanNumber(1234, 4, false, true, c.x, c.align);
        ASSERT_EQ(plan.drawCount, 5);
        int left = c.firstLeft;
        // The separator is the second cell, after the 1.
        const int widths[] = {20, 10, 20, 20, 20};
        for (int i = 0; i < 5; ++i) {
            const DigitDraw& d = plan.draws[i];
            EXPECT_EQ(d.x1, left) << "align " << c.align << " cell " << i;
            EXPECT_EQ(d.x2, left + widths[i]) << "align " << c.align << " cell " << i;
            EXPECT_EQ(d.y1, 0);
            EXPECT_EQ(d.y2, 30);
            // Each cell must begin exactly where the one before it ended, with no gap or overlap.
            left += widths[i];
        }
    }
}

TEST(DigitsTest, ScaleStretchesCellsAndWidth) {
    // Large cells at 0.8 as the spell bonus draws them: 32-pixel digits,
    // 16-pixel separators, 48 high; 1,234,567 is 256 wide and ends at x.
    DigitPlan plan = PlanNumber(1234567, 10, false, true, 740, kAlignRight, 40, 60, 0.8f);
    // 7 * 32 + 2 * 16 = 256.
    EXPECT_EQ(plan.width, 256);
    ASSERT_EQ(plan.drawCount, 9);
    EXPECT_EQ(plan.draws[0].x1, 740 - 256);
    EXPECT_EQ(plan.draws[1].x2 - plan.draws[1].x1, 16);
    EXPECT_EQ(plan.draws[8].x2, 740);
    EXPECT_EQ(plan.draws[8].y2, 48);

    // Small cells at 1.5: half-pixel steps truncate as they accumulate.
    plan = PlanNumber(1234, 4, false, true, 0, kAlignLeft, 14, 20, 1.5f);
    // Digits are 14 * 1.5 = 21 wide and the separator 7 * 1.5 = 10.5, so the sum 94.5 is cut to
    // 94.
    EXPECT_EQ(plan.width, 94);
    std::vector<int> lefts;
    for (int i = 0; i < plan.drawCount; ++i) lefts.push_back(plan.draws[i].x1);
    // The separator starts at 21 and ends at 31.5, so the digit after it is placed at 31.
    EXPECT_EQ(lefts, (std::vector<int>{0, 21, 31, 52, 73}));
    EXPECT_EQ(plan.draws[4].x2, 94);
}

TEST(DigitsTest, OverlongRowsKeepTheirLastDigits) {
    // Five digits more than a plan can hold; the first five must go, because the row's last digits
    // are the ones that count.
    int digits[kMaxDrawnDigits + 5];
    for (int i = 0; i < kMaxDrawnDigits + 5; ++i) digits[i] = i % 10;
    DigitPlan plan = PlanDigits(0, 0, digits, kMaxDrawnDigits + 5, 20, 30, kAlignLeft, false, true, 1.0f);
    ASSERT_EQ(plan.drawCount, kMaxDrawnDigits);
    EXPECT_EQ(plan.draws[0].entry, 5);
    // The last digit is (kMaxDrawnDigits + 4) % 10, which is 4 only while kMaxDrawnDigits is a
    // multiple of ten. Changing the limit may mean changing this number.
    EXPECT_EQ(plan.draws[kMaxDrawnDigits - 1].entry, 4);
}

TEST(DigitsTest, SetsHaveEvenDigitsAndHalfWidthSeparators) {
    // Indexed by the set constant, so the rows must stay in the order large, medium, small.
    const int sizes[3][2] = {{40, 60}, {20, 30}, {14, 20}};
    for (int set = kDigitsLarge; set <= kDigitsSmall; ++set) {
        for (int e = 0; e <= kDigitSeparator; ++e) {
            CellRect r;
            ASSERT_TRUE(DigitCellRect(set, e, &r)) << set << " " << e;
            // Half of the digit width: 20, 10 and 7 for the three sets.
            EXPECT_EQ(r.w, e == kDigitSeparator ? sizes[set][0] / 2 : sizes[set][0]) << set << " " << e;
            EXPECT_EQ(r.h, sizes[set][1]) << set << " " << e;
        }
    }
    CellRect r;
    EXPECT_TRUE(DigitCellRect(kDigitsMedium, kDigitPercent, &r));
    // The small set has no percent cell, so a caller must check the result before using the
    // rectangle.
    EXPECT_FALSE(DigitCellRect(kDigitsSmall, kDigitPercent, &r));
    EXPECT_FALSE(DigitCellRect(3, 0, &r));
    EXPECT_FALSE(DigitCellRect(kDigitsLarge, -1, &r));
}

}  // namespace
