// The kit's clocks: milliseconds for the game, microseconds for pacing the
// frames. Under the virtual clock time only moves when the game waits, so a
// headless run sees the same times on every machine and never sleeps.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "kit/audio/audio_device.h"
#include "kit/kit.h"

namespace {

int64_t g_virtualUs = 0;

// Longer waits are cut into slices so that the window's events keep flowing.
constexpr int kWaitSliceMs = 16;
// A sleep may end this late; the rest of a precise wait is spent awake.
constexpr int64_t kSleepOvershootUs = 1500;

int64_t SteadyUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// The virtual clock moves on: a capture of the mix takes the milliseconds it crossed.
void AdvanceVirtual(int64_t to) {
    const int64_t crossedMs = to / 1000 - g_virtualUs / 1000;
    g_virtualUs = to;
    if (crossedMs > 0) AdvanceAudioCapture(static_cast<int>(crossedMs));
}

void PumpIfWindow() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_PumpEvents();
}

}  // namespace

int GetTimeMs() {
    if (GetKitOptions().virtualClock) return static_cast<int>(g_virtualUs / 1000);
    return static_cast<int>(SDL_GetTicks64());
}

int64_t GetTimeUs() {
    if (GetKitOptions().virtualClock) return g_virtualUs;
    return SteadyUs();
}

void WaitMs(int ms) {
    if (ms <= 0) return;
    if (GetKitOptions().virtualClock) {
        AdvanceVirtual(g_virtualUs + static_cast<int64_t>(ms) * 1000);
        return;
    }
    const uint64_t end = SDL_GetTicks64() + static_cast<uint64_t>(ms);
    for (;;) {
        const uint64_t now = SDL_GetTicks64();
        if (now >= end) break;
        const uint64_t left = end - now;
        SDL_Delay(static_cast<Uint32>(left < kWaitSliceMs ? left : kWaitSliceMs));
        PumpIfWindow();
    }
}

void WaitUntilUs(int64_t deadline) {
    if (GetKitOptions().virtualClock) {
        if (deadline > g_virtualUs) AdvanceVirtual(deadline);
        return;
    }
    // Sleep while the deadline is well away, then stay awake for the last
    // stretch: the scheduler's sleeps end up to a millisecond or more late.
    for (;;) {
        const int64_t left = deadline - SteadyUs();
        if (left <= 0) break;
        if (left > kSleepOvershootUs) {
            const int64_t nap = left - kSleepOvershootUs;
            std::this_thread::sleep_for(std::chrono::microseconds(nap < kWaitSliceMs * 1000 ? nap : kWaitSliceMs * 1000));
            PumpIfWindow();
        } else if (left > 200) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        } else {
            std::this_thread::yield();
        }
    }
    PumpIfWindow();
}
