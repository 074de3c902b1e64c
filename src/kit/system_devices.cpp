/*
 * Shuts down input, then sound decoding, and the audio device last.
 */
#include "kit/system_devices.h"

#include "kit/audio_device.h"
#include "kit/input_devices.h"
#include "kit/sound_decoding.h"

void CloseSystemDevices() {
    CloseInputDevices();
    FinishSoundDecoding();
    CloseAudioDevice();
}
