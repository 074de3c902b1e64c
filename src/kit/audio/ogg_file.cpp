/*
 * Lets vorbisfile read from a byte view in memory and converts its float output to 16-bit stereo.
 * The constructor opens the decoder over callbacks that share one MemoryStream position; ReadBlock
 * then advances through the sound and Seek chooses where the next block starts. After a failed
 * open the other methods return their failure values without calling the decoder.
 */
#include "kit/audio/ogg_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

using MemoryStream = OggFile::MemoryStream;

// Follows fread: only whole items are copied and counted. With 10 bytes left, size 4 and count 5
// it copies 2 items and leaves 2 bytes. The position never passes the end, so the subtraction
// cannot wrap.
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
    const ogg_int64_t target = base + offset;
    // The end itself is a valid target, which lets the decoder seek there and ask for the length.
    // A refused seek leaves the position alone.
    if (target < 0 || target > static_cast<ogg_int64_t>(stream->bytes.size())) return -1;
    stream->position = static_cast<size_t>(target);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

int16_t ToSample(float value) {
    // Decoded peaks can exceed 1.0, and converting an out-of-range float to int16_t is undefined,
    // so the clamp comes before the cast: 1.2 scales to about 39320 and becomes 32767.
    const float scaled = std::round(value * 32767.0f);
    return static_cast<int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

// Vorbis channel order puts front right second only for 2 and 4 channels.
int RightChannel(int channels) {
    if (channels == 1) return 0;
    if (channels == 2 || channels == 4) return 1;
    // The other layouts place the centre channel at index 1.
    return 2;
}

}  // namespace

OggFile::OggFile(std::string_view bytes) : stream_{bytes} {
    // There is no close callback because the bytes belong to the caller. The decoder keeps the
    // address of stream_, so this object must stay where it is.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    open_ = ov_open_callbacks(&stream_, &file_, nullptr, 0, callbacks) == 0;
}

OggFile::~OggFile() {
    if (open_) ov_clear(&file_);
}

long OggFile::Rate() const {
    if (!open_) return 0;
    const vorbis_info* info = ov_info(const_cast<OggVorbis_File*>(&file_), 0);
    return info ? info->rate : 0;
}

bool OggFile::OneRate() const {
    if (!open_) return false;
    auto* file = const_cast<OggVorbis_File*>(&file_);
    const long rate = Rate();
    // Link 0 is the reference, so an unchained stream passes without a comparison.
    for (long link = 1; link < ov_streams(file); ++link) {
        const vorbis_info* info = ov_info(file, static_cast<int>(link));
        if (!info || info->rate != rate) return false;
    }
    return true;
}

int64_t OggFile::Frames() const {
    if (!open_) return -1;
    // Link -1 asks for the total over all links.
    const ogg_int64_t total = ov_pcm_total(const_cast<OggVorbis_File*>(&file_), -1);
    return total < 0 ? -1 : static_cast<int64_t>(total);
}

// A block may be shorter than maxFrames, so callers repeat until 0. The pcm buffers belong to the
// decoder and last only until its next call, hence the immediate copy.
long OggFile::ReadBlock(std::vector<int16_t>* out, int maxFrames) {
    if (!open_) return 0;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(&file_, &pcm, maxFrames, &section);
        if (frames == OV_HOLE) continue;  // a gap in the data: keep what follows
        if (frames <= 0) return 0;        // the end, or damaged from here on
        // Chained streams may change their layout; each section is read with its own.
        const vorbis_info* part = ov_info(&file_, section);
        if (!part) return 0;
        const int right = RightChannel(part->channels);
        for (long i = 0; i < frames; ++i) {
            out->push_back(ToSample(pcm[0][i]));
            out->push_back(ToSample(pcm[right][i]));
        }
        return frames;
    }
}

// The frame counts across all links, and the next ReadBlock starts exactly there.
bool OggFile::Seek(int64_t frame) { return open_ && ov_pcm_seek(&file_, frame) == 0; }
