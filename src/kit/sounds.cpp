// The kit's sound operations: files are decoded whole at load time, so
// playing only flips voice state under the device lock and never blocks.
#include <fstream>
#include <new>
#include <iterator>
#include <string>
#include <vector>

#include "kit/audio_device.h"
#include "kit/kit.h"
#include "kit/ogg_decode.h"
#include "kit/paths.h"

namespace {

int Result(bool ok) { return ok ? 0 : -1; }

}  // namespace

KitSound LoadSoundFile(std::string_view path, int maxPlays) {
    std::vector<int16_t> samples;
    try {
        std::ifstream file(NativePath(path), std::ios::binary);
        if (!file) return -1;
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (file.bad() || !DecodeOggVorbis(bytes, &samples)) return -1;
    } catch (const std::bad_alloc&) {
        return -1;  // too large to hold: refused like a damaged file
    }
    EnsureAudioDevice();
    MixerAccess access;
    return access.mixer().AddSound(std::move(samples), maxPlays);
}

int DeleteSound(KitSound sound) {
    MixerAccess access;
    return Result(access.mixer().RemoveSound(sound));
}

int PlaySound(KitSound sound, bool loop, bool fromStart) {
    MixerAccess access;
    return Result(access.mixer().Play(sound, loop, fromStart));
}

int StopSound(KitSound sound) {
    MixerAccess access;
    return Result(access.mixer().Stop(sound));
}

bool IsSoundPlaying(KitSound sound) {
    MixerAccess access;
    return access.mixer().IsPlaying(sound);
}

int SetSoundVolume(int volume, KitSound sound) {
    MixerAccess access;
    return Result(access.mixer().SetVolume(sound, volume));
}

int SetSoundLoopPoint(int ms, KitSound sound) {
    MixerAccess access;
    return Result(access.mixer().SetLoopPoint(sound, ms));
}
