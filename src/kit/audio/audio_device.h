// The one audio output: an SDL device (44100 Hz, stereo, signed 16-bit) that
// pulls from the kit's mixer, or a capture that takes the mix as the virtual
// clock runs. The device is opened on first use; when no device can be opened
// the mixer still keeps its state and the game runs silently.
#pragma once

#include "kit/audio/audio_mixer.h"

// Holds the device's lock while it lives, so the mixer can be changed while
// the device thread mixes.
class MixerAccess {
public:
    MixerAccess();
    ~MixerAccess();
    MixerAccess(const MixerAccess&) = delete;
    MixerAccess& operator=(const MixerAccess&) = delete;
    AudioMixer& mixer();
};

// Opens the device unless it is open or has already failed.
void EnsureAudioDevice();
// Closes the device (KitEnd, before SDL shuts down); the next use opens it again.
void CloseAudioDevice();
// The virtual clock moved on by ms: a capture set with SetAudioCapture takes
// that much more of the mix.
void AdvanceAudioCapture(int ms);
