#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kit/audio/audio_mixer.h"
#include "kit/audio/sound_stream.h"

namespace {

// The voice tests mix without the limiter's look-ahead, so each frame out is
// the sum of that same frame; the limiter has tests of its own.
constexpr int kNoDelay = 0;

// A sound whose frame i holds (i + 1, -(i + 1)), so any sample tells which
// frame it came from.
std::vector<int16_t> Ramp(int frames) {
    std::vector<int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(static_cast<int16_t>(i + 1));
        samples.push_back(static_cast<int16_t>(-(i + 1)));
    }
    return samples;
}

std::vector<int16_t> Constant(int frames, int16_t value) {
    return std::vector<int16_t>(static_cast<size_t>(frames) * 2, value);
}

// Mixes frames in uneven chunks, so that loops and ends fall inside buffers
// and on their edges; returns the left channel.
std::vector<int> MixLeft(AudioMixer& mixer, int frames, int chunk = 37) {
    std::vector<int> left;
    std::vector<int16_t> buffer;
    while (frames > 0) {
        const int n = std::min(chunk, frames);
        buffer.assign(static_cast<size_t>(n) * 2, 12345);
        mixer.Mix(buffer.data(), n);
        for (int i = 0; i < n; ++i) left.push_back(buffer[static_cast<size_t>(i) * 2]);
        frames -= n;
    }
    return left;
}

// The Ramp as a streamed sound; counts the cursors opened.
class RampSource : public StreamSource {
public:
    explicit RampSource(int frames) : frames_(frames) {}
    int64_t Frames() const override { return frames_; }
    std::unique_ptr<StreamCursor> OpenCursor() const override {
        ++cursors;
        return std::make_unique<Cursor>(frames_);
    }
    mutable int cursors = 0;

private:
    struct Cursor : StreamCursor {
        explicit Cursor(int64_t frames) : frames(frames) {}
        void Read(int64_t position, int16_t* out, int n) override {
            for (int i = 0; i < n; ++i) {
                const int64_t f = position + i;
                const int16_t v = f < frames ? static_cast<int16_t>(f + 1) : 0;
                out[2 * i] = v;
                out[2 * i + 1] = static_cast<int16_t>(-v);
            }
        }
        int64_t frames;
    };
    int64_t frames_;
};

}  // namespace

// A streamed sound plays exactly as the same samples held in memory: loops,
// overlapping plays, stop and resume, volume.
TEST(AudioMixerTest, StreamedSoundsMixLikeHeldOnes) {
    for (int chunk : {37, 1024, 3000}) {
        auto source = std::make_shared<RampSource>(5000);
        AudioMixer held, streamed;
        const int a = held.AddSound(Ramp(5000), 3);
        const int b = streamed.AddStream(source, 3);
        ASSERT_GE(b, 0);
        std::vector<int> heldOut, streamedOut;
        auto both = [&](auto step) {
            step(held, a);
            step(streamed, b);
        };
        auto mix = [&](int frames) {
            for (int v : MixLeft(held, frames, chunk)) heldOut.push_back(v);
            for (int v : MixLeft(streamed, frames, chunk)) streamedOut.push_back(v);
        };
        both([](AudioMixer& m, int s) {
            m.SetLoopPoint(s, 50);  // frame 2205
            m.Play(s, true, true);
        });
        mix(6000);
        both([](AudioMixer& m, int s) { m.Play(s, false, true); });  // a second play over the loop
        mix(2500);
        both([](AudioMixer& m, int s) {
            m.Stop(s);
            m.SetVolume(s, 100);
        });
        mix(100);
        both([](AudioMixer& m, int s) { m.Play(s, true, false); });  // resumes the last play
        mix(9000);
        EXPECT_EQ(streamedOut, heldOut) << "chunk " << chunk;
        EXPECT_EQ(source->cursors, 2) << "one cursor per voice, kept between plays";
    }
    AudioMixer mixer(kNoDelay);
    EXPECT_EQ(mixer.AddStream(nullptr, 3), -1);
    EXPECT_EQ(mixer.AddStream(std::make_shared<RampSource>(0), 3), -1);
    EXPECT_EQ(mixer.AddStream(std::make_shared<RampSource>(10), 0), -1);
}

TEST(AudioMixerTest, LoopContinuesAtLoopPointWithoutGap) {
    struct Case {
        int loopMs;     // -1: no loop point set
        int loopFrame;  // where the loop lands
    };
    // 1 ms is 44 frames; a point past the 100-frame sound loops to the start.
    const Case cases[] = {{-1, 0}, {0, 0}, {1, 44}, {2, 88}, {10, 0}};
    for (const Case& c : cases) {
        for (int chunk : {37, 100, 7}) {
            AudioMixer mixer(kNoDelay);
            const int sound = mixer.AddSound(Ramp(100), 3);
            if (c.loopMs >= 0) {
                ASSERT_TRUE(mixer.SetLoopPoint(sound, c.loopMs));
            }
            ASSERT_TRUE(mixer.Play(sound, true, true));

            std::vector<int> expected;
            for (int i = 0; i < 100; ++i) expected.push_back(i + 1);
            while (expected.size() < 400)
                for (int i = c.loopFrame; i < 100 && expected.size() < 400; ++i) expected.push_back(i + 1);
            EXPECT_EQ(MixLeft(mixer, 400, chunk), expected) << "loop " << c.loopMs << " ms, chunk " << chunk;
            EXPECT_TRUE(mixer.IsPlaying(sound));
        }
    }
}

