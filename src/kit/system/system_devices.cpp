/*
 * Closes the input devices first and the audio device after them.
 */
#include "kit/system/system_devices.h"

#include "kit/audio/audio_device.h"
#include "kit/input/input_devices.h"

void CloseSystemDevices() {
    CloseInputDevices();
    CloseAudioDevice();
}
