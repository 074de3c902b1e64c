// Boss 1: the first duel, D minor at about 143 bpm: urgent and dramatic but
// still bright-eyed. The theme runs up the D minor chord over i VI VII V; a
// lament follows over a bass that falls by semitones (D C B Bb A G#) to the
// dominant; the theme comes back a minor third higher in F minor, the
// tightest moment; a breakdown on a D pedal builds with the strings; then
// the theme in full with a rising counter-line, and a two-bar turn (B flat,
// A7) into the loop. The one-bar intro is a snare roll over a low stab.
#include "music_tracks.h"

#include "music_compose.h"

namespace {

using I = Instrument;
using namespace root;

const std::string kTheme =
    "D5 .5 F5 .5 A5 .5 D6 .5 C6 .5 A5 .5 F5 .5 A5 .5 | Bb5 1.5 A5 .5 G5 1 F5 1 |"
    "E5 .5 G5 .5 C6 1 Bb5 .5 A5 .5 G5 1 | C#6 2 A5 1 E5 1 |"
    "D6 .5 C6 .5 A5 .5 F5 .5 D5 .5 F5 .5 A5 .5 C6 .5 | D6 1.5 C6 .5 Bb5 1 F5 1 | G5 1 Bb5 1 D6 1 G5 1 |"
    "C#6 2 E6 1 C#6 1";
const std::string kThemeHome =
    "D5 .5 F5 .5 A5 .5 D6 .5 C6 .5 A5 .5 F5 .5 A5 .5 | Bb5 1.5 A5 .5 G5 1 F5 1 |"
    "E5 .5 G5 .5 C6 1 Bb5 .5 A5 .5 G5 1 | A5 2 C#6 1 E6 1 |"
    "F6 1.5 E6 .5 D6 1 A5 1 | D6 1.5 C6 .5 Bb5 1 F5 1 | G5 1 Bb5 1 A5 1 C#6 1 | D6 3 r 1";
const std::string kCounter =
    "F4 2 A4 2 | Bb4 2 F4 2 | G4 2 E4 2 | E4 2 C#4 2 | D4 2 F4 2 | F4 2 D4 2 | D4 2 Bb3 2 | C#4 4";
// Up by semitones against the theme's close: A Bb C C# D.
const std::string kCounterRising = "A4 4 | Bb4 4 | C5 4 | C#5 4 | D5 2 C5 2 | Bb4 2 D5 2 | D5 2 C#5 2 | D5 4";
const std::string kLament =
    "F5 2 A5 2 | D6 3 C6 1 | B5 2 G5 1 D6 1 | Bb5 3 G5 1 | A5 2 F5 1 D5 1 | G#5 2 B5 1 D6 1 | C#6 2 E6 2 |"
    "E6 2 C#6 1 A5 1";
const std::string kThemeInFMinor =
    "F5 .5 Ab5 .5 C6 .5 F6 .5 Eb6 .5 C6 .5 Ab5 .5 C6 .5 | Db6 1.5 C6 .5 Bb5 1 Ab5 1 |"
    "G5 .5 Bb5 .5 Eb6 1 Db6 .5 C6 .5 Bb5 1 | E6 2 C6 1 G5 1 |"
    "F5 .5 Ab5 .5 C6 .5 F6 .5 Eb6 .5 C6 .5 Ab5 .5 C6 .5 | Db6 1.5 C6 .5 Ab5 1 F5 1 | Bb5 1 Db6 1 F6 1 Db6 1 |"
    "E6 2 G6 1 E6 1";
const std::string kBuildLine = "G4 2 Bb4 2 | D5 2 G5 2 | F5 2 G5 2 | A5 4";
const std::string kTurn = "D6 4 | C#6 2 E6 2";

const std::vector<std::pair<double, double>> kStabs = {{0, 0.35}, {1.5, 0.3}, {2.5, 0.3}, {3.5, 0.3}};
const std::vector<int> kRun = {0, 2, 1, 2, 3, 2, 1, 2};

}  // namespace

