// Rendering a song: every note through its instrument into a stem, echo
// and a shared room per part, the body folded into a seamless loop, the
// whole levelled and its peaks rounded off.
#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "loudness.h"
#include "music_instruments.h"
#include "music_score.h"
#include "ogg_writer.h"
#include "synth_effects.h"

// Widened before multiplying, so the product can't overflow an int. Parts of a sample are dropped.
int64_t LoopPointSample(int loopMs) { return static_cast<int64_t>(loopMs) * kSampleRate / 1000; }

namespace {

// The tempo is not stored but follows from the intro: 1680 ms over 4 beats is 0.42 s a beat, about
// 143 bpm. introBeats must not be zero.
double BeatSamples(const Song& song) {
    return static_cast<double>(LoopPointSample(song.loopMs)) / song.introBeats;
}

// Renders the notes of one part into a stereo buffer that includes every
// tail; the caller decides whether the tail is cut or folded.
StereoBuffer RenderPart(const std::vector<Note>& notes, const Song& song, uint32_t partSeed) {
    const double beatSeconds = BeatSeconds(song);
    constexpr int kInstruments = static_cast<int>(Instrument::kCount);
    std::array<MonoBuffer, kInstruments> stems;
    std::vector<SynthRandom> randoms;
    for (int i = 0; i < kInstruments; ++i) randoms.emplace_back(partSeed + 1 + static_cast<uint32_t>(i));
    for (const Note& note : notes) {
        const int index = static_cast<int>(note.instrument);
        AddTone(stems[index], InstrumentTone(note, note.beat * beatSeconds, beatSeconds), randoms[index]);
    }
    StereoBuffer mix;
    MonoBuffer send;
    for (int i = 0; i < kInstruments; ++i) {
        MonoBuffer& stem = stems[i];
        if (stem.empty()) continue;
        const InstrumentMix& m = MixOf(static_cast<Instrument>(i));
        if (m.echoBeats > 0.0) AddEcho(stem, m.echoBeats * beatSeconds, m.echoFeedback, 0.35f, 4);
        MixPanned(mix, stem, m.gain, m.pan);
        if (send.size() < stem.size()) send.resize(stem.size(), 0.0f);
        for (size_t k = 0; k < stem.size(); ++k) send[k] += stem[k] * m.reverbSend;
    }
    MonoBuffer wetLeft, wetRight;
    AddReverb(send, wetLeft, wetRight, 1.3, song.reverb);
    if (mix.size() < wetLeft.size()) mix.Resize(wetLeft.size());
    for (size_t k = 0; k < wetLeft.size(); ++k) {
        mix.left[k] += wetLeft[k];
        mix.right[k] += wetRight[k];
    }
    return mix;
}

// Wraps everything past `period` back onto the start: the steady state of
// the body played over and over.
void FoldInto(MonoBuffer& channel, size_t period) {
    if (channel.size() < period) channel.resize(period, 0.0f);
    // With a period of 100, sample 230 lands on 30, so a tail longer than the whole body wraps
    // more than once.
    for (size_t i = period; i < channel.size(); ++i) channel[i % period] += channel[i];
    channel.resize(period);
}

// Levels the track so that its loop sounds at `loudnessDb` (K-weighted
// RMS), then rounds off the few peaks above -6 dBFS so that none passes
// -3 dBFS. The curve has no memory, so the loop's seam stays seamless.
void Master(std::vector<float>& interleaved, size_t introFrames, double loudnessDb) {
    const std::vector<float> body(interleaved.begin() + static_cast<long>(2 * introFrames), interleaved.end());
    const double measured = loudness::Measure(body, 2).weightedRmsDb;
    const float gain = static_cast<float>(std::pow(10.0, (loudnessDb - measured) / 20.0));
    constexpr float knee = 0.5f, ceiling = 0.708f, range = ceiling - knee;
    for (float& s : interleaved) {
        const float x = s * gain, a = std::fabs(x);
        s = a <= knee ? x : std::copysign(knee + range * std::tanh((a - knee) / range), x);
    }
}

}  // namespace

double BeatSeconds(const Song& song) { return BeatSamples(song) / kSampleRate; }

int64_t BodySamples(const Song& song) {
    return static_cast<int64_t>(std::llround(song.bodyBars * 4.0 * BeatSamples(song)));
}

std::vector<float> RenderSong(const Song& song) {
    const size_t introLength = static_cast<size_t>(LoopPointSample(song.loopMs));
    const size_t bodyLength = static_cast<size_t>(BodySamples(song));
    StereoBuffer intro = RenderPart(song.intro, song, song.seed * 100);
    StereoBuffer body = RenderPart(song.body, song, song.seed * 100 + 50);
    intro.Resize(std::max(intro.size(), introLength));
    FoldInto(body.left, bodyLength);
    FoldInto(body.right, bodyLength);

    // The intro's last moments blend into the sound at the body's end, so the
    // first entry into the body joins exactly like every later loop does.
    const size_t blend = std::min<size_t>({2048, introLength, bodyLength});
    StereoBuffer out;
    out.Resize(introLength + bodyLength);
    for (size_t i = 0; i < introLength; ++i) {
        out.left[i] = intro.left[i];
        out.right[i] = intro.right[i];
    }
    for (size_t j = 0; j < blend; ++j) {
        const double x = static_cast<double>(j + 1) / static_cast<double>(blend);
        const float w = static_cast<float>(x * x * (3.0 - 2.0 * x));
        const size_t i = introLength - blend + j, b = bodyLength - blend + j;
        out.left[i] = out.left[i] * (1.0f - w) + body.left[b] * w;
        out.right[i] = out.right[i] * (1.0f - w) + body.right[b] * w;
    }
    std::copy(body.left.begin(), body.left.end(), out.left.begin() + static_cast<long>(introLength));
    std::copy(body.right.begin(), body.right.end(), out.right.begin() + static_cast<long>(introLength));

    std::vector<float> interleaved = out.Interleaved();
    Master(interleaved, introLength, song.loudnessDb);
    return interleaved;
}

std::string DescribeSong(const Song& song) {
    std::ostringstream out;
    const double bar = 4.0 * BeatSeconds(song);
    out.setf(std::ios::fixed);
    out.precision(1);
    out << song.file << ": " << song.title << "\n  " << 60.0 / BeatSeconds(song) << " bpm, intro "
        << song.loopMs / 1000.0 << " s, loop " << song.bodyBars << " bars = " << song.bodyBars * bar << " s\n";
    std::string key;
    for (const Section& s : song.sections) {
        const double from = (s.intro ? 0.0 : song.loopMs / 1000.0) + s.bar * bar;
        out << "  " << (s.intro ? "intro " : "loop  ") << std::setw(8) << std::left << s.name << std::right
            << " bar " << std::setw(4) << s.bar << ", " << std::setw(4) << s.bars << " bars, " << std::setw(5)
            << s.bars * bar << " s, from " << std::setw(5) << from << " s, " << s.key;
        if (!key.empty() && s.key != key) out << "  (key change from " << key << ")";
        out << "\n";
        key = s.key;
    }
    return out.str();
}
