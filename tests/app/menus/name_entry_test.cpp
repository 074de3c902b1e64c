// Name entry: moving on the glyph grid, typing, back, delete, cancel and end.
#include <gtest/gtest.h>

#include <vector>

#include "app/config.h"
#include "app/menus/name_entry.h"
#include "kit/kit.h"

namespace {

constexpr uint32_t kDecide = kPadA;  // default logical buttons 0, 1, 2
constexpr uint32_t kSlow = kPadB;
constexpr uint32_t kCancel = kPadC;

class NameEntryTest : public ::testing::Test {
protected:
    void TearDown() override { GameConfig = GameConfigRecord{}; }

    // Puts the selection on `code` and presses decide.
    int Press(int code) {
        entry.selectedCode = code;
        return entry.Step(5, kDecide);
    }
    std::vector<int> Codes() const { return {entry.codes, entry.codes + kNameLength}; }

    NameEntry entry;
};

TEST_F(NameEntryTest, DirectionsMoveOverTheGridAndTheCommandRow) {
    struct Case {
        int from, direction, to;
    };
    const Case cases[] = {
        {1, 2, 16},   {46, 2, 61},  {16, 8, 1},   {61, 8, 46},
        // Bottom row down (and top row up) to the command cell by column.
        {61, 2, 76},  {65, 2, 76},  {66, 2, 77},  {68, 2, 77},  {69, 2, 78},
        {71, 2, 78},  {72, 2, 79},  {75, 2, 79},  {1, 8, 76},   {6, 8, 77},
        {9, 8, 78},   {15, 8, 79},
        // Command cells back to the grid.
        {76, 2, 4},   {77, 2, 7},   {78, 2, 9},   {79, 2, 12},
        {76, 8, 64},  {77, 8, 67},  {78, 8, 69},  {79, 8, 72},
        // Left and right wrap within the row.
        {2, 4, 1},    {1, 4, 15},   {14, 6, 15},  {15, 6, 1},   {31, 4, 45},
        {77, 4, 76},  {76, 4, 79},  {78, 6, 79},  {79, 6, 76},
        // Diagonals and no direction leave it.
        {20, 3, 20},  {20, 5, 20},
    };
    for (const Case& c : cases) {
        NameEntry e;
        e.selectedCode = c.from;
        EXPECT_EQ(e.Step(c.direction, 0), kNameNothing);
        EXPECT_EQ(e.selectedCode, c.to) << c.from << " dir " << c.direction;
        EXPECT_EQ(e.column, (c.to - 1) % 15) << c.from << " dir " << c.direction;
        EXPECT_EQ(e.row, (c.to - 1) / 15) << c.from << " dir " << c.direction;
    }
}

TEST_F(NameEntryTest, EighthGlyphStaysOnTheLastPlaceAndOffersTheEnd) {
    for (int i = 0; i < kNameLength; ++i) {
        EXPECT_EQ(Press(10 + i), kNameNothing);
        EXPECT_EQ(entry.length, i < 7 ? i + 1 : 7);
    }
    EXPECT_EQ(Codes(), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(entry.selectedCode, kNameEndCell);
    EXPECT_EQ(entry.row, 5);
    EXPECT_EQ(entry.column, 3);

    EXPECT_EQ(Press(30), kNameNothing);  // overwrites the eighth glyph
    EXPECT_EQ(Codes(), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 30}));
    EXPECT_EQ(entry.length, 7);
    EXPECT_EQ(entry.Step(5, kDecide), kNameFinished);
}

TEST_F(NameEntryTest, BlankCellTypesCodeZero) {
    EXPECT_EQ(Press(kNameBlankCell), kNameNothing);
    EXPECT_EQ(entry.codes[0], 0);
    EXPECT_EQ(entry.length, 1);
}

