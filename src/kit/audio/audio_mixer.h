// Mixes the loaded sounds into one 44100 Hz 16-bit stereo stream. Knows
// nothing of the audio device: the caller serialises access (the kit holds the
// device lock) and pulls samples with Mix. A sound either holds its samples
// or is streamed: decoded block by block as it plays. The sum goes through
// the master limiter, so it never clips.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kit/audio/master_limiter.h"
#include "kit/audio/sound_stream.h"

class AudioMixer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kMaxVolume = 255;

    // lookAheadFrames: the limiter's (0 mixes without delay: each frame out
    // is the sum of that frame).
    explicit AudioMixer(int lookAheadFrames = MasterLimiter::kLookAheadFrames);

    // samples: interleaved left/right frames. Returns the sound's id (ids are
    // never reused), or -1 for an empty sound or maxPlays below 1.
    int AddSound(std::vector<int16_t> samples, int maxPlays);
    // A streamed sound: -1 for a null or empty source or maxPlays below 1.
    // Each play opens its own cursor on first use and keeps it.
    int AddStream(std::shared_ptr<const StreamSource> source, int maxPlays);
    bool RemoveSound(int sound);

    // fromStart: a new play from the top, taking a free voice or, when all
    // maxPlays are busy, the oldest one. Otherwise the last play goes on where
    // it stopped (from the top when it never started or ran to its end).
    // loop: at the end continue at the loop point.
    bool Play(int sound, bool loop, bool fromStart);
    bool Stop(int sound);  // every play; positions are kept for a resume
    bool IsPlaying(int sound) const;
    // The sound's length in frames, -1 for no such sound.
    int64_t LengthFrames(int sound) const;
    bool SetVolume(int sound, int volume);  // 0..255, linear gain volume/255
    // The loop point in milliseconds (ms * 44100 / 1000 frames). A point at or
    // past the end loops to the start.
    bool SetLoopPoint(int sound, int ms);

    // Writes frames stereo frames (2 * frames samples) of the mixed output,
    // latencyFrames() behind the voices.
    void Mix(int16_t* out, int frames);
    int latencyFrames() const { return limiter_.latencyFrames(); }

private:
    struct Voice {
        int64_t frame = 0;   // next frame to play
        bool playing = false;
        bool loop = false;
        uint64_t started = 0;  // play order; 0 = never used
        std::unique_ptr<StreamCursor> cursor;  // streamed sounds only
    };
    struct Sound {
        std::vector<int16_t> samples;
        std::shared_ptr<const StreamSource> stream;  // set: samples stay empty
        int64_t frames = 0;
        std::vector<Voice> voices;
        int lastVoice = -1;
        int volume = kMaxVolume;
        int64_t loopFrame = 0;
        bool live = false;
    };

    Sound* Find(int sound);
    const Sound* Find(int sound) const;
    void MixVoice(const Sound& sound, Voice& voice, int frames);

    std::vector<Sound> sounds_;
    std::vector<int32_t> accumulator_;
    std::vector<int16_t> streamBlock_;  // a streamed voice's frames before mixing
    uint64_t playCounter_ = 0;
    MasterLimiter limiter_;
};
