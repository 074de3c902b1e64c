// The kit's sound operations. Short sounds (the effects) are decoded whole
// at load, so playing them only flips voice state under the device lock.
// Long sounds (the music) keep their encoded bytes and are decoded in small
// blocks while they play, so memory does not grow with their length and
// loading them costs only their headers.
#include <memory>
#include <string>
#include <vector>

#include "kit/audio/audio_device.h"
#include "kit/system/file_read.h"
#include "kit/kit.h"
#include "kit/audio/ogg_decode.h"
#include "kit/audio/ogg_file.h"
#include "kit/audio/ogg_stream.h"
#include "kit/system/paths.h"
#include "kit/text/text_encoding.h"

namespace {

// Sounds longer than this are streamed.
constexpr double kStreamedSeconds = 10.0;
// Hours of compressed sound: more than any track, and a bound on what one file may take.
constexpr size_t kSoundFileMaxBytes = size_t{64} << 20;

int Result(bool ok) { return ok ? 0 : -1; }

void LogSoundFault(std::string_view path, const std::string& whatUtf8) {
    LogLine(std::string(path) + Utf8ToSjis(": " + whatUtf8 + "\n"));
}

}  // namespace

KitSound LoadSoundFile(std::string_view path, int maxPlays) {
    std::string bytes;
    if (!ReadWholeFile(NativePath(path), &bytes, kSoundFileMaxBytes)) return -1;
    OggProbe probe;
    if (!ProbeOggVorbis(bytes, &probe)) return -1;
    if (!SaneSampleRate(probe.rate)) {
        LogSoundFault(path, "サンプリング周波数 " + std::to_string(probe.rate) + " Hz の音声は読み込めません（" +
                                std::to_string(kMinSampleRate) + "〜" + std::to_string(kMaxSampleRate) + " Hz）。");
        return -1;
    }

    std::shared_ptr<const StreamSource> stream;
    std::vector<int16_t> samples;
    if (probe.seconds > kStreamedSeconds || !GetKitOptions().decodeSounds) {
        stream = MakeOggStream(std::move(bytes));
        if (!stream) return -1;
    } else {
        bool cut = false;
        if (!DecodeOggVorbis(bytes, &samples, kMaxDecodedFrames, &cut)) return -1;
        if (cut)
            LogSoundFault(path, "長すぎるため " + std::to_string(kMaxDecodedFrames / AudioMixer::kSampleRate) +
                                    " 秒で切りました。");
    }
    EnsureAudioDevice();
    MixerAccess access;
    return stream ? access.mixer().AddStream(std::move(stream), maxPlays)
                  : access.mixer().AddSound(std::move(samples), maxPlays);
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

int GetSoundLengthMs(KitSound sound) {
    MixerAccess access;
    const int64_t frames = access.mixer().LengthFrames(sound);
    return frames < 0 ? -1 : static_cast<int>(frames * 1000 / AudioMixer::kSampleRate);
}

int SetSoundVolume(int volume, KitSound sound) {
    MixerAccess access;
    return Result(access.mixer().SetVolume(sound, volume));
}

int SetSoundLoopPoint(int ms, KitSound sound) {
    MixerAccess access;
    return Result(access.mixer().SetLoopPoint(sound, ms));
}
