// The music tracks loop at the game's loop points without a click: across
// the jump from the last sample back to the loop-point sample the waveform
// bends no more than it usually does from sample to sample around both ends.
// (The bend, the second difference, is what a click shows up in: steps alone
// are large anyway wherever a drum hits.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio_decode.h"
#include "content_test_support.h"
#include "kit/system/file_read.h"
#include "kit/audio/ogg_decode.h"
#include "kit/audio/ogg_stream.h"

namespace {

struct Track {
    const char* file;
    int loopMs;
};

const Track kTracks[] = {
    {"opening.ogg", 1000}, {"stage1.ogg", 14164}, {"boss1.ogg", 1680}, {"stage2.ogg", 34778}, {"boss2.ogg", 11316},
    {"result.ogg", 3000},
};

// Mean bend |x[i+1] - 2 x[i] + x[i-1]| of one channel over [from, to).
float MeanBend(const DecodedAudio& a, int channel, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += std::fabs(a.at(i + 1, channel) - 2.0f * a.at(i, channel) + a.at(i - 1, channel));
    return static_cast<float>(sum / static_cast<double>(to - from));
}

}  // namespace

TEST(MusicLoop, TracksRunPastTheirLoopPointAndJoinWithoutAClick) {
    for (const Track& track : kTracks) {
        SCOPED_TRACE(track.file);
        DecodedAudio music;
        ASSERT_TRUE(DecodeOggFile(content_test::EnvPath("ORRANDEL_RUN_DIR") / "audio" / track.file, &music));
        ASSERT_EQ(music.rate, 44100);
        ASSERT_EQ(music.channels, 2);
        // The same sample the kit computes for SetSoundLoopPoint.
        const size_t loop = static_cast<size_t>(static_cast<int64_t>(track.loopMs) * 44100 / 1000);
        const size_t last = music.frames() - 1;
        // Whole bars of body after the loop point: at least 20 seconds.
        ASSERT_GT(music.frames(), loop + 20 * 44100);
        constexpr size_t kWindow = 256;
        for (int c = 0; c < 2; ++c) {
            // Played in a loop, the frames run ..., last - 1, last, loop, loop + 1, ...
            const float bendAtLast = std::fabs(music.at(loop, c) - 2.0f * music.at(last, c) + music.at(last - 1, c));
            const float bendAtLoop = std::fabs(music.at(loop + 1, c) - 2.0f * music.at(loop, c) + music.at(last, c));
            const float usual = (MeanBend(music, c, loop + 1, loop + kWindow) + MeanBend(music, c, last - kWindow, last)) / 2;
            EXPECT_LE(bendAtLast, usual) << "channel " << c;
            EXPECT_LE(bendAtLoop, usual) << "channel " << c;
            // Not vacuous: there is sound at the seam.
            EXPECT_GT(usual, 1e-3f) << "channel " << c;
        }
    }
}

// The game streams its music: played through the kit's stream, the frames on
// both sides of the seam are the decoded file's own, so the join above is
// what the player hears.
TEST(MusicLoop, StreamedTracksPlayTheDecodedSamplesAcrossTheSeam) {
    for (const Track& track : kTracks) {
        SCOPED_TRACE(track.file);
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile((content_test::EnvPath("ORRANDEL_RUN_DIR") / "audio" / track.file).string(), &bytes));
        std::vector<int16_t> whole;
        ASSERT_TRUE(DecodeOggVorbis(bytes, &whole, int64_t{1} << 40));  // whole, past the in-memory cap
        const int64_t frames = static_cast<int64_t>(whole.size() / 2);
        auto stream = MakeOggStream(bytes);
        ASSERT_NE(stream, nullptr);
        ASSERT_EQ(stream->Frames(), frames);
        auto cursor = stream->OpenCursor();
        ASSERT_NE(cursor, nullptr);
        const int64_t loop = static_cast<int64_t>(track.loopMs) * 44100 / 1000;
        constexpr int kSpan = 4096;
        for (int64_t from : {frames - kSpan, loop}) {
            std::vector<int16_t> got(2 * kSpan);
            cursor->Read(from, got.data(), kSpan);
            EXPECT_TRUE(std::equal(got.begin(), got.end(), whole.begin() + from * 2)) << "from frame " << from;
        }
    }
}
