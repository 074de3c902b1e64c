// An Ogg Vorbis stream read from bytes in memory, block by block, as
// interleaved 16-bit stereo at the stream's own rate: mono is doubled, more
// channels keep their front left and right. Shared by the whole-file decoder
// and the streamed sounds.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <string_view>
#include <vector>

class OggFile {
public:
    // The bytes must outlive the object.
    explicit OggFile(std::string_view bytes);
    ~OggFile();
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    bool IsOpen() const { return open_; }
    // Rate of the first link; 0 when not open.
    long Rate() const;
    // True when every chained link has the first link's rate (the reader
    // does not resample between links).
    bool OneRate() const;
    // Length at the stream's rate from its headers, or -1 when unknown.
    int64_t Frames() const;

    // Appends the next block (at most maxFrames) to out; the frames appended,
    // 0 at the end of the stream or where it is damaged from here on.
    long ReadBlock(std::vector<int16_t>* out, int maxFrames);
    // Positions the reader at a frame of the stream's rate; false when the
    // stream cannot seek there.
    bool Seek(int64_t frame);

    struct MemoryStream {
        std::string_view bytes;
        size_t position = 0;
    };

private:
    MemoryStream stream_;
    OggVorbis_File file_{};
    bool open_ = false;
};

// Rates outside this range are refused: a damaged header claiming 1 Hz would
// otherwise turn a few bytes into hours of resampled sound.
constexpr long kMinSampleRate = 8000;
constexpr long kMaxSampleRate = 192000;
inline bool SaneSampleRate(long rate) { return rate >= kMinSampleRate && rate <= kMaxSampleRate; }
