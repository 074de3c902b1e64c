// Which keys and controller buttons set which pad bits: the one place to
// change the default assignment.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "kit/kit.h"

struct KeyBinding {
    SDL_Scancode key;
    uint32_t bits;
};

inline constexpr KeyBinding kKeyboardBindings[] = {
    {SDL_SCANCODE_DOWN, kPadDown},     // 0x1
    {SDL_SCANCODE_LEFT, kPadLeft},     // 0x2
    {SDL_SCANCODE_RIGHT, kPadRight},   // 0x4
    {SDL_SCANCODE_UP, kPadUp},         // 0x8
    {SDL_SCANCODE_Z, kPadA},           // 0x10 shot / decide
    {SDL_SCANCODE_RETURN, kPadA},      // 0x10
    {SDL_SCANCODE_SPACE, kPadA},       // 0x10
    {SDL_SCANCODE_LSHIFT, kPadB},      // 0x20 slow
    {SDL_SCANCODE_X, kPadC},           // 0x40 bomb / cancel
    {SDL_SCANCODE_C, kPadX},           // 0x80 switch
    {SDL_SCANCODE_A, kPadY},           // 0x100
    {SDL_SCANCODE_S, kPadZ},           // 0x200
    {SDL_SCANCODE_D, kPadL},           // 0x400
    {SDL_SCANCODE_Q, kPadR},           // 0x800
    {SDL_SCANCODE_ESCAPE, kPadE},      // 0x1000 pause
    {SDL_SCANCODE_W, kPadM},           // 0x2000
};

struct ButtonBinding {
    SDL_GameControllerButton button;
    uint32_t bits;
};

inline constexpr ButtonBinding kControllerButtonBindings[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kPadUp},
    {SDL_CONTROLLER_BUTTON_A, kPadA},              // 0x10
    {SDL_CONTROLLER_BUTTON_X, kPadB},              // 0x20
    {SDL_CONTROLLER_BUTTON_B, kPadC},              // 0x40
    {SDL_CONTROLLER_BUTTON_Y, kPadX},              // 0x80
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kPadY},   // 0x100
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kPadZ},  // 0x200
    {SDL_CONTROLLER_BUTTON_BACK, kPadL},           // 0x400
    {SDL_CONTROLLER_BUTTON_START, kPadE},          // 0x1000
};

struct AxisBinding {
    SDL_GameControllerAxis axis;
    uint32_t bits;
};

inline constexpr AxisBinding kControllerTriggerBindings[] = {
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, kPadR},   // 0x800
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kPadM},  // 0x2000
};

// A stick or trigger counts as pressed beyond a third of its range.
inline constexpr int kAxisPressThreshold = 32767 / 3;
// Analog readings this close to the centre are taken as zero, so that a worn
// stick does not drift.
inline constexpr int kStickDeadZone = 3277;
