// The kit's millisecond clock. Under the virtual clock time only moves when
// the game waits, so a headless run sees the same times on every machine and
// never sleeps.
#include <SDL.h>

#include <cstdint>

#include "kit/audio/audio_device.h"
#include "kit/kit.h"

namespace {

int64_t g_virtualMs = 0;

// Longer waits are cut into slices so that the window's events keep flowing.
constexpr int kWaitSliceMs = 16;

}  // namespace

int GetTimeMs() {
    if (GetKitOptions().virtualClock) return static_cast<int>(g_virtualMs);
    return static_cast<int>(SDL_GetTicks64());
}

void WaitMs(int ms) {
    if (ms <= 0) return;
    if (GetKitOptions().virtualClock) {
        g_virtualMs += ms;
        AdvanceAudioCapture(ms);
        return;
    }
    const uint64_t end = SDL_GetTicks64() + static_cast<uint64_t>(ms);
    for (;;) {
        const uint64_t now = SDL_GetTicks64();
        if (now >= end) break;
        const uint64_t left = end - now;
        SDL_Delay(static_cast<Uint32>(left < kWaitSliceMs ? left : kWaitSliceMs));
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_PumpEvents();
    }
}
