// The menu cursor every scene with a menu embeds: turns the per-frame
// direction code into a selection and reports decide and cancel.
#pragma once

#include <cstdint>

constexpr int kMenuMaxItems = 20;

struct MenuCursor {
    int32_t selected = 0;     // 0..itemCount-1
    int32_t itemCount = 0;    // at most kMenuMaxItems
    uint8_t enabled[kMenuMaxItems] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                      1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    uint8_t vertical = 1;     // 1: up/down rows move; 0: left/right columns do
    uint8_t wrap = 1;         // 1: past an end continues at the other; 0: refused
    int32_t repeatDelay = 0;  // frames everything is ignored after a move
    int32_t delayLeft = 0;
    int32_t previous = 0;     // the item selected before the last move
    int32_t sinceChange = 0;  // frames since the last move (for easing highlights)

    // Once per frame while the menu is live, from MenuDirection and
    // PadBits.pressed: 1 decided, 2 cancelled, 0 nothing.
    int Step();
    // The same with the frame's input given (direction 1..9, pressed pad bits).
    int Step(int direction, uint32_t pressed);
};

enum MenuStepResult { kMenuNothing = 0, kMenuDecided = 1, kMenuCancelled = 2 };

// A cursor on item 0 with every item enabled.
MenuCursor MakeMenuCursor(int itemCount, bool vertical, bool wrap, int repeatDelay = 0);
