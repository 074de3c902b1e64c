// Menu cursor: repeat delay, disabled items, ends, and decide/cancel.
#include <gtest/gtest.h>

#include <vector>

#include "app/config.h"
#include "app/menus/menu_cursor.h"
#include "kit/kit.h"

namespace {

constexpr uint32_t kDecide = kPadA;  // default logical button 0
constexpr uint32_t kCancel = kPadC;  // default logical button 2

// GameConfig is global and one test swaps its buttons, so the defaults are put back after each
// test; otherwise the swap would reach the tests that run later.
class MenuCursorTest : public ::testing::Test {
protected:
    void TearDown() override { GameConfig = GameConfigRecord{}; }
};

TEST_F(MenuCursorTest, RepeatDelayAllowsOneMovePerDelayAndHidesDecisions) {
    MenuCursor cursor = MakeMenuCursor(3, true, true, 20);
    std::vector<int> moves, decisions;
    for (int frame = 0; frame < 45; ++frame) {
        int before = cursor.selected;
        // Down and decide are both held on every frame. With a delay of 20 the first frame acts at
        // once, and then nothing is moved or reported until frames 20 and 40.
        if (cursor.Step(2, kDecide) == kMenuDecided) decisions.push_back(frame);
        if (cursor.selected != before) moves.push_back(frame);
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 20, 40}));
    EXPECT_EQ(decisions, (std::vector<int>{0, 20, 40}));
    EXPECT_EQ(cursor.selected, 0);  // 1, 2, then wrapped
}

TEST_F(MenuCursorTest, MovesSkipDisabledItemsAndWrapOrRefuseAtTheEnds) {
    struct Case {
        const char* name;
        int itemCount;
        uint32_t disabled;  // bit i: item i cleared
        bool vertical, wrap;
        int start, direction, expected;
    };
    // Directions are laid out like a numeric keypad: 2 is down, 8 up, 4 left, 6 right and 5 none.
    // A disabled item is passed over in the direction of travel, so with item 0 disabled a wrap
    // from 3 lands on 1. With nothing enabled the search must still end and leave the selection
    // alone.
    const Case cases[] = {
        {"down", 4, 0, true, true, 1, 2, 2},
        {"up", 4, 0, true, true, 1, 8, 0},
        {"down diagonals count", 4, 0, true, true, 1, 3, 2},
        {"up diagonals count", 4, 0, true, true, 1, 7, 0},
        {"vertical ignores left and right", 4, 0, true, true, 1, 6, 1},
        {"right", 4, 0, false, true, 1, 6, 2},
        {"left", 4, 0, false, true, 1, 4, 0},
        {"right diagonal", 4, 0, false, true, 1, 9, 2},
        {"horizontal ignores up and down", 4, 0, false, true, 1, 2, 1},
        {"skips one disabled", 4, 1u << 2, true, true, 1, 2, 3},
        {"skips disabled upwards", 4, 1u << 1 | 1u << 2, true, true, 3, 8, 0},
        {"wraps past the last", 4, 0, true, true, 3, 2, 0},
        {"wraps past the first", 4, 0, true, true, 0, 8, 3},
        {"wraps over disabled", 4, 1u << 0, true, true, 3, 2, 1},
        {"refused at the last", 4, 0, true, false, 3, 2, 3},
        {"refused at the first", 4, 0, true, false, 0, 8, 0},
        {"refused when only disabled follow", 4, 1u << 2 | 1u << 3, true, false, 1, 2, 1},
        {"only itself enabled", 4, 0b1101, true, true, 1, 2, 1},
        {"nothing enabled keeps the selection", 4, 0b1111, true, true, 1, 2, 1},
        {"no direction", 4, 0, true, true, 1, 5, 1},
    };
    for (const Case& c : cases) {
        MenuCursor cursor = MakeMenuCursor(c.itemCount, c.vertical, c.wrap);
        for (int i = 0; i < c.itemCount; ++i) cursor.enabled[i] = (c.disabled >> i & 1) ? 0 : 1;
        cursor.selected = c.start;
        // Any value other than 0 would do: a move resets it to 0 and a frame without one counts it
        // up to 8, so the two outcomes can't be confused.
        cursor.sinceChange = 7;
        // A move alone is not reported in the return value; the caller sees it in `selected` and
        // `sinceChange`.
        EXPECT_EQ(cursor.Step(c.direction, 0), kMenuNothing) << c.name;
        EXPECT_EQ(cursor.selected, c.expected) << c.name;
        if (c.expected != c.start) {
            EXPECT_EQ(cursor.previous, c.start) << c.name;
            EXPECT_EQ(cursor.sinceChange, 0) << c.name;
        } else {
            EXPECT_EQ(cursor.sinceChange, 8) << c.name;
        }
    }
}

TEST_F(MenuCursorTest, DecideWinsOverCancelThroughTheConfiguredButtons) {
    struct Case {
        uint32_t pressed;
        int expected;
    };
    // When both buttons are pressed, decide wins. The other buttons and the pad's own down bit do
    // nothing here, since movement comes only from the direction argument.
    const Case defaults[] = {
        {0, kMenuNothing}, {kDecide, kMenuDecided}, {kCancel, kMenuCancelled},
        {kDecide | kCancel, kMenuDecided}, {kPadB | kPadX | kPadDown, kMenuNothing},
    };
    for (const Case& c : defaults) {
        MenuCursor cursor = MakeMenuCursor(3, true, true);
        EXPECT_EQ(cursor.Step(5, c.pressed), c.expected) << c.pressed;
    }

    // Swapped assignments: the masks come from the settings, not fixed bits.
    GameConfig.buttons[0] = kPadC;
    // Index 0 is the decide button and index 2 the cancel button, so A now cancels and C decides.
    GameConfig.buttons[2] = kPadA;
    MenuCursor cursor = MakeMenuCursor(3, true, true);
    EXPECT_EQ(cursor.Step(5, kPadA), kMenuCancelled);
    EXPECT_EQ(cursor.Step(5, kPadC), kMenuDecided);
}

TEST_F(MenuCursorTest, MoveAndDecisionOnOneFrameDecideTheNewItem) {
    MenuCursor cursor = MakeMenuCursor(3, false, false);
    // The move is applied before the decision is reported, so a caller that reads `selected` after
    // kMenuDecided gets item 1, not the item that was selected when the frame began.
    EXPECT_EQ(cursor.Step(6, kDecide | kCancel), kMenuDecided);
    EXPECT_EQ(cursor.selected, 1);
    EXPECT_EQ(cursor.previous, 0);
}

}  // namespace
