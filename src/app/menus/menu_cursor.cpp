#include "app/menus/menu_cursor.h"

#include <algorithm>

#include "app/config.h"
#include "app/input.h"

namespace {

// +1 next, -1 previous, 0 no move for a numeric-keypad direction.
int MoveOf(int direction, bool vertical) {
    if (vertical) {
        if (direction >= 1 && direction <= 3) return 1;  // the down row
        if (direction >= 7 && direction <= 9) return -1;  // the up row
        return 0;
    }
    if (direction == 3 || direction == 6 || direction == 9) return 1;   // the right column
    if (direction == 1 || direction == 4 || direction == 7) return -1;  // the left column
    return 0;
}

}  // namespace

MenuCursor MakeMenuCursor(int itemCount, bool vertical, bool wrap, int repeatDelay) {
    MenuCursor cursor;
    cursor.itemCount = itemCount;
    cursor.vertical = vertical ? 1 : 0;
    cursor.wrap = wrap ? 1 : 0;
    cursor.repeatDelay = repeatDelay;
    return cursor;
}

int MenuCursor::Step() { return Step(MenuDirection, PadBits.pressed); }

int MenuCursor::Step(int direction, uint32_t pressed) {
    ++sinceChange;
    if (delayLeft > 0) {
        --delayLeft;
        if (delayLeft > 0) return kMenuNothing;
    }

    int move = MoveOf(direction, vertical != 0);
    if (move != 0) {
        delayLeft = repeatDelay;
        int count = std::clamp(itemCount, 0, kMenuMaxItems);
        int old = selected;
        // At most one lap, so a menu with nothing enabled keeps its selection
        // instead of spinning for ever.
        int at = old;
        for (int tries = 0; tries < count; ++tries) {
            at += move;
            if (at < 0 || at >= count) {
                if (!wrap) break;
                at = move > 0 ? 0 : count - 1;
            }
            if (enabled[at]) {
                selected = at;
                break;
            }
        }
        if (selected != old) {
            previous = old;
            sinceChange = 0;
        }
    }

    // Decide wins over cancel; it applies to the item selected now.
    if (pressed & GameConfig.buttons[0]) return kMenuDecided;
    if (pressed & GameConfig.buttons[2]) return kMenuCancelled;
    return kMenuNothing;
}