TEST_F(NameEntryTest, EmptyNameCancelsOnCancelAndDeleteButNotBack) {
    struct Case {
        const char* name;
        int selected;
        uint32_t pressed;
        int expected;
    };
    const Case cases[] = {
        {"cancel button", 20, kCancel, kNameCancelled},
        {"delete cell", kNameDeleteCell, kDecide, kNameCancelled},
        {"back cell", kNameBackCell, kDecide, kNameNothing},
    };
    for (const Case& c : cases) {
        NameEntry e;
        e.selectedCode = c.selected;
        EXPECT_EQ(e.Step(5, c.pressed), c.expected) << c.name;
        EXPECT_EQ(e.length, 0) << c.name;
        EXPECT_EQ(e.codes[0], 1) << c.name;
    }
}

TEST_F(NameEntryTest, BackDeleteAndCancelStepBackFromTheTypingPosition) {
    Press(5);
    Press(6);
    Press(7);
    EXPECT_EQ(Press(kNameBackCell), kNameNothing);  // moves back, keeps the glyphs
    EXPECT_EQ(entry.length, 2);
    EXPECT_EQ(Codes(), (std::vector<int>{5, 6, 7, 0, 0, 0, 0, 0}));

    EXPECT_EQ(Press(kNameDeleteCell), kNameNothing);  // clears the typing place, moves back
    EXPECT_EQ(entry.length, 1);
    EXPECT_EQ(Codes(), (std::vector<int>{5, 6, 0, 0, 0, 0, 0, 0}));

    EXPECT_EQ(entry.Step(5, kCancel), kNameNothing);  // selection jumps to the glyph taken back
    EXPECT_EQ(entry.length, 0);
    EXPECT_EQ(entry.selectedCode, 5);
    EXPECT_EQ(entry.column, 4);
    EXPECT_EQ(entry.row, 0);
    EXPECT_EQ(entry.Step(5, kCancel), kNameCancelled);
}

// The finished name holds only what is still typed: glyphs taken back with
// cancel or the back cell and not typed over again are cleared.
TEST_F(NameEntryTest, FinishedNameDropsTheGlyphsTakenBack) {
    constexpr int A = 1, B = 2, Q = 17, f = 36, X = 24;
    constexpr int kBack = -1, kCancelKey = -2;
    struct Case {
        const char* name;
        std::vector<int> steps;  // glyph codes to type, kBack or kCancelKey
        std::vector<int> stored;
    };
    const Case cases[] = {
        {"back twice, type", {A, B, Q, f, kBack, kBack, B}, {A, B, B, 0, 0, 0, 0, 0}},
        {"cancel twice", {A, B, Q, f, kCancelKey, kCancelKey}, {A, B, 0, 0, 0, 0, 0, 0}},
        {"back twice, no typing", {A, B, Q, f, kBack, kBack}, {A, B, 0, 0, 0, 0, 0, 0}},
        {"eight glyphs", {A, B, Q, f, A, B, Q, f}, {A, B, Q, f, A, B, Q, f}},
        {"eight, back twice, two more", {A, B, Q, f, A, B, Q, f, kBack, kBack, X, X},
         {A, B, Q, f, A, X, X, 0}},
        {"nothing typed", {}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        entry = NameEntry{};
        for (int step : c.steps) {
            if (step == kBack) Press(kNameBackCell);
            else if (step == kCancelKey) entry.Step(5, kCancel);
            else Press(step);
        }
        EXPECT_EQ(Press(kNameEndCell), kNameFinished) << c.name;
        EXPECT_EQ(Codes(), c.stored) << c.name;
    }
}

TEST_F(NameEntryTest, CancelOntoATypedBlankSelectsTheBlankCell) {
    Press(kNameBlankCell);
    EXPECT_EQ(entry.Step(5, kCancel), kNameNothing);
    EXPECT_EQ(entry.selectedCode, kNameBlankCell);
    EXPECT_EQ(entry.row, 5);
    EXPECT_EQ(entry.column, 0);
}

TEST_F(NameEntryTest, SlowButtonJumpsToTheEndCell) {
    entry.selectedCode = 33;
    EXPECT_EQ(entry.Step(5, kSlow), kNameNothing);
    EXPECT_EQ(entry.selectedCode, kNameEndCell);
    EXPECT_EQ(entry.length, 0);

    NameEntry other;
    EXPECT_EQ(other.Step(5, kSlow | kDecide), kNameFinished);  // jump and finish at once
}

}  // namespace
