// The master limiter, heard through the mixer: a mix under the knee passes
// bit for bit (only delayed), a pile-up of loud sounds stays under -1 dBFS
// with the gain eased in and out, and a quiet sound after a loud moment gets
// its level back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "kit/audio/audio_mixer.h"
#include "kit/audio/master_limiter.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kRate = AudioMixer::kSampleRate;
// -1 dBFS in 16-bit samples.
const int kMinus1dBFS = static_cast<int>(32768.0 * std::pow(10.0, -1.0 / 20.0));

// A stereo tone: `hz` at `level` of full scale, the right channel a fifth
// above so the two channels differ.
std::vector<int16_t> Tone(double hz, double level, int frames) {
    std::vector<int16_t> s;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        s.push_back(static_cast<int16_t>(std::lrint(level * 32767.0 * std::sin(2 * kPi * hz * t))));
        s.push_back(static_cast<int16_t>(std::lrint(level * 32767.0 * std::sin(2 * kPi * hz * 1.5 * t))));
    }
    return s;
}

// A noise burst with a sharp attack and a decay, like an explosion.
std::vector<int16_t> Burst(double level, int frames, unsigned seed) {
    std::vector<int16_t> s;
    for (int i = 0; i < frames; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double n = static_cast<double>((seed >> 8) & 0xffff) / 32768.0 - 1.0;
        const double v = level * 32767.0 * n * std::exp(-3.0 * i / frames);
        s.push_back(static_cast<int16_t>(std::lrint(v)));
        s.push_back(static_cast<int16_t>(std::lrint(-v)));
    }
    return s;
}

std::vector<int16_t> Mix(AudioMixer& mixer, int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    for (int done = 0; done < frames; done += 1024)
        mixer.Mix(out.data() + static_cast<size_t>(done) * 2, std::min(1024, frames - done));
    return out;
}

double Rms(const std::vector<int16_t>& s, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

}  // namespace

