/*
 * Mixes any number of sounds into one stereo 16-bit output. Each sound has a fixed set of voices,
 * one for each play that may overlap; Play picks and rewinds a voice, and Mix adds up the playing
 * ones in 32 bits before the limiter brings the sum back to 16. Samples come from memory or, for a
 * stream, through a cursor owned by the voice. Nothing here locks, so calls made while a device
 * thread mixes must go through MixerAccess.
 */
#include "kit/audio/audio_mixer.h"

#include <algorithm>
#include <utility>

namespace {

// Frames a streamed voice decodes at a time.
constexpr int kStreamBlockFrames = 1024;

// Counts samples, not frames, so stereo callers pass twice the frame count. A sample of 1000 at
// half of kMaxVolume adds 500. The sum may go beyond 16 bits; the limiter deals with that later.
void Accumulate(int32_t* dst, const int16_t* in, int64_t samples, int32_t volume) {
    if (volume == AudioMixer::kMaxVolume) {
        for (int64_t i = 0; i < samples; ++i) dst[i] += in[i];
    } else {
        for (int64_t i = 0; i < samples; ++i) dst[i] += in[i] * volume / AudioMixer::kMaxVolume;
    }
}

}  // namespace

AudioMixer::AudioMixer(int lookAheadFrames) : limiter_(lookAheadFrames) {
    // Enough for any device buffer, so mixing normally never allocates.
    accumulator_.reserve(2 * 8192);
    streamBlock_.resize(2 * kStreamBlockFrames);
}

// Takes interleaved stereo and returns the sound's id, its index in sounds_, or -1 when there is
// no whole frame or no voice. Adding may move the sounds in memory, so a pointer from Find must
// not be kept across it.
int AudioMixer::AddSound(std::vector<int16_t> samples, int maxPlays) {
    if (samples.size() < 2 || maxPlays < 1) return -1;
    Sound sound;
    sound.frames = static_cast<int64_t>(samples.size() / 2);
    // Drops an odd last sample: 7 samples make 3 frames, and 6 are kept.
    samples.resize(static_cast<size_t>(sound.frames) * 2);
    sound.samples = std::move(samples);
    sound.voices.resize(static_cast<size_t>(maxPlays));
    sound.live = true;
    sounds_.push_back(std::move(sound));
    return static_cast<int>(sounds_.size() - 1);
}

int AudioMixer::AddStream(std::shared_ptr<const StreamSource> source, int maxPlays) {
    if (!source || source->Frames() < 1 || maxPlays < 1) return -1;
    Sound sound;
    sound.frames = source->Frames();
    sound.stream = std::move(source);
    sound.voices.resize(static_cast<size_t>(maxPlays));
    sound.live = true;
    sounds_.push_back(std::move(sound));
    return static_cast<int>(sounds_.size() - 1);
}

// Null for an id out of range, including the -1 of a failed add, and for a removed sound.
AudioMixer::Sound* AudioMixer::Find(int sound) {
    if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return nullptr;
    Sound& s = sounds_[static_cast<size_t>(sound)];
    return s.live ? &s : nullptr;
}

const AudioMixer::Sound* AudioMixer::Find(int sound) const {
    return const_cast<AudioMixer*>(this)->Find(sound);
}

// The slot stays in the vector so that other ids keep their meaning. Voices still playing end with
// it.
bool AudioMixer::RemoveSound(int sound) {
    Sound* s = Find(sound);
    if (!s) return false;
    *s = Sound{};  // frees the samples; the id stays dead
    return true;
}

