// The headless runner's measure of the captured mix.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "headless/audio_meter.h"

namespace {

// Binary mode keeps every byte as stored, so the size and header offsets checked below are those
// on disk.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(AudioMeter, MeasuresPeaksFullScaleAndTenSecondWindows) {
    AudioMeter meter;
    const auto wav = std::filesystem::temp_directory_path() / "orrandel_audio_meter_test.wav";
    ASSERT_TRUE(meter.WriteWav(wav.string()));
    // Eleven seconds: a quiet first window with two full-scale samples (one
    // each way) and one second at half scale.
    std::vector<int16_t> quiet(2 * 44100, 100);
    // Both samples lie in the first second, but that buffer is added ten times, so the meter must
    // count 2 x 10 = 20 full-scale samples.
    quiet[7] = 32767;
    quiet[9] = -32768;
    // The second argument counts stereo frames, not samples: 44100 frames take 88200 values from
    // the buffer.
    for (int s = 0; s < 10; ++s) meter.Add(quiet.data(), 44100);
    const std::vector<int16_t> half(2 * 44100, -16384);
    meter.Add(half.data(), 44100);
    ASSERT_TRUE(meter.Finish());

    EXPECT_EQ(meter.frames(), 11 * 44100);
    // The peak is a magnitude: -32768 gives 32768, one more than int16_t can hold.
    EXPECT_EQ(meter.peak(), 32768);
    EXPECT_EQ(meter.fullScaleSamples(), 20);
    const std::string json = meter.Json();
    EXPECT_NE(json.find("\"seconds\": 11.00,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"peakDbfs\": 0.00,"), std::string::npos) << json;
    // 16384 / 32768 is one half, or -6.02 dB, and a constant level has equal peak and RMS. The
    // last window holds a single second, and its RMS is taken over that second, not diluted over
    // ten.
    EXPECT_NE(json.find("{\"from\": 10, \"peakDbfs\": -6.02, \"rmsDbfs\": -6.02}"), std::string::npos) << json;

    const std::string bytes = Read(wav);
    std::filesystem::remove(wav);
    ASSERT_EQ(bytes.size(), 44u + 11u * 44100u * 4u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    uint32_t dataBytes = 0;
    // The size field is little-endian. Going through uint8_t first stops a byte of 0x80 or more
    // from being sign-extended into the higher bits.
    for (int i = 0; i < 4; ++i) dataBytes |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[40 + i])) << (8 * i);
    EXPECT_EQ(dataBytes, 11u * 44100u * 4u);
}
