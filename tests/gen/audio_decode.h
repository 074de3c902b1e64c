// Test helper: decoding a generated .ogg with libvorbisfile.
#pragma once

#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <string>
#include <vector>

// Holds a whole Ogg Vorbis file decoded to floats, so that tests can measure its length and level;
// in stereo, frame 3 of channel 1 is sample 7, and at() expects a frame and channel in range.
struct DecodedAudio {
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
    float at(size_t frame, int channel) const { return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)]; }
};

// False when the file is missing or not a readable Ogg Vorbis stream.
inline bool DecodeOggFile(const std::filesystem::path& path, DecodedAudio* out) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return false;
    const vorbis_info* info = ov_info(&file, -1);
    out->channels = info->channels;
    out->rate = info->rate;
    out->samples.clear();
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        // An error partway fails the whole file, though the samples read so far stay in out.
        if (n < 0) {
            ov_clear(&file);
            return false;
        }
        if (n == 0) break;
        // The library hands over one array per channel; this weaves them frame by frame.
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < out->channels; ++c) out->samples.push_back(pcm[c][i]);
    }
    ov_clear(&file);
    // A stream that opens but holds no sound counts as a failure too.
    return out->frames() > 0;
}
