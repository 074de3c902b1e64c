// The mixer as the audio device thread runs it: one 1024-frame buffer of a
// busy moment (a looping music-length sound and a dozen overlapping effects,
// loud enough for the limiter to work). Counters: how many times faster than
// real time a buffer is mixed, the limiter's share of that time, and heap
// allocations per buffer (the device thread must make none).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "allocation_count.h"
#include "kit/audio/audio_mixer.h"
#include "kit/audio/master_limiter.h"

namespace {

constexpr int kBuffer = 1024;

std::vector<int16_t> Tone(double hz, double level, int frames) {
    std::vector<int16_t> s;
    for (int i = 0; i < frames; ++i) {
        const auto v = static_cast<int16_t>(level * 32767.0 * std::sin(6.283185307179586 * hz * i / 44100.0));
        s.push_back(v);
        s.push_back(v);
    }
    return s;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_MixBusyMoment(benchmark::State& state) {
    AudioMixer mixer;
    const int music = mixer.AddSound(Tone(110, 0.6, 44100 * 4), 3);
    mixer.Play(music, true, true);
    std::vector<int> effects;
    for (int i = 0; i < 12; ++i) effects.push_back(mixer.AddSound(Tone(300 + 97 * i, 0.4, 44100 / 4 + 500 * i), 3));
    std::vector<int16_t> out(2 * kBuffer);
    std::vector<int32_t> sum(2 * kBuffer);
    for (int i = 0; i < 2 * kBuffer; ++i) sum[static_cast<size_t>(i)] = (i % 7 - 3) * 20000;
    MasterLimiter limiter;
    double mixSeconds = 0.0, limitSeconds = 0.0;
    long buffers = 0;
    allocations = 0;
    for (auto _ : state) {
        // Keep every effect voice busy, as in a boss card with bombs.
        if (buffers % 8 == 0)
            for (int e : effects) mixer.Play(e, false, true);
        const auto start = std::chrono::steady_clock::now();
        countAllocations = true;
        mixer.Mix(out.data(), kBuffer);
        countAllocations = false;
        const auto mixed = std::chrono::steady_clock::now();
        limiter.Process(sum.data(), out.data(), kBuffer);
        const auto limited = std::chrono::steady_clock::now();
        mixSeconds += Seconds(mixed - start);
        limitSeconds += Seconds(limited - mixed);
        benchmark::DoNotOptimize(out.data());
        ++buffers;
    }
    const double audioSeconds = static_cast<double>(buffers) * kBuffer / 44100.0;
    state.counters["times_realtime"] = benchmark::Counter(audioSeconds / mixSeconds);
    state.counters["limiter_share"] = benchmark::Counter(limitSeconds / mixSeconds);
    state.counters["allocations_per_buffer"] =
        benchmark::Counter(static_cast<double>(allocations.load()) / static_cast<double>(buffers));
}
BENCHMARK(BM_MixBusyMoment)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
