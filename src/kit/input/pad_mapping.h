// Turns raw device readings into pad bits and analog values, apart from SDL's
// device handling so that the assignment can be checked without hardware.
#pragma once

#include <SDL.h>

#include <cstdint>

// keys: SDL's keyboard state array, indexed by scancode. Enter pressed with
// Alt is the full-screen switch: *enterWithAlt (when given) remembers it, so
// that Enter does not count as the shot key until it is let go, even when
// Alt is let go first.
uint32_t KeyboardPadBits(const uint8_t* keys, int keyCount, bool* enterWithAlt = nullptr);

struct ControllerReading {
    bool buttons[SDL_CONTROLLER_BUTTON_MAX] = {};
    int16_t axes[SDL_CONTROLLER_AXIS_MAX] = {};
};
uint32_t ControllerPadBits(const ControllerReading& reading);

// The left stick as -1000..1000 each, y positive down.
void StickAnalog(const ControllerReading& reading, int* x, int* y);
