/*
 * Measures 16-bit stereo sound as it arrives and can copy it to a WAV file. Add updates the totals
 * and the current window, then appends the same samples to the file; Json reads those figures
 * without changing them. WriteWav has to come before the first Add, because Finish writes the
 * header's length from every frame measured.
 */
#include "headless/audio_meter.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

constexpr int kRate = 44100;
constexpr int64_t kWindowFrames = int64_t{kRate} * AudioMeter::kWindowSeconds;

// Low byte first whatever the host's order: 44100 (0xAC44) in 4 bytes goes out as 44 AC 00 00.
void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::string WavHeader(int64_t frames) {
    const uint32_t dataBytes = static_cast<uint32_t>(frames * 4);
    std::string h = "RIFF";
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
    PutLe(h, 36 + dataBytes, 4);
    h += "WAVEfmt ";
    PutLe(h, 16, 4);
    PutLe(h, 1, 2);  // PCM
    PutLe(h, 2, 2);
    PutLe(h, kRate, 4);
    PutLe(h, kRate * 4, 4);
    PutLe(h, 4, 2);
    PutLe(h, 16, 2);
    h += "data";
    PutLe(h, dataBytes, 4);
    return h;
}

// Silence gets a floor of -200, since log10(0) is minus infinity, which JSON cannot hold.
double Dbfs(double level) { return level > 0.0 ? 20.0 * std::log10(level / 32768.0) : -200.0; }

std::string Number(double v) {
    std::ostringstream s;
    s.precision(2);
    s << std::fixed << v;
    return s.str();
}

}  // namespace

AudioMeter::~AudioMeter() {
    if (wav_) std::fclose(wav_);
}

bool AudioMeter::WriteWav(const std::string& nativePath) {
    wav_ = std::fopen(nativePath.c_str(), "wb");
    if (!wav_) return false;
    const std::string header = WavHeader(0);
    // A failed header write still returns true here; Finish reports it.
    wavFailed_ = std::fwrite(header.data(), 1, header.size(), wav_) != header.size();
    return true;
}

void AudioMeter::Add(const int16_t* samples, int frames) {
    for (int i = 0; i < frames; ++i) {
        const int64_t w = frames_ / kWindowFrames;
        // Frame 441000 is the first to open window 1.
        if (static_cast<int64_t>(windows_.size()) <= w) windows_.resize(static_cast<size_t>(w) + 1);
        Window& window = windows_[static_cast<size_t>(w)];
        for (int c = 0; c < 2; ++c) {
            // Widened to int so that -32768 has a magnitude, 32768.
            const int v = samples[2 * i + c];
            const int level = std::abs(v);
            if (level > peak_) peak_ = level;
            if (level > window.peak) window.peak = level;
            if (v >= 32767 || v <= -32767) ++fullScale_;
            window.sumSquares += static_cast<double>(v) * v;
        }
        // Counts both channels, so the RMS is taken over left and right together.
        window.samples += 2;
        ++frames_;
    }
    if (wav_ && !wavFailed_) {
        const size_t n = static_cast<size_t>(frames) * 2;
        wavFailed_ = std::fwrite(samples, sizeof(int16_t), n, wav_) != n;
    }
}

bool AudioMeter::Finish() {
    if (!wav_) return true;
    const std::string header = WavHeader(frames_);
    // The header's size never varies, so it overwrites the zero-length one exactly.
    if (std::fseek(wav_, 0, SEEK_SET) != 0 || std::fwrite(header.data(), 1, header.size(), wav_) != header.size())
        wavFailed_ = true;
    if (std::fclose(wav_) != 0) wavFailed_ = true;
    // Keeps the destructor from closing the file again.
    wav_ = nullptr;
    return !wavFailed_;
}

std::string AudioMeter::Json() const {
    std::ostringstream s;
    s << "{\n  \"seconds\": " << Number(static_cast<double>(frames_) / kRate) << ",\n  \"peakDbfs\": "
      << Number(Dbfs(peak_)) << ",\n  \"peak\": " << peak_ << ",\n  \"fullScaleSamples\": " << fullScale_
      << ",\n  \"windows\": [";
    for (size_t i = 0; i < windows_.size(); ++i) {
        const Window& w = windows_[i];
        const double rms = w.samples ? std::sqrt(w.sumSquares / static_cast<double>(w.samples)) : 0.0;
        s << (i ? ",\n" : "\n") << "    {\"from\": " << i * kWindowSeconds << ", \"peakDbfs\": " << Number(Dbfs(w.peak))
          << ", \"rmsDbfs\": " << Number(Dbfs(rms)) << "}";
    }
    s << "\n  ]\n}\n";
    return s.str();
}
