#include "kit/audio/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "kit/kit.h"

namespace {

// Never destroyed: the device thread may still pull samples while the
// program's statics are torn down at exit.
AudioMixer& Mixer() {
    static AudioMixer& mixer = *new AudioMixer;
    return mixer;
}
SDL_AudioDeviceID g_device = 0;
bool g_openFailed = false;
bool g_ownsSubsystem = false;
AudioCapture g_capture;
int64_t g_captureOwed = 0;  // ms x sample rate not yet mixed, below one frame

void PullSamples(void*, Uint8* stream, int bytes) {
    // SDL holds the device lock while it calls us.
    Mixer().Mix(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(2 * sizeof(int16_t)));
}

// SDL may have been shut down behind our back (SDL_Quit closes every device).
void ForgetDeviceIfSdlQuit() {
    if (g_device != 0 && SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        g_device = 0;
        g_ownsSubsystem = false;
    }
}

}  // namespace

MixerAccess::MixerAccess() {
    ForgetDeviceIfSdlQuit();
    if (g_device != 0) SDL_LockAudioDevice(g_device);
}

MixerAccess::~MixerAccess() {
    if (g_device != 0) SDL_UnlockAudioDevice(g_device);
}

AudioMixer& MixerAccess::mixer() { return Mixer(); }

void EnsureAudioDevice() {
    ForgetDeviceIfSdlQuit();
    // A capture takes every sample itself; a device would pull some away.
    const KitOptions& options = GetKitOptions();
    if (g_device != 0 || g_openFailed || g_capture || !options.audioDevice) return;
    // A headless run is never heard, whatever the environment says, unless
    // it asks to be.
    if (options.headless && !options.headlessSound)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        g_openFailed = true;
        return;
    }
    g_ownsSubsystem = true;
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;  // about 23 ms
    want.callback = PullSamples;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants.
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (g_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_ownsSubsystem = false;
        g_openFailed = true;
        return;
    }
    SDL_PauseAudioDevice(g_device, 0);
}

void CloseAudioDevice() {
    ForgetDeviceIfSdlQuit();
    if (g_device != 0) SDL_CloseAudioDevice(g_device);
    g_device = 0;
    if (g_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_ownsSubsystem = false;
    g_openFailed = false;
}

void SetAudioCapture(AudioCapture capture) {
    g_capture = std::move(capture);
    g_captureOwed = 0;
}

void AdvanceAudioCapture(int ms) {
    if (!g_capture || ms <= 0) return;
    g_captureOwed += static_cast<int64_t>(ms) * AudioMixer::kSampleRate;
    int64_t frames = g_captureOwed / 1000;
    g_captureOwed %= 1000;
    constexpr int kBlock = 1024;
    static int16_t block[2 * kBlock];
    while (frames > 0) {
        const int n = static_cast<int>(std::min<int64_t>(frames, kBlock));
        Mixer().Mix(block, n);
        g_capture(block, n);
        frames -= n;
    }
}
