#include "kit/audio/ogg_stream.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "kit/audio/ogg_decode.h"
#include "kit/audio/ogg_file.h"

namespace {

constexpr int kBlockFrames = 1024;

// Keeps a short window of decoded frames at the file's rate and resamples
// from it; playing on only slides the window forward.
class OggStreamCursor : public StreamCursor {
public:
    OggStreamCursor(std::shared_ptr<const std::string> bytes, long rate, int64_t inFrames, int64_t outFrames)
        : bytes_(std::move(bytes)), file_(*bytes_), rate_(rate), inFrames_(inFrames), outFrames_(outFrames) {
        window_.reserve(2 * (4 * kBlockFrames));
    }
    bool IsOpen() const { return file_.IsOpen(); }

    void Read(int64_t position, int16_t* out, int frames) override {
        for (int k = 0; k < frames; ++k) {
            const int64_t i = position + k;
            int16_t* frame = out + 2 * static_cast<int64_t>(k);
            if (i < 0 || i >= outFrames_) {
                frame[0] = frame[1] = 0;
                continue;
            }
            const ResamplePoint p = ResamplePointFor(i, rate_, inFrames_);
            if (!Cover(p.a, p.b)) {
                frame[0] = frame[1] = 0;
                continue;
            }
            const int16_t* a = &window_[static_cast<size_t>(p.a - windowStart_) * 2];
            const int16_t* b = &window_[static_cast<size_t>(p.b - windowStart_) * 2];
            frame[0] = Interpolate(a[0], b[0], p.t);
            frame[1] = Interpolate(a[1], b[1], p.t);
        }
    }

private:
    int64_t WindowEnd() const { return windowStart_ + static_cast<int64_t>(window_.size() / 2); }

    // Makes input frames a..b (a <= b) present in the window; false where the
    // data ends early or cannot be reached.
    bool Cover(int64_t a, int64_t b) {
        if (a >= windowStart_ && b < WindowEnd()) return true;
        if (b >= endOfData_) return false;
        if (positioned_ && a >= windowStart_ && a <= WindowEnd()) {
            // Playing on: drop what lies before a and decode what follows.
            window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(a - windowStart_) * 2);
        } else {
            window_.clear();
            positioned_ = file_.Seek(a);
            if (!positioned_) {
                endOfData_ = std::min(endOfData_, a);
                return false;
            }
        }
        windowStart_ = a;
        while (b >= WindowEnd()) {
            if (file_.ReadBlock(&window_, kBlockFrames) == 0) {
                endOfData_ = WindowEnd();
                return false;
            }
        }
        return true;
    }

    std::shared_ptr<const std::string> bytes_;
    OggFile file_;
    long rate_;
    int64_t inFrames_, outFrames_;
    std::vector<int16_t> window_;  // interleaved stereo at the file's rate
    int64_t windowStart_ = 0;      // input frame of window_[0]
    bool positioned_ = true;       // the decoder reads on at WindowEnd()
    int64_t endOfData_ = INT64_MAX;  // where a damaged file's decodable frames end
};

class OggStreamSource : public StreamSource {
public:
    OggStreamSource(std::shared_ptr<const std::string> bytes, long rate, int64_t inFrames)
        : bytes_(std::move(bytes)), rate_(rate), inFrames_(inFrames), outFrames_(ResampledFrames(inFrames, rate)) {}

    int64_t Frames() const override { return outFrames_; }

    std::unique_ptr<StreamCursor> OpenCursor() const override {
        auto cursor = std::make_unique<OggStreamCursor>(bytes_, rate_, inFrames_, outFrames_);
        if (!cursor->IsOpen()) return nullptr;
        return cursor;
    }

private:
    std::shared_ptr<const std::string> bytes_;
    long rate_;
    int64_t inFrames_, outFrames_;
};

}  // namespace

std::shared_ptr<const StreamSource> MakeOggStream(std::string bytes) {
    bytes.shrink_to_fit();  // held for as long as the sound is loaded
    auto shared = std::make_shared<const std::string>(std::move(bytes));
    OggFile file(*shared);
    if (!file.IsOpen() || !file.OneRate() || !SaneSampleRate(file.Rate())) return nullptr;
    const int64_t inFrames = file.Frames();
    if (inFrames <= 0 || ResampledFrames(inFrames, file.Rate()) <= 0) return nullptr;
    return std::make_shared<OggStreamSource>(std::move(shared), file.Rate(), inFrames);
}
