// The kit's sound operations: files are decoded whole into memory, so playing
// only flips voice state under the device lock and never blocks. Long sounds
// (the music) decode on worker threads while start-up goes on loading; the
// first play of such a sound waits for its samples (until then it is a silent
// stand-in that keeps its volume and loop point).
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "kit/audio_device.h"
#include "kit/kit.h"
#include "kit/ogg_decode.h"
#include "kit/paths.h"
#include "kit/sound_decoding.h"

namespace {

constexpr double kBackgroundDecodeSeconds = 10.0;

int Result(bool ok) { return ok ? 0 : -1; }

// Sounds whose samples are still being decoded. Only the game thread touches it.
std::map<KitSound, std::future<std::vector<int16_t>>>& Pending() {
    static auto* pending = new std::map<KitSound, std::future<std::vector<int16_t>>>;
    return *pending;
}

// A decode that fails after a good header leaves the sound silent, as a file
// damaged after its first samples keeps what it had.
void FinishDecoding(KitSound sound) {
    auto& pending = Pending();
    auto it = pending.find(sound);
    if (it == pending.end()) return;
    std::vector<int16_t> samples = it->second.get();
    pending.erase(it);
    MixerAccess access;
    access.mixer().SetSamples(sound, std::move(samples));
}

}  // namespace

void FinishSoundDecoding() {
    while (!Pending().empty()) FinishDecoding(Pending().begin()->first);
}

KitSound LoadSoundFile(std::string_view path, int maxPlays) {
    std::vector<int16_t> samples;
    std::string bytes;
    bool background = false;
    try {
        std::ifstream file(NativePath(path), std::ios::binary);
        if (!file) return -1;
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (file.bad()) return -1;
        const double seconds = OggVorbisSeconds(bytes);
        if (seconds < 0) return -1;
        background = seconds > kBackgroundDecodeSeconds;
        // One silent frame stands in until the worker's samples arrive.
        if (background) samples.assign(2, 0);
        else if (!DecodeOggVorbis(bytes, &samples)) return -1;
    } catch (const std::bad_alloc&) {
        return -1;  // too large to hold: refused like a damaged file
    }
    EnsureAudioDevice();
    KitSound sound = -1;
    {
        MixerAccess access;
        sound = access.mixer().AddSound(std::move(samples), maxPlays);
    }
    if (sound != -1 && background) {
        Pending()[sound] = std::async(std::launch::async, [bytes = std::move(bytes)] {
            std::vector<int16_t> decoded;
            DecodeOggVorbis(bytes, &decoded);
            return decoded;
        });
    }
    return sound;
}

int DeleteSound(KitSound sound) {
    FinishDecoding(sound);
    MixerAccess access;
    return Result(access.mixer().RemoveSound(sound));
}

int PlaySound(KitSound sound, bool loop, bool fromStart) {
    FinishDecoding(sound);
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
