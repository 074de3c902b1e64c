#include "kit/system_devices.h"

#include "kit/audio_device.h"
#include "kit/input_devices.h"

void CloseSystemDevices() {
    CloseInputDevices();
    CloseAudioDevice();
}
