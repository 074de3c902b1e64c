// How loud a sound is, measured the way the sound effects are levelled and
// checked: the peak, the plain RMS, and the loudness, which is the RMS of the
// loudest 50 ms after the K-weighting of broadcast loudness meters (ITU-R
// BS.1770: low rumble counts less, presence above 2 kHz a little more), so
// that a low boom and a bright tick that measure the same sound about as
// loud. Header only: the generator and its tests share it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace loudness {

inline double Db(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -200.0; }

// One biquad section (direct form I).
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting, designed for the sample rate.
inline std::vector<Biquad> KWeighting(double rate) {
    constexpr double kPi = 3.141592653589793;
    std::vector<Biquad> stages;
    {  // high shelf, +4 dB above about 1.7 kHz
        const double gainDb = 3.99984385397, q = 0.7071752369554193, fc = 1681.9744509555319;
        const double a = std::pow(10.0, gainDb / 40.0), w = 2 * kPi * fc / rate;
        const double alpha = std::sin(w) / (2 * q), c = std::cos(w), s = 2 * std::sqrt(a) * alpha;
        const double a0 = (a + 1) - (a - 1) * c + s;
        stages.push_back({a * ((a + 1) + (a - 1) * c + s) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
                          a * ((a + 1) + (a - 1) * c - s) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
                          ((a + 1) - (a - 1) * c - s) / a0});
    }
    {  // high pass at about 38 Hz
        const double q = 0.5003270373253953, fc = 38.13547087613982, w = 2 * kPi * fc / rate;
        const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        stages.push_back({(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0});
    }
    return stages;
}

struct Levels {
    double peakDb = -200.0;      // largest |sample|
    double rmsDb = -200.0;       // RMS of the whole sound
    double loudnessDb = -200.0;  // K-weighted RMS of the loudest 50 ms
    double weightedRmsDb = -200.0;  // K-weighted RMS of the whole sound (music)
};

// Interleaved samples (-1..1) of `channels` channels at `rate`. The weighted
// power is averaged over the channels, so a mono sound played on both reads
// as that channel alone.
inline Levels Measure(const std::vector<float>& samples, int channels, double rate = 44100.0) {
    Levels levels;
    const size_t frames = channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
    if (frames == 0) return levels;
    std::vector<double> power(frames, 0.0);
    double peak = 0.0, sum = 0.0;
    for (int c = 0; c < channels; ++c) {
        std::vector<Biquad> k = KWeighting(rate);
        for (size_t i = 0; i < frames; ++i) {
            const double x = samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            peak = std::max(peak, std::fabs(x));
            sum += x * x;
            double y = x;
            for (Biquad& stage : k) y = stage.Run(y);
            power[i] += y * y;
        }
    }
    const size_t window = std::min(frames, static_cast<size_t>(rate * 0.05));
    double running = 0.0, loudest = 0.0, total = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        running += power[i];
        total += power[i];
        if (i >= window) running -= power[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, running);
    }
    levels.peakDb = Db(peak);
    levels.rmsDb = Db(std::sqrt(sum / static_cast<double>(frames * static_cast<size_t>(channels))));
    levels.loudnessDb = Db(std::sqrt(std::max(0.0, loudest) / static_cast<double>(window) / channels));
    levels.weightedRmsDb = Db(std::sqrt(total / static_cast<double>(frames) / channels));
    return levels;
}

}  // namespace loudness
