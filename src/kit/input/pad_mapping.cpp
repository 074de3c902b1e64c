/*
 * Turns key and controller readings into pad bits and stick values, following the binding tables.
 * Bits are ORed together, so several inputs can share one and table order does not matter. Nothing
 * is remembered here between calls except through the caller's enterWithAlt flag.
 */
#include "kit/input/pad_mapping.h"

#include <algorithm>

#include "kit/input/input_keys.h"

uint32_t KeyboardPadBits(const uint8_t* keys, int keyCount, bool* enterWithAlt) {
    auto held = [&](SDL_Scancode key) { return key < keyCount && keys[key] != 0; };
    const bool enter = held(SDL_SCANCODE_RETURN);
    bool fullScreenSwitch = enter && (held(SDL_SCANCODE_LALT) || held(SDL_SCANCODE_RALT));
    // Once Alt+Enter is seen, the flag holds until Enter is up, so releasing Alt first does not
    // turn the held Enter into a press.
    if (enterWithAlt) {
        fullScreenSwitch = fullScreenSwitch || (enter && *enterWithAlt);
        *enterWithAlt = fullScreenSwitch;
    }
    uint32_t bits = 0;
    for (const KeyBinding& binding : kKeyboardBindings)
        if (held(binding.key) && !(fullScreenSwitch && binding.key == SDL_SCANCODE_RETURN)) bits |= binding.bits;
    return bits;
}

uint32_t ControllerPadBits(const ControllerReading& reading) {
    uint32_t bits = 0;
    for (const ButtonBinding& binding : kControllerButtonBindings)
        if (reading.buttons[binding.button]) bits |= binding.bits;
    for (const AxisBinding& binding : kControllerTriggerBindings)
        if (reading.axes[binding.axis] > kAxisPressThreshold) bits |= binding.bits;
    const int x = reading.axes[SDL_CONTROLLER_AXIS_LEFTX];
    const int y = reading.axes[SDL_CONTROLLER_AXIS_LEFTY];
    if (x < -kAxisPressThreshold) bits |= kPadLeft;
    if (x > kAxisPressThreshold) bits |= kPadRight;
    // SDL's stick y grows downward, so negative means up.
    if (y < -kAxisPressThreshold) bits |= kPadUp;
    if (y > kAxisPressThreshold) bits |= kPadDown;
    return bits;
}

namespace {

int AxisToThousandths(int raw) {
    // The output jumps at the dead zone's edge: 3276 gives 0, 3277 gives 100.
    if (raw > -kStickDeadZone && raw < kStickDeadZone) return 0;
    return std::clamp(raw * 1000 / 32767, -1000, 1000);
}

}  // namespace

void StickAnalog(const ControllerReading& reading, int* x, int* y) {
    *x = AxisToThousandths(reading.axes[SDL_CONTROLLER_AXIS_LEFTX]);
    *y = AxisToThousandths(reading.axes[SDL_CONTROLLER_AXIS_LEFTY]);
}