// With fromStart false, the voice started last goes on from where it stopped, or just takes the
// new loop flag if it is still playing.
bool AudioMixer::Play(int sound, bool loop, bool fromStart) {
    Sound* s = Find(sound);
    if (!s) return false;
    if (!fromStart && s->lastVoice >= 0) {
        Voice& last = s->voices[static_cast<size_t>(s->lastVoice)];
        last.loop = loop;
        if (last.playing) return true;
        // Of 1000 frames, a voice stopped at 400 resumes there; one that ran to 1000 falls through
        // to a new play.
        if (last.frame < s->frames) {
            last.playing = true;
            return true;
        }
    }
    // A new play: a free voice if there is one, else the one started longest ago.
    size_t chosen = 0;
    for (size_t i = 0; i < s->voices.size(); ++i) {
        const Voice& v = s->voices[i];
        const Voice& best = s->voices[chosen];
        // A free voice beats a playing one; between equals the lower start number wins. With all
        // playing and started as 5, 3 and 7, the second is cut off and reused.
        if (v.playing != best.playing ? !v.playing : v.started < best.started) chosen = i;
    }
    Voice& voice = s->voices[chosen];
    // The cursor is opened on the voice's first play and kept for later ones. A failure returns
    // before the voice is changed.
    if (s->stream && !voice.cursor) {
        voice.cursor = s->stream->OpenCursor();
        if (!voice.cursor) return false;
    }
    voice.frame = 0;
    voice.playing = true;
    voice.loop = loop;
    voice.started = ++playCounter_;
    s->lastVoice = static_cast<int>(chosen);
    return true;
}

bool AudioMixer::Stop(int sound) {
    Sound* s = Find(sound);
    if (!s) return false;
    // The frame position is kept, which is what lets Play resume.
    for (Voice& v : s->voices) v.playing = false;
    return true;
}

bool AudioMixer::IsPlaying(int sound) const {
    const Sound* s = Find(sound);
    if (!s) return false;
    return std::any_of(s->voices.begin(), s->voices.end(), [](const Voice& v) { return v.playing; });
}

int64_t AudioMixer::LengthFrames(int sound) const {
    const Sound* s = Find(sound);
    return s ? s->frames : -1;
}

bool AudioMixer::SetVolume(int sound, int volume) {
    Sound* s = Find(sound);
    if (!s) return false;
    s->volume = std::clamp(volume, 0, kMaxVolume);
    return true;
}

bool AudioMixer::SetLoopPoint(int sound, int ms) {
    Sound* s = Find(sound);
    if (!s || ms < 0) return false;
    // 500 ms gives frame 22050. The product is 64-bit because an int would overflow after about 48
    // seconds. A point past the end is accepted here and handled in MixVoice.
    s->loopFrame = static_cast<int64_t>(ms) * kSampleRate / 1000;
    return true;
}

// Fills the buffer in runs that stop at the sound's end. A loop from 200 in a 1000-frame sound, at
// 900 with 512 frames wanted, adds 100 frames, jumps to 200 and adds 412.
void AudioMixer::MixVoice(const Sound& sound, Voice& voice, int frames) {
    const int32_t volume = sound.volume;
    const int16_t* samples = sound.samples.data();
    int32_t* out = accumulator_.data();
    int done = 0;
    while (done < frames) {
        if (voice.frame >= sound.frames) {
            if (!voice.loop) {
                voice.playing = false;
                return;
            }
            // A loop point at or past the end would leave nothing to read and the loop would never
            // advance, so it falls back to 0.
            voice.frame = sound.loopFrame < sound.frames ? sound.loopFrame : 0;
        }
        int64_t run = std::min<int64_t>(frames - done, sound.frames - voice.frame);
        const int16_t* in = nullptr;
        if (voice.cursor) {
            // streamBlock_ holds only this many frames, so longer runs take several passes.
            run = std::min<int64_t>(run, kStreamBlockFrames);
            voice.cursor->Read(voice.frame, streamBlock_.data(), static_cast<int>(run));
            in = streamBlock_.data();
        } else {
            in = samples + voice.frame * 2;
        }
        Accumulate(out + static_cast<int64_t>(done) * 2, in, run * 2, volume);
        voice.frame += run;
        done += static_cast<int>(run);
    }
    // A play that ends exactly at the buffer's end stops now, not one buffer late.
    if (voice.frame >= sound.frames && !voice.loop) voice.playing = false;
}

void AudioMixer::Mix(int16_t* out, int frames) {
    if (frames <= 0) return;
    // Must be zeroed for each buffer, since voices only add to it.
    accumulator_.assign(static_cast<size_t>(frames) * 2, 0);
    for (Sound& sound : sounds_) {
        if (!sound.live) continue;
        for (Voice& voice : sound.voices)
            if (voice.playing) MixVoice(sound, voice, frames);
    }
    // Runs even when no voice is playing, so a silent mix goes through the limiter too.
    limiter_.Process(accumulator_.data(), out, frames);
}
