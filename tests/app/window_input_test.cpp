// What the window tells the frame's input: a lost focus reaches the frame
// read next (once), and the log names the controller in use when it changes.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/input.h"
#include "startup_test_support.h"

namespace {

using WindowInput = apptest::KitSession;

void LoseFocus() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
}

TEST_F(WindowInput, ALostFocusIsSeenByTheNextFrameOnce) {
    ResetInput();
    SetPadOverride(true, 0);
    PumpMessages();
    ReadInput();
    EXPECT_FALSE(WindowFocusLost);
    LoseFocus();
    EXPECT_FALSE(WindowFocusLost) << "not before the frame that pumps it";
    PumpMessages();
    ReadInput();
    EXPECT_TRUE(WindowFocusLost);
    PumpMessages();
    ReadInput();
    EXPECT_FALSE(WindowFocusLost);
    // Two losses between frames are one.
    LoseFocus();
    LoseFocus();
    PumpMessages();
    ReadInput();
    EXPECT_TRUE(WindowFocusLost);
    PumpMessages();
    ReadInput();
    EXPECT_FALSE(WindowFocusLost);
    SetPadOverride(false);
    ResetInput();
}

TEST(PadInUse, TheLogSaysWhichControllerWhenItChanges) {
    apptest::LogTail log;
    NotePadInUse("");
    NotePadInUse("Pad One");
    NotePadInUse("Pad One");
    NotePadInUse("");
    NotePadInUse("Pad Two");
    NotePadInUse("");
    EXPECT_EQ(log.Text(),
              "ゲームパッド「Pad One」を使います。\n"
              "ゲームパッド「Pad One」が外されました。\n"
              "ゲームパッド「Pad Two」を使います。\n"
              "ゲームパッド「Pad Two」が外されました。\n");
}

}  // namespace
