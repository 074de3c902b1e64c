/*
 * Feeds hand-made key arrays and controller readings to the mapping functions and compares the pad
 * bits and stick values they return, so those tests need neither a window nor a device. Keyboard
 * and controller share one set of bits: up is 0x8 from the arrow key, the d-pad or the left stick.
 * The last test instead goes through the kit's own pad state, which the override sets and which
 * outlasts a single call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kit/kit.h"
#include "kit/input/pad_mapping.h"

TEST(InputTest, KeyboardTable) {
    struct Case {
        SDL_Scancode key;
        uint32_t bits;
    };
    const Case cases[] = {
        {SDL_SCANCODE_DOWN, 0x1},    {SDL_SCANCODE_LEFT, 0x2},   {SDL_SCANCODE_RIGHT, 0x4},
        {SDL_SCANCODE_UP, 0x8},      {SDL_SCANCODE_Z, 0x10},     {SDL_SCANCODE_RETURN, 0x10},
        {SDL_SCANCODE_SPACE, 0x10},  {SDL_SCANCODE_LSHIFT, 0x20}, {SDL_SCANCODE_X, 0x40},
        {SDL_SCANCODE_C, 0x80},      {SDL_SCANCODE_A, 0x100},    {SDL_SCANCODE_S, 0x200},
        {SDL_SCANCODE_D, 0x400},     {SDL_SCANCODE_Q, 0x800},    {SDL_SCANCODE_ESCAPE, 0x1000},
        {SDL_SCANCODE_W, 0x2000},    {SDL_SCANCODE_B, 0},        {SDL_SCANCODE_RSHIFT, 0},
        {SDL_SCANCODE_F12, 0},       {SDL_SCANCODE_F11, 0},      {SDL_SCANCODE_LALT, 0},  // screenshot, full screen
    };
    // Indexed by scancode, nonzero meaning held, as SDL's own keyboard state is.
    std::vector<uint8_t> keys(SDL_NUM_SCANCODES, 0);
    EXPECT_EQ(KeyboardPadBits(keys.data(), SDL_NUM_SCANCODES), 0u);
    for (const Case& c : cases) {
        keys[c.key] = 1;
        EXPECT_EQ(KeyboardPadBits(keys.data(), SDL_NUM_SCANCODES), c.bits) << SDL_GetScancodeName(c.key);
        // Released again so that each row tests one key alone; with Down left held, the Left row
        // would read 0x3 instead of 0x2.
        keys[c.key] = 0;
    }
    // Bits of held keys are ORed, here to 0x1C. The keys stay down for the short-array check
    // below: Z is scancode 29, Right 79 and Up 82, so a length of 29 leaves all three outside.
    keys[SDL_SCANCODE_UP] = keys[SDL_SCANCODE_RIGHT] = keys[SDL_SCANCODE_Z] = 1;
    EXPECT_EQ(KeyboardPadBits(keys.data(), SDL_NUM_SCANCODES), 0x8u | 0x4u | 0x10u);
    // A short state array (as SDL could give) is never read past its end.
    EXPECT_EQ(KeyboardPadBits(keys.data(), SDL_SCANCODE_Z), 0u);
}

// Alt+Enter switches full screen: the Enter of it is no shot key, while Z and
// Space still are, and Alt alone is nothing.
TEST(InputTest, EnterWithAltIsNotTheShotKey) {
    std::vector<uint8_t> keys(SDL_NUM_SCANCODES, 0);
    for (SDL_Scancode alt : {SDL_SCANCODE_LALT, SDL_SCANCODE_RALT}) {
        keys[alt] = 1;
        EXPECT_EQ(KeyboardPadBits(keys.data(), SDL_NUM_SCANCODES), 0u);
        keys[SDL_SCANCODE_RETURN] = 1;
        EXPECT_EQ(KeyboardPadBits(keys.data(), SDL_NUM_SCANCODES), 0u);
        // With Alt and Enter still down, the shot bit can only come from Z.
        keys[SDL_SCANCODE_Z] = 1;
        EXPECT_EQ(KeyboardPadBits(keys.data(), SDL_NUM_SCANCODES), 0x10u);
        keys[SDL_SCANCODE_Z] = keys[SDL_SCANCODE_RETURN] = keys[alt] = 0;
    }
    // Alt let go before Enter: Enter stays the switch's until it is let go too.
    bool enterWithAlt = false;
    // The flag carries the Alt+Enter press from one call to the next. Without it, the second call
    // would see a lone Enter and return 0x10.
    keys[SDL_SCANCODE_LALT] = keys[SDL_SCANCODE_RETURN] = 1;
    EXPECT_EQ(KeyboardPadBits(keys.data(), SDL_NUM_SCANCODES, &enterWithAlt), 0u);
    keys[SDL_SCANCODE_LALT] = 0;
    EXPECT_EQ(KeyboardPadBits(keys.data(), SDL_NUM_SCANCODES, &enterWithAlt), 0u);
    // The release has to be polled: the keys of the next press look just like those of the held
    // Enter.
    keys[SDL_SCANCODE_RETURN] = 0;
    EXPECT_EQ(KeyboardPadBits(keys.data(), SDL_NUM_SCANCODES, &enterWithAlt), 0u);
    keys[SDL_SCANCODE_RETURN] = 1;
    EXPECT_EQ(KeyboardPadBits(keys.data(), SDL_NUM_SCANCODES, &enterWithAlt), 0x10u) << "a new press shoots";
}

TEST(InputTest, ControllerTable) {
    struct Case {
        SDL_GameControllerButton button;
        uint32_t bits;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0x1},   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0x2},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0x4},  {SDL_CONTROLLER_BUTTON_DPAD_UP, 0x8},
        {SDL_CONTROLLER_BUTTON_A, 0x10},          {SDL_CONTROLLER_BUTTON_X, 0x20},
        {SDL_CONTROLLER_BUTTON_B, 0x40},          {SDL_CONTROLLER_BUTTON_Y, 0x80},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0x100}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0x200},
        {SDL_CONTROLLER_BUTTON_BACK, 0x400},      {SDL_CONTROLLER_BUTTON_START, 0x1000},
        {SDL_CONTROLLER_BUTTON_GUIDE, 0},
    };
    for (const Case& c : cases) {
        ControllerReading reading;
        reading.buttons[c.button] = true;
        EXPECT_EQ(ControllerPadBits(reading), c.bits) << SDL_GameControllerGetStringForButton(c.button);
    }

    struct AxisCase {
        SDL_GameControllerAxis axis;
        int16_t value;
        uint32_t bits;
    };
    // An axis counts as pressed from somewhere above 10000 and by 12000. SDL's Y axis grows
    // downwards, so -32768 is up (0x8).
    const AxisCase axes[] = {
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 0x800},  {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 10000, 0},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 12000, 0x2000}, {SDL_CONTROLLER_AXIS_LEFTX, -12000, 0x2},
        {SDL_CONTROLLER_AXIS_LEFTX, 12000, 0x4},           {SDL_CONTROLLER_AXIS_LEFTX, 10000, 0},
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, 0x8},          {SDL_CONTROLLER_AXIS_LEFTY, 32767, 0x1},
        {SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0},
    };
    for (const AxisCase& c : axes) {
        ControllerReading reading;
        reading.axes[c.axis] = c.value;
        EXPECT_EQ(ControllerPadBits(reading), c.bits) << SDL_GameControllerGetStringForAxis(c.axis) << " " << c.value;
    }
}

TEST(InputTest, StickAnalogRange) {
    struct Case {
        int16_t raw;
        int value;
    };
    // Small deflections give 0; beyond them the value scales from the centre, not from the dead
    // zone's edge: 16384 * 1000 / 32767 is 500.
    const Case cases[] = {{0, 0}, {2000, 0}, {-3000, 0}, {16384, 500}, {32767, 1000}, {-32768, -1000}, {-16384, -500}};
    for (const Case& c : cases) {
        ControllerReading reading;
        reading.axes[SDL_CONTROLLER_AXIS_LEFTX] = c.raw;
        reading.axes[SDL_CONTROLLER_AXIS_LEFTY] = c.raw;
        // Starts at a value no case expects, so outputs left unwritten fail even where 0 is
        // wanted.
        int x = 7, y = 7;
        StickAnalog(reading, &x, &y);
        EXPECT_EQ(x, c.value) << c.raw;
        EXPECT_EQ(y, c.value) << c.raw;
    }
}

TEST(InputTest, OverrideReplacesTheDevices) {
    SetPadOverride(true, 0x15, 400, -2000);
    EXPECT_EQ(GetPadState(), 0x15u);
    int x = 0, y = 0;
    EXPECT_EQ(GetPadAnalog(&x, &y), 0);
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, -1000);  // kept within the stick's range

    // Back to the devices: no key is down and no controller is attached here.
    SetPadOverride(false);
    EXPECT_EQ(GetPadState(), 0u);
    // x and y still hold 400 and -1000, so the zeros below must come from this call.
    GetPadAnalog(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}
