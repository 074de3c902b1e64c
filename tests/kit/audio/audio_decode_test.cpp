#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/startup_test_support.h"
#include "kit/audio/audio_device.h"
#include "kit/kit.h"
#include "kit/audio/ogg_decode.h"
#include "kit/audio/ogg_stream.h"

namespace {

// Encodes a sine tone as an Ogg Vorbis file in memory. claimedRate, when
// given, replaces the rate in the stream's first header (a damaged or
// hostile file: the audio packets do not depend on it).
std::string EncodeTone(int channels, long rate, int frames, uint32_t claimedRate = 0) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) return {};
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_page page;
    auto writePage = [&] {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    std::vector<unsigned char> identification(header.packet, header.packet + header.bytes);
    if (claimedRate != 0) {
        // "\x01vorbis", version (4 bytes), channels (1 byte), then the rate.
        for (int i = 0; i < 4; ++i) identification[12 + i] = static_cast<unsigned char>(claimedRate >> (8 * i));
        header.packet = identification.data();
    }
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    while (ogg_stream_flush(&stream, &page) != 0) writePage();

    const int chunk = 1024;
    for (int done = 0; done <= frames;) {
        const int n = std::min(chunk, frames - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, n);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = 0.5f * std::sin(2.0f * 3.14159f * 440.0f * static_cast<float>(done + i) /
                                                   static_cast<float>(rate));
            vorbis_analysis_wrote(&dsp, n);
            done += n;
        } else {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
            done = frames + 1;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) writePage();
            }
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) writePage();
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

class AudioDecodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/audio_decode_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::string dir_;
};

}  // namespace

TEST_F(AudioDecodeTest, DecodesToStereoAt44100) {
    struct Case {
        int channels;
        long rate;
        int frames;
        size_t expectedFrames;
    };
    const Case cases[] = {
        {2, 44100, 22050, 22050},
        {1, 44100, 4410, 4410},
        {1, 22050, 11025, 22050},  // half a second either way
    };
    for (const Case& c : cases) {
        const std::string ogg = EncodeTone(c.channels, c.rate, c.frames);
        ASSERT_FALSE(ogg.empty());
        std::vector<int16_t> samples;
        ASSERT_TRUE(DecodeOggVorbis(ogg, &samples));
        EXPECT_EQ(samples.size(), c.expectedFrames * 2) << c.channels << " channels at " << c.rate;
        int peak = 0;
        bool sidesEqual = true;
        for (size_t i = 0; i + 1 < samples.size(); i += 2) {
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
            sidesEqual = sidesEqual && samples[i] == samples[i + 1];
        }
        EXPECT_NEAR(peak, 16384, 2500);  // the tone is at half scale
        if (c.channels == 1) {
            EXPECT_TRUE(sidesEqual);
        }
    }
}

TEST_F(AudioDecodeTest, DamagedStreamsAreRefused) {
    const std::string good = EncodeTone(1, 44100, 4410);
    std::string badHeader = good;
    for (size_t i = 30; i < 60; ++i) badHeader[i] = static_cast<char>(0xA5);
    const std::string cases[] = {"", "OggS", std::string(4096, 'x'), good.substr(0, 40), badHeader};
    for (const std::string& bytes : cases) {
        std::vector<int16_t> samples{1, 2};
        EXPECT_FALSE(DecodeOggVorbis(bytes, &samples)) << bytes.size() << " bytes";
        EXPECT_TRUE(samples.empty());
    }

    // A file cut short keeps the sound it still holds.
    const std::string longer = EncodeTone(2, 44100, 441000);
    std::vector<int16_t> samples;
    ASSERT_TRUE(DecodeOggVorbis(longer.substr(0, longer.size() / 2), &samples));
    EXPECT_GT(samples.size(), 2u * 100000);
    EXPECT_LT(samples.size(), 2u * 441000);
}