Song Boss1Theme() {
    Song song;
    song.file = "audio\\boss1.ogg";
    song.title = "boss 1: the first duel";
    song.loopMs = 1680;
    song.introBeats = 4.0;
    song.bodyBars = 50;
    song.reverb = 0.18f;
    song.loudnessDb = -18.0;
    song.seed = 3;
    AddSection(song, "roll", true, 0, 1, "D minor");
    AddSection(song, "A", false, 0, 8, "D minor");
    AddSection(song, "B", false, 8, 8, "D minor");
    AddSection(song, "C", false, 16, 8, "F minor");
    AddSection(song, "D", false, 24, 8, "D minor");
    AddSection(song, "A2", false, 32, 16, "D minor");
    AddSection(song, "turn", false, 48, 2, "D minor");

    Part intro(song.intro);
    intro.Crash(0);
    intro.Fill(0, FillStyle::kSnare);
    intro.Pad(0, {Minor(D)}, I::kStrings, 1.0f, 38, 53);
    intro.Add(I::kBrass, 0, 1, 38, 0.9f);
    intro.Add(I::kBrass, 0, 1, 50, 0.7f);

    const Progression theme = {Minor(D), Major(Bb), Major(C), Major(A), Minor(D), Major(Bb), Minor(G), Major(A)};
    const Progression themeHome = {Minor(D), Major(Bb), Major(C), Major(A),
                                   Minor(D), Major(Bb), Half(Minor(G)), Half(Major(A)), Minor(D)};
    const Progression lament = {Minor(D), Over(Minor(D), C), Over(Major(G), B), Over(Minor(G), Bb),
                                Over(Minor(D), A), Over(Dom7(E), Gs), Major(A), Dom7(A)};
    const Progression fMinor = {Minor(F), Major(Db), Major(Eb), Major(C), Minor(F), Major(Db), Minor(Bb), Major(C)};
    const Progression breakdown = {Minor(D), Minor(D), Major(Bb), Major(Bb),
                                   Minor(G), Minor(G), Half(Major(Bb)), Half(Major(C)), Dom7(A)};
    const Progression turn = {Major7(Bb), Dom7(A)};

    Part body(song.body);
    // A: the theme over octave eighths and a running arpeggio.
    body.Melody(0, kTheme, I::kLead);
    body.Bass(0, theme, BassStyle::kOctaves);
    body.Pad(0, theme, I::kStrings, 0.6f, 50, 65);
    body.Arpeggio(0, theme, kRun, 0.25, 62, I::kArp, 0.5f);
    body.Drums(0, 7, DrumStyle::kBoss);
    body.Fill(7, FillStyle::kToms);
    // B: the lament; the strings sing it, the bass falls under it in half time.
    body.Melody(8, kLament, I::kStrings, 0.9f);
    body.Melody(8, kLament, I::kLead, 0.55f, -12);
    body.Bass(8, lament, BassStyle::kGallop, 0.9f);
    body.Pad(8, lament, I::kChoir, 0.6f, 53, 67);
    body.Arpeggio(8, lament, {0, 1, 2, 1, 3, 1, 2, 1}, 0.25, 62, I::kArp, 0.45f);
    body.Drums(8, 7, DrumStyle::kHalfTime);
    body.Fill(15, FillStyle::kSnare);
    // C: the theme a minor third up, brass stabs pushing it.
    body.Melody(16, kThemeInFMinor, I::kLead);
    body.Comp(16, fMinor, kStabs, I::kBrass, 0.7f, 53, 65);
    body.Bass(16, fMinor, BassStyle::kOctaves);
    body.Arpeggio(16, fMinor, kRun, 0.25, 65, I::kArp, 0.45f);
    body.Drums(16, 7, DrumStyle::kBoss);
    body.Fill(23, FillStyle::kToms);
    // D: a D pedal with bells and a heartbeat, then the strings climb to A7.
    body.Pad(24, breakdown, I::kChoir, 0.7f, 50, 65);
    body.Arpeggio(24, breakdown, {0, 1, 2, 3, 4, 3, 2, 1}, 0.25, 62, I::kBell, 0.45f);
    body.Bass(24, Progression(breakdown.begin(), breakdown.begin() + 4), BassStyle::kHeld);
    body.Bass(28, Progression(breakdown.begin() + 4, breakdown.end()), BassStyle::kDriving);
    body.Drums(24, 4, DrumStyle::kPulse, 0.8f);
    body.Melody(28, kBuildLine, I::kStrings, 0.9f);
    body.Comp(28, Progression(breakdown.begin() + 4, breakdown.end()), {{0, 0.4}, {2.5, 0.4}}, I::kBrass, 0.6f, 53, 65);
    for (int b = 0; b < 4; ++b) body.Fill(28 + b, FillStyle::kBuild, 0.5f + 0.15f * static_cast<float>(b));
    // A2: the theme twice with everything: counter-lines, brass, a second voice.
    body.Melody(32, kTheme + "|" + kThemeHome, I::kLead);
    body.Melody(32, kCounter + "|" + kCounterRising, I::kStrings, 0.85f);
    body.Harmony(40, kThemeHome, themeHome, I::kBrass, 0.45f);
    body.Melody(40, kThemeHome, I::kBell, 0.3f, 12);
    body.Comp(32, Join({theme, themeHome}), kStabs, I::kBrass, 0.5f, 53, 65);
    body.Bass(32, Join({theme, themeHome}), BassStyle::kOctaves);
    body.Arpeggio(32, Join({theme, themeHome}), kRun, 0.25, 62, I::kArp, 0.45f);
    body.Drums(32, 7, DrumStyle::kBoss);
    body.Fill(39, FillStyle::kSnare);
    body.Drums(40, 7, DrumStyle::kBoss);
    body.Fill(47, FillStyle::kToms);
    // The turn back to the top: B flat, then A7.
    body.Melody(48, kTurn, I::kLead, 0.9f);
    body.Pad(48, turn, I::kStrings, 0.7f, 50, 65);
    body.Bass(48, turn, BassStyle::kOctaves);
    body.Drums(48, 1, DrumStyle::kHalfTime);
    body.Fill(49, FillStyle::kSnare);
    for (int bar : {0, 8, 16, 24, 32, 40, 48}) body.Crash(bar, bar == 24 ? 0.6f : 1.0f);
    return song;
}