TEST(AudioMixerTest, PlayWithoutLoopEndsInSilence) {
    for (int chunk : {37, 50}) {  // 50 ends the sound exactly at a buffer's end
        AudioMixer mixer(kNoDelay);
        const int sound = mixer.AddSound(Ramp(100), 3);
        mixer.Play(sound, false, true);
        const std::vector<int> left = MixLeft(mixer, 100, chunk);
        EXPECT_EQ(left.back(), 100);
        EXPECT_FALSE(mixer.IsPlaying(sound)) << "chunk " << chunk;
        EXPECT_EQ(MixLeft(mixer, 20), std::vector<int>(20, 0));
    }
}

TEST(AudioMixerTest, AtMostMaxPlaysOverlapAndTheOldestIsTakenOver) {
    AudioMixer mixer(kNoDelay);
    const int sound = mixer.AddSound(Ramp(1000), 3);
    mixer.Play(sound, false, true);  // A
    MixLeft(mixer, 10);
    mixer.Play(sound, false, true);  // B
    MixLeft(mixer, 10);
    mixer.Play(sound, false, true);  // C
    EXPECT_EQ(MixLeft(mixer, 10).front(), 21 + 11 + 1);  // A at frame 20, B at 10, C at 0
    mixer.Play(sound, false, true);  // D takes over A (at 30)
    EXPECT_EQ(MixLeft(mixer, 1).front(), 21 + 11 + 1);   // B at 20, C at 10, D at 0
}

TEST(AudioMixerTest, ResumeGoesOnWhereThePlayStopped) {
    AudioMixer mixer(kNoDelay);
    const int sound = mixer.AddSound(Ramp(100), 1);
    EXPECT_FALSE(mixer.IsPlaying(sound));
    mixer.Play(sound, false, false);  // never played: starts at the top
    EXPECT_EQ(MixLeft(mixer, 10).front(), 1);
    mixer.Stop(sound);
    EXPECT_FALSE(mixer.IsPlaying(sound));
    EXPECT_EQ(MixLeft(mixer, 5), std::vector<int>(5, 0));

    mixer.Play(sound, false, false);
    EXPECT_TRUE(mixer.IsPlaying(sound));
    EXPECT_EQ(MixLeft(mixer, 5).front(), 11);
    mixer.Play(sound, false, false);  // already playing: left alone
    EXPECT_EQ(MixLeft(mixer, 1).front(), 16);

    mixer.Play(sound, false, true);
    EXPECT_EQ(MixLeft(mixer, 1).front(), 1);

    MixLeft(mixer, 200);  // run to the end
    mixer.Play(sound, false, false);  // a finished play starts again
    EXPECT_EQ(MixLeft(mixer, 1).front(), 1);
}

TEST(AudioMixerTest, VolumeScalesLinearly) {
    struct Case {
        int volume;
        int expected;  // 1000 at this volume
    };
    const Case cases[] = {{255, 1000}, {128, 501}, {1, 3}, {0, 0}, {300, 1000}, {-4, 0}};
    for (const Case& c : cases) {
        AudioMixer mixer(kNoDelay);
        const int sound = mixer.AddSound(Constant(10, 1000), 3);
        mixer.SetVolume(sound, c.volume);
        mixer.Play(sound, false, true);
        EXPECT_EQ(MixLeft(mixer, 1).front(), c.expected) << "volume " << c.volume;
    }
}

TEST(AudioMixerTest, StopEndsEveryPlayOfOneSoundOnly) {
    AudioMixer mixer(kNoDelay);
    const int a = mixer.AddSound(Constant(100, 10), 3);
    const int b = mixer.AddSound(Constant(100, 1), 3);
    mixer.Play(a, true, true);
    mixer.Play(a, true, true);
    mixer.Play(b, true, true);
    EXPECT_EQ(MixLeft(mixer, 1).front(), 21);
    EXPECT_TRUE(mixer.Stop(a));
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_TRUE(mixer.IsPlaying(b));
    EXPECT_EQ(MixLeft(mixer, 1).front(), 1);
}

TEST(AudioMixerTest, BadIdsAndEmptySoundsAreRefused) {
    AudioMixer mixer(kNoDelay);
    EXPECT_EQ(mixer.AddSound({}, 3), -1);
    EXPECT_EQ(mixer.AddSound(Ramp(10), 0), -1);
    const int sound = mixer.AddSound(Ramp(10), 3);
    ASSERT_GE(sound, 0);
    EXPECT_FALSE(mixer.SetLoopPoint(sound, -1));
    for (int bad : {-1, sound + 1}) {
        EXPECT_FALSE(mixer.Play(bad, false, true));
        EXPECT_FALSE(mixer.Stop(bad));
        EXPECT_FALSE(mixer.SetVolume(bad, 10));
        EXPECT_FALSE(mixer.IsPlaying(bad));
    }
    mixer.Play(sound, true, true);
    EXPECT_TRUE(mixer.RemoveSound(sound));
    EXPECT_FALSE(mixer.Play(sound, false, true));
    EXPECT_FALSE(mixer.RemoveSound(sound));
    EXPECT_EQ(MixLeft(mixer, 5), std::vector<int>(5, 0));
    EXPECT_EQ(mixer.AddSound(Ramp(10), 3), sound + 1);  // a deleted id is not handed out again
}

// A sound's length, held or streamed, for the music room's clock.
TEST(AudioMixerTest, LengthIsKnownForHeldAndStreamedSounds) {
    AudioMixer mixer(kNoDelay);
    const int held = mixer.AddSound(Ramp(44100), 1);
    const int streamed = mixer.AddStream(std::make_shared<RampSource>(88200 + 441), 1);
    EXPECT_EQ(mixer.LengthFrames(held), 44100);
    EXPECT_EQ(mixer.LengthFrames(streamed), 88200 + 441);
    EXPECT_EQ(mixer.LengthFrames(streamed + 1), -1);
    mixer.RemoveSound(held);
    EXPECT_EQ(mixer.LengthFrames(held), -1);
}