TEST(MasterLimiter, ASingleQuietSoundComesOutBitForBit) {
    struct Case {
        const char* name;
        std::vector<int16_t> sound;
        int volume;
    };
    const Case cases[] = {
        {"a quiet tone", Tone(440, 0.25, 20000), 255},
        {"a tone just under the knee", Tone(1000, MasterLimiter::kKnee * 0.99, 20000), 255},
        {"a loud burst at a low volume", Burst(0.95, 30000, 7), 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioMixer mixer;
        const int sound = mixer.AddSound(c.sound, 3);
        mixer.SetVolume(sound, c.volume);
        mixer.Play(sound, false, true);
        const int latency = mixer.latencyFrames();
        EXPECT_EQ(latency, MasterLimiter::kLookAheadFrames);
        const std::vector<int16_t> out = Mix(mixer, static_cast<int>(c.sound.size() / 2) + latency);
        for (int i = 0; i < 2 * latency; ++i) ASSERT_EQ(out[static_cast<size_t>(i)], 0) << "sample " << i;
        for (size_t i = 0; i < c.sound.size(); ++i)
            ASSERT_EQ(out[i + 2 * static_cast<size_t>(latency)], c.sound[i] * c.volume / 255) << "sample " << i;
    }
}

// Six loud plays at once, and a full-scale spike in silence: nothing reaches
// -1 dBFS, and the sum is held down, not muted.
TEST(MasterLimiter, PileUpsStayUnderMinusOneDbfsWithAnEasedGain) {
    AudioMixer mixer;
    std::vector<int> sounds = {
        mixer.AddSound(Tone(55, 0.9, kRate), 3),   mixer.AddSound(Tone(220, 0.8, kRate), 3),
        mixer.AddSound(Tone(1250, 0.7, kRate), 3), mixer.AddSound(Burst(0.98, kRate, 3), 3),
        mixer.AddSound(Burst(0.9, kRate / 3, 5), 3),
    };
    for (int s : sounds) mixer.Play(s, false, true);
    mixer.Play(sounds[4], false, true);  // a second play of the short burst
    const std::vector<int16_t> loud = Mix(mixer, kRate + 4000);

    AudioMixer quiet;
    std::vector<int16_t> spike(2 * 200, 0);
    spike[200] = spike[201] = 32767;  // one full-scale frame in silence
    quiet.Play(quiet.AddSound(spike, 3), false, true);
    const std::vector<int16_t> spiked = Mix(quiet, 1000);

    for (const std::vector<int16_t>* part : {&loud, &spiked}) {
        int peak = 0;
        for (int16_t v : *part) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_LE(peak, kMinus1dBFS);
        EXPECT_GT(peak, kMinus1dBFS * 0.9) << "held down, not muted";
    }
    EXPECT_GT(Rms(loud, 0, loud.size()), 0.2 * 32768) << "a loud sum stays loud";
}

TEST(MasterLimiter, TheGainNeverJumpsAndComesBackAfterALoudMoment) {
    MasterLimiter limiter;
    const int window = MasterLimiter::kLookAheadFrames + 1;
    std::vector<double> gains;
    auto feed = [&](int32_t value, int frames) {
        for (int i = 0; i < frames; ++i) {
            const int32_t in[2] = {(i & 1) ? value : -value, value};  // full swings at half the rate
            int16_t out[2];
            limiter.Process(in, out, 1);
            gains.push_back(limiter.gain());
            ASSERT_LE(std::abs(out[0]), kMinus1dBFS);
            ASSERT_LE(std::abs(out[1]), kMinus1dBFS);
        }
    };
    feed(8000, 500);
    feed(200000, 3000);  // six times full scale
    feed(8000, 5 * kRate);
    for (size_t i = 1; i < gains.size(); ++i)
        ASSERT_LE(std::fabs(gains[i] - gains[i - 1]), 1.0 / window + 1e-9) << "frame " << i;
    const double lowest = *std::min_element(gains.begin(), gains.end());
    EXPECT_LT(lowest, 0.15);
    // The release: most of the way back within half a second, within 0.1 dB
    // after one and a half, and exactly back after five.
    const size_t end = 3500;
    EXPECT_GT(gains[end + kRate / 2], 0.9);
    EXPECT_GT(gains[end + kRate * 3 / 2], std::pow(10.0, -0.1 / 20.0));
    EXPECT_EQ(gains.back(), 1.0);

    // Without look-ahead the attack is instant and the ceiling still holds.
    MasterLimiter instant(0);
    EXPECT_EQ(instant.latencyFrames(), 0);
    const int32_t in[4] = {1000, -1000, 300000, -300000};
    int16_t out[4];
    instant.Process(in, out, 2);
    EXPECT_EQ(out[0], 1000);
    EXPECT_EQ(out[1], -1000);
    EXPECT_LE(out[2], kMinus1dBFS);
    EXPECT_GT(out[2], kMinus1dBFS * 0.9);
}

TEST(MasterLimiter, AQuietSoundAfterALoudMomentKeepsItsLevel) {
    AudioMixer mixer;
    const std::vector<int16_t> quietTone = Tone(330, 0.2, 8 * kRate);
    const int loud = mixer.AddSound(Burst(1.0, kRate / 2, 11), 3);
    const int quiet = mixer.AddSound(quietTone, 3);
    for (int i = 0; i < 3; ++i) mixer.Play(loud, false, true);
    mixer.Play(quiet, false, true);
    const std::vector<int16_t> out = Mix(mixer, 8 * kRate);
    const size_t lag = 2 * static_cast<size_t>(mixer.latencyFrames());
    // One second after the burst ends the tone is back within 0.1 dB.
    const size_t from = 2 * static_cast<size_t>(3 * kRate / 2), to = 2 * static_cast<size_t>(2 * kRate);
    const double ratio = Rms(out, from + lag, to + lag) / Rms(quietTone, from, to);
    EXPECT_NEAR(20 * std::log10(ratio), 0.0, 0.1);
    // And after a few seconds it is bit for bit the tone again.
    for (size_t i = 2 * 6 * kRate; i < quietTone.size() - lag; ++i) ASSERT_EQ(out[i + lag], quietTone[i]) << i;
}