TEST_F(AudioDecodeTest, KitLoadsPlaysAndRefusesBadFiles) {
    EXPECT_EQ(LoadSoundFile(dir_ + "\\missing.ogg"), -1);
    EXPECT_EQ(LoadSoundFile(Write("bad.ogg", "OggS not really")), -1);

    const KitSound sound = LoadSoundFile(Write("tone.ogg", EncodeTone(2, 44100, 441000)));
    ASSERT_GE(sound, 0);
    EXPECT_EQ(SetSoundLoopPoint(1000, sound), 0);
    EXPECT_EQ(SetSoundVolume(128, sound), 0);
    EXPECT_EQ(PlaySound(sound, true, true), 0);
    EXPECT_TRUE(IsSoundPlaying(sound));
    EXPECT_EQ(StopSound(sound), 0);
    EXPECT_FALSE(IsSoundPlaying(sound));
    EXPECT_EQ(DeleteSound(sound), 0);
    EXPECT_EQ(PlaySound(sound, false, true), -1);
    EXPECT_EQ(PlaySound(-1, false, true), -1);
}

// A streamed sound gives the whole decode's samples at every position: read
// on in uneven blocks and after jumps (a loop), at the mixer's rate and
// resampled.
TEST_F(AudioDecodeTest, StreamedSoundsGiveTheWholeDecodesSamples) {
    struct Case {
        int channels;
        long rate;
        int frames;
    };
    const Case cases[] = {{2, 44100, 44100 * 3}, {1, 22050, 22050 * 2}, {2, 48000, 48000 * 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.channels << " channels at " << c.rate);
        const std::string ogg = EncodeTone(c.channels, c.rate, c.frames);
        std::vector<int16_t> whole;
        ASSERT_TRUE(DecodeOggVorbis(ogg, &whole));
        const int64_t frames = static_cast<int64_t>(whole.size() / 2);
        auto stream = MakeOggStream(ogg);
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(stream->Frames(), frames);
        auto cursor = stream->OpenCursor();
        ASSERT_NE(cursor, nullptr);

        auto expectSame = [&](int64_t from, int n) {
            std::vector<int16_t> got(static_cast<size_t>(n) * 2, 777);
            cursor->Read(from, got.data(), n);
            for (int i = 0; i < n; ++i)
                for (int ch = 0; ch < 2; ++ch) {
                    const int64_t f = from + i;
                    const int16_t want = f < frames ? whole[static_cast<size_t>(f) * 2 + ch] : 0;
                    if (got[static_cast<size_t>(i) * 2 + ch] != want) {
                        ADD_FAILURE() << "frame " << f << " channel " << ch;
                        return;
                    }
                }
        };
        int64_t at = 0;
        for (int n = 1; at < frames; n = n * 3 % 2000 + 7) {  // uneven blocks to the end
            expectSame(at, n);
            at += n;
        }
        expectSame(frames - 10, 30);  // past the end: silence
        const int64_t loop = static_cast<int64_t>(1000) * AudioMixer::kSampleRate / 1000;
        expectSame(loop, 5000);       // jump back, as a loop does
        expectSame(frames / 2, 1500); // and forward
        expectSame(0, 3000);
    }
    EXPECT_EQ(MakeOggStream("OggS not really"), nullptr);
    EXPECT_EQ(MakeOggStream(EncodeTone(1, 44100, 4410, 1)), nullptr);
}

// The mixer plays a streamed loop sample-exactly across its seam, as it plays
// the same sound held in memory.
TEST_F(AudioDecodeTest, StreamedLoopJoinsAsTheHeldOneDoes) {
    const std::string ogg = EncodeTone(2, 44100, 44100 * 2);
    std::vector<int16_t> whole;
    ASSERT_TRUE(DecodeOggVorbis(ogg, &whole));
    AudioMixer held, streamed;
    const int a = held.AddSound(whole, 1);
    const int b = streamed.AddStream(MakeOggStream(ogg), 1);
    ASSERT_GE(b, 0);
    for (auto [mixer, sound] : {std::pair{&held, a}, std::pair{&streamed, b}}) {
        mixer->SetLoopPoint(sound, 1234);
        mixer->Play(sound, true, true);
    }
    std::vector<int16_t> x(2 * 997), y(2 * 997);
    for (int block = 0; block < 300; ++block) {  // about three loops
        held.Mix(x.data(), 997);
        streamed.Mix(y.data(), 997);
        ASSERT_EQ(x, y) << "block " << block;
    }
}

