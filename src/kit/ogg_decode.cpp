/*
 * Feeds encoded bytes held in memory to vorbisfile through read, seek and tell callbacks, and
 * turns what comes back into the mixer's samples. DecodeOggVorbis guards Decode, which opens the
 * stream, converts it block by block from float to 16-bit stereo and hands the result to Resample
 * when the rate differs from the mixer's. OggVorbisSeconds opens the stream the same way but only
 * asks for its length. Each call has its own stream and decoder, so nothing is shared between
 * calls.
 */
#include "kit/ogg_decode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "kit/audio_mixer.h"

namespace {

// Borrows the bytes, which must outlive the open OggVorbis_File. The position stays within 0 and
// the size; ReadMemory's subtraction relies on that.
struct MemoryStream {
    std::string_view bytes;
    size_t position = 0;
};

// Works like fread and hands out whole items only: with 10 bytes left, size 4 and count 5 give 2
// items and move the position by 8. The zero check keeps the division valid.
size_t ReadMemory(void* buffer, size_t size, size_t count, void* source) {
    auto* stream = static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    const size_t left = stream->bytes.size() - stream->position;
    const size_t items = std::min(count, left / size);
    std::memcpy(buffer, stream->bytes.data() + stream->position, items * size);
    stream->position += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* stream = static_cast<MemoryStream*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(stream->position);
    else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(stream->bytes.size());
    else if (whence != SEEK_SET) return -1;
    // Seeking exactly to the end is allowed, and the next read then returns 0. A target outside
    // the bytes fails and leaves the position where it was.
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(stream->bytes.size())) return -1;
    stream->position = static_cast<size_t>(target);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

// Clamps before the cast, because converting an out-of-range float to int16_t is undefined. A
// decoded peak of 1.5 becomes 32767 instead of wrapping.
int16_t ToSample(float value) {
    const float scaled = std::round(value * 32767.0f);
    return static_cast<int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

// Vorbis channel order puts front right second only for 2 and 4 channels.
int RightChannel(int channels) {
    // Mono returns the left channel's index, so both sides get the same samples.
    if (channels == 1) return 0;
    if (channels == 2 || channels == 4) return 1;
    return 2;
}

// Works on interleaved stereo frames. At a rate of 22050, 100 frames become 200 with a step of
// 0.5, so output frame 3 sits at position 1.5 and mixes input frames 1 and 2 equally.
std::vector<int16_t> Resample(const std::vector<int16_t>& in, long rate) {
    const int64_t inFrames = static_cast<int64_t>(in.size() / 2);
    const int64_t outFrames = inFrames * AudioMixer::kSampleRate / rate;
    std::vector<int16_t> out(static_cast<size_t>(outFrames) * 2);
    const double step = static_cast<double>(rate) / AudioMixer::kSampleRate;
    for (int64_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * step;
        const int64_t a = std::min(static_cast<int64_t>(position), inFrames - 1);
        // Past the last input frame there is no neighbour, so that frame is blended with itself.
        const int64_t b = std::min(a + 1, inFrames - 1);
        const double t = position - static_cast<double>(a);
        for (int c = 0; c < 2; ++c) {
            const double value = in[a * 2 + c] * (1.0 - t) + in[b * 2 + c] * t;
            out[i * 2 + c] = static_cast<int16_t>(std::lround(value));
        }
    }
    return out;
}

// Longest sound whose size is trusted from the stream's own header (ten
// minutes); a longer one still decodes, growing as it goes.
constexpr ogg_int64_t kMaxReservedFrames = static_cast<ogg_int64_t>(AudioMixer::kSampleRate) * 600;

bool Decode(std::string_view bytes, std::vector<int16_t>* out) {
    MemoryStream stream{bytes};
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    OggVorbis_File file;
    // A failed open returns before the Closer exists; once the open has succeeded, ov_clear runs
    // on every way out, exceptions included.
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) return false;
    struct Closer {
        OggVorbis_File* file;
        ~Closer() { ov_clear(file); }
    } closer{&file};

    const vorbis_info* info = ov_info(&file, -1);
    const long rate = info ? info->rate : 0;
    bool ok = rate > 0;
    std::vector<int16_t> decoded;
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    // The total only sizes the reservation, and the cap keeps a false header from demanding a huge
    // block up front. Two samples are stored per frame.
    if (ok && total > 0) decoded.reserve(static_cast<size_t>(std::min(total, kMaxReservedFrames)) * 2);
    while (ok) {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(&file, &pcm, 1024, &section);
        if (frames == 0) break;
        if (frames == OV_HOLE) continue;  // a gap in the data: keep what follows
        if (frames < 0) break;            // damaged from here on: keep what came before
        // Chained streams may change their layout; each section is read with its own.
        const vorbis_info* part = ov_info(&file, section);
        // A section at another rate refuses the whole sound, since Resample converts everything
        // with a single rate.
        if (!part || part->rate != rate) {
            ok = false;
            break;
        }
        const int right = RightChannel(part->channels);
        for (long i = 0; i < frames; ++i) {
            decoded.push_back(ToSample(pcm[0][i]));
            decoded.push_back(ToSample(pcm[right][i]));
        }
    }
    if (!ok || decoded.empty()) return false;
    *out = rate == AudioMixer::kSampleRate ? std::move(decoded) : Resample(decoded, rate);
    // Resampling rounds the frame count down, so a single frame at 48000 leaves nothing and counts
    // as a failure.
    return !out->empty();
}

}  // namespace

double OggVorbisSeconds(std::string_view bytes) {
    MemoryStream stream{bytes};
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    OggVorbis_File file;
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) return -1.0;
    const double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    return seconds < 0 ? -1.0 : seconds;
}

bool DecodeOggVorbis(std::string_view bytes, std::vector<int16_t>* out) {
    out->clear();
    try {
        if (Decode(bytes, out)) return true;
    } catch (const std::bad_alloc&) {
        // A sound too large for memory is refused like a damaged one.
    }
    out->clear();
    return false;
}
