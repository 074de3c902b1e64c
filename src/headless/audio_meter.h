// What a headless run sounded like: the captured mix measured as it goes
// (peak, samples at full scale, peak and loudness per ten seconds) and,
// when asked, written as a WAV file for other tools.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class AudioMeter {
public:
    static constexpr int kWindowSeconds = 10;

    AudioMeter() = default;
    ~AudioMeter();
    AudioMeter(const AudioMeter&) = delete;
    AudioMeter& operator=(const AudioMeter&) = delete;

    // Also writes the samples to a 16-bit stereo WAV file (a native path);
    // false when it cannot be created.
    bool WriteWav(const std::string& nativePath);
    void Add(const int16_t* samples, int frames);
    // Completes the WAV file; false when writing it failed anywhere.
    bool Finish();

    int64_t frames() const { return frames_; }
    int peak() const { return peak_; }  // largest |sample|, 0..32768
    int64_t fullScaleSamples() const { return fullScale_; }
    // The measurements as one JSON object (dBFS: 20 log10(level / 32768)).
    std::string Json() const;

private:
    struct Window {
        int peak = 0;
        double sumSquares = 0.0;
        int64_t samples = 0;
    };

    int64_t frames_ = 0;
    int peak_ = 0;
    int64_t fullScale_ = 0;
    std::vector<Window> windows_;
    std::FILE* wav_ = nullptr;
    bool wavFailed_ = false;
};