// A header claiming an absurd rate is refused (1 Hz once turned 5 KB into
// half a gigabyte of resampled sound), with a line in the log; a whole decode
// stops at its cap.
TEST_F(AudioDecodeTest, ImplausibleRatesAreRefusedAndLongDecodesCut) {
    struct Case {
        uint32_t claimed;
        bool accepted;
    };
    const Case cases[] = {{1, false}, {7999, false}, {192001, false}, {4000000000u, false}, {8000, true}, {192000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed);
        const std::string ogg = EncodeTone(1, 44100, 4410, c.claimed);
        std::vector<int16_t> samples;
        EXPECT_EQ(DecodeOggVorbis(ogg, &samples), c.accepted);
        apptest::LogTail log;
        const KitSound sound = LoadSoundFile(Write("claimed.ogg", ogg));
        EXPECT_EQ(sound != -1, c.accepted);
        if (sound != -1) DeleteSound(sound);
        if (!c.accepted) {
            EXPECT_TRUE(log.Has("claimed.ogg: サンプリング周波数 " + std::to_string(static_cast<long>(c.claimed)) + " Hz"))
                << log.Text();
        }
    }

    const std::string twoSeconds = EncodeTone(1, 22050, 44100);
    std::vector<int16_t> samples;
    bool cut = false;
    ASSERT_TRUE(DecodeOggVorbis(twoSeconds, &samples, 30000, &cut));
    EXPECT_TRUE(cut);
    EXPECT_EQ(samples.size(), 2u * 30000);
    ASSERT_TRUE(DecodeOggVorbis(twoSeconds, &samples, 88200, &cut));
    EXPECT_FALSE(cut);
    EXPECT_EQ(samples.size(), 2u * 88200);
}

TEST_F(AudioDecodeTest, LongSoundsAreStreamedAndPlayWhole) {
    // Twelve seconds: long enough to be streamed.
    const KitSound sound = LoadSoundFile(Write("long.ogg", EncodeTone(1, 22050, 22050 * 12)));
    ASSERT_GE(sound, 0);
    EXPECT_FALSE(IsSoundPlaying(sound));
    EXPECT_EQ(SetSoundLoopPoint(500, sound), 0);
    EXPECT_EQ(PlaySound(sound, true, true), 0);
    EXPECT_TRUE(IsSoundPlaying(sound));
    {
        // Well into the tone the mix must carry it.
        MixerAccess access;
        std::vector<int16_t> out(2 * 4410);
        access.mixer().Mix(out.data(), 4410);
        int peak = 0;
        for (int16_t v : out) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 8000);
    }
    EXPECT_EQ(StopSound(sound), 0);
    EXPECT_EQ(DeleteSound(sound), 0);

    // A long file that is not a sound is still refused at once.
    EXPECT_EQ(LoadSoundFile(Write("junk.ogg", std::string(1 << 20, 'x'))), -1);
}

// Without decoding at load (a run that never listens) a short sound is kept
// encoded, still refused when bad, and plays the very samples of the decoded one.
TEST_F(AudioDecodeTest, UndecodedShortSoundsPlayAsTheDecodedOnes) {
    const std::string tone = Write("short.ogg", EncodeTone(2, 44100, 22050));
    auto mix = [&](bool decode) {
        KitOptions options = GetKitOptions();
        options.decodeSounds = decode;
        SetKitOptions(options);
        EXPECT_EQ(LoadSoundFile(Write("bad2.ogg", "OggS not really")), -1);
        const KitSound sound = LoadSoundFile(tone);
        options.decodeSounds = true;
        SetKitOptions(options);
        EXPECT_GE(sound, 0);
        std::vector<int16_t> out(2 * 30000);
        {
            // Held from the play on: the device's own thread must not mix a block in between.
            MixerAccess access;
            EXPECT_EQ(PlaySound(sound, false, true), 0);
            access.mixer().Mix(out.data(), 30000);
        }
        EXPECT_FALSE(IsSoundPlaying(sound));  // half a second, then silence
        DeleteSound(sound);
        return out;
    };
    const std::vector<int16_t> decoded = mix(true);
    EXPECT_NE(std::count(decoded.begin(), decoded.end(), 0), static_cast<long>(decoded.size()));
    EXPECT_EQ(mix(false), decoded);
}
