/*
 * Answers pad queries by merging the keyboard with one SDL game controller, or from the override
 * alone while that is enabled. Every query that needs the controller goes through Controller(), so
 * plugging in and unplugging are noticed there, and the readings then pass to the mapping
 * functions. Key states change only when SDL's events are pumped between calls.
 */
#include "kit/input/input_devices.h"

#include <SDL.h>

#include <algorithm>

#include "kit/kit.h"
#include "kit/input/pad_mapping.h"

namespace {

SDL_GameController* g_controller = nullptr;
bool g_initTried = false;
bool g_ownsSubsystem = false;

struct PadOverride {
    bool enabled = false;
    uint32_t bits = 0;
    int x = 0;
    int y = 0;
} g_override;

// The current controller, or null; looks for one when none is open.
SDL_GameController* Controller() {
    // One attempt only: a failed start is not repeated on every query until CloseInputDevices
    // clears the flag. SDL counts subsystem starts, so a successful one here must be matched by
    // one quit.
    if (!g_initTried) {
        g_initTried = true;
        g_ownsSubsystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        g_controller = nullptr;  // SDL was shut down, which closed it
        return nullptr;
    }
    if (g_controller && !SDL_GameControllerGetAttached(g_controller)) {
        SDL_GameControllerClose(g_controller);
        g_controller = nullptr;
    }
    if (!g_controller) {
        const int count = SDL_NumJoysticks();
        for (int i = 0; i < count && !g_controller; ++i)
            if (SDL_IsGameController(i)) g_controller = SDL_GameControllerOpen(i);
    }
    return g_controller;
}

ControllerReading Read(SDL_GameController* controller) {
    ControllerReading reading;
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        reading.buttons[b] =
            SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(b)) != 0;
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        reading.axes[a] = SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(a));
    return reading;
}

}  // namespace

uint32_t GetPadState() {
    if (g_override.enabled) return g_override.bits;
    int keyCount = 0;
    const Uint8* keys = SDL_GetKeyboardState(&keyCount);
    // Kept between calls so that Enter stays suppressed when Alt is released before it.
    static bool enterWithAlt = false;
    uint32_t bits = keys ? KeyboardPadBits(keys, keyCount, &enterWithAlt) : 0;
    if (SDL_GameController* controller = Controller()) bits |= ControllerPadBits(Read(controller));
    return bits;
}

int GetPadAnalog(int* x, int* y) {
    if (g_override.enabled) {
        *x = g_override.x;
        *y = g_override.y;
        return 0;
    }
    *x = *y = 0;
    SDL_GameController* controller = Controller();
    // Without a controller both values are already zero; the keyboard never feeds them.
    if (!controller) return -1;
    StickAnalog(Read(controller), x, y);
    return 0;
}

const char* GetPadName() {
    if (g_override.enabled) return "";
    SDL_GameController* controller = Controller();
    if (!controller) return "";
    const char* name = SDL_GameControllerName(controller);
    // A nameless controller gives "?", since an empty name means there is none.
    return name && *name ? name : "?";
}

void SetPadOverride(bool enabled, uint32_t bits, int x, int y) {
    g_override.enabled = enabled;
    g_override.bits = bits;
    g_override.x = std::clamp(x, -1000, 1000);
    g_override.y = std::clamp(y, -1000, 1000);
}

void CloseInputDevices() {
    // If SDL has already shut the subsystem down, the handle is dead and must only be forgotten.
    // Clearing the flags lets a later query start again.
    if (g_controller && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(g_controller);
    g_controller = nullptr;
    if (g_ownsSubsystem && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    g_ownsSubsystem = false;
    g_initTried = false;
}
