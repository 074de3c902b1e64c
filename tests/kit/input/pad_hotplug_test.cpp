// Controllers plugged in and out while the game runs (SDL's virtual
// joysticks stand in for real ones): joypad 1 follows at once, without a
// restart, and says which controller it is.
#include <SDL.h>
#include <gtest/gtest.h>

#include "kit/kit.h"

namespace {

class PadHotplug : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The test's hidden window never has the focus, and SDL drops pad
        // input for a program whose windows have none.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        KitOptions options;
        options.headless = true;
        SetKitOptions(options);
        ASSERT_EQ(KitStart(), 0);
    }
    static void TearDownTestSuite() {
        KitEnd();
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, nullptr);
    }

    // A controller with every button and axis, as a player plugs it in.
    static int PlugIn() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        PumpMessages();
        return index;
    }
    // Holds a button of the plugged-in controller at this device index.
    static void Hold(int index, SDL_GameControllerButton button, bool down) {
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(joystick, nullptr);
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
        PumpMessages();
    }
    static void Unplug(int index) {
        SDL_JoystickDetachVirtual(index);
        PumpMessages();
    }
};

TEST_F(PadHotplug, APadPluggedInWhileRunningIsUsedAndAReplugWorks) {
    SetPadOverride(false);
    EXPECT_EQ(GetPadState(), 0u);  // opens the controller devices: none yet
    EXPECT_STREQ(GetPadName(), "");

    const int first = PlugIn();
    ASSERT_GE(first, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(first));
    EXPECT_EQ(GetPadState(), 0u);
    EXPECT_STREQ(GetPadName(), "Virtual Controller");
    Hold(first, SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(GetPadState(), uint32_t{kPadA});
    Hold(first, SDL_CONTROLLER_BUTTON_A, false);

    Unplug(first);
    EXPECT_EQ(GetPadState(), 0u);
    EXPECT_STREQ(GetPadName(), "");

    // Plugged back in (or another one): used again at once.
    const int again = PlugIn();
    ASSERT_GE(again, 0);
    EXPECT_STREQ(GetPadName(), "Virtual Controller");
    Hold(again, SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(GetPadState(), uint32_t{kPadE});
    Hold(again, SDL_CONTROLLER_BUTTON_START, false);

    // The override (scripted input) hides the devices and their name.
    SetPadOverride(true, kPadB);
    EXPECT_EQ(GetPadState(), uint32_t{kPadB});
    EXPECT_STREQ(GetPadName(), "");
    SetPadOverride(false);
    Unplug(again);
}

}  // namespace
