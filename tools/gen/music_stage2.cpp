// Stage 2: the forest at dusk, B minor at 138 bpm, driving but wistful. The
// long intro (twenty bars) grows from bells to a flute song to the band, all
// on a melody of its own, so the theme is first heard when the loop begins.
// The loop: the theme over i VI VII v; a D major second theme on the royal
// road; a turn a semitone up into C minor (on the Neapolitan) whose G falls
// a semitone to F#7; a breakdown over a falling bass; and the theme again
// against the strings.
#include "music_tracks.h"

#include "music_compose.h"

namespace {

using I = Instrument;
using namespace root;

const std::string kIntroSong =
    "F#5 2 D5 1 B4 1 | D5 2 B4 1 G4 1 | E5 2 C#5 1 A4 1 | C#5 3 r 1 |"
    "F#5 1 A5 1 B5 1.5 A5 .5 | G5 2 D5 2 | E5 1 A5 1 C#6 1.5 B5 .5 | A5 3 r 1";
const std::string kIntroRise =
    "B5 1.5 A5 .5 F#5 1 D5 1 | G5 1.5 F#5 .5 D5 1 B4 1 | C#5 1 E5 1 A5 1.5 G5 .5 | F#5 3 r 1 |"
    "B5 1 D6 1 F#6 1.5 E6 .5 | D6 2 B5 2 | G5 1 B5 1 E6 1.5 D6 .5 | C#6 2 A#5 2";
const std::string kTheme =
    "B4 .5 D5 .5 F#5 1 E5 .5 D5 .5 C#5 .5 D5 .5 | B4 1 G5 1 F#5 .5 E5 .5 D5 1 |"
    "C#5 .5 E5 .5 A5 1 G5 .5 F#5 .5 E5 1 | F#5 3 r 1 |"
    "D5 .5 F#5 .5 B5 1 A5 .5 F#5 .5 D5 1 | G5 1.5 F#5 .5 E5 1 D5 1 | E5 1 G5 1 B5 1 G5 1 | A#5 2 C#6 1 A#5 1";
const std::string kThemeHome =
    "B4 .5 D5 .5 F#5 1 E5 .5 D5 .5 C#5 .5 D5 .5 | B4 1 G5 1 F#5 .5 E5 .5 D5 1 |"
    "C#5 .5 E5 .5 A5 1 G5 .5 F#5 .5 E5 1 | F#5 2 A5 1 D6 1 |"
    "B5 1.5 A5 .5 G5 1 D5 1 | C#6 1.5 B5 .5 A5 1 E5 1 | B5 1 C#6 1 A#5 1 F#5 1 | B5 3 r 1";
const std::string kCounter =
    "F#4 2 D4 2 | D4 2 B3 2 | C#4 2 E4 2 | C#4 4 | D4 2 F#4 2 | G4 2 B4 2 | B4 2 G4 2 | A#4 4 |"
    "B4 4 | B4 4 | A4 4 | A4 4 | G4 2 B4 2 | A4 2 C#5 2 | B4 2 A#4 2 | B4 4";
const std::string kThemeB =
    "B5 1.5 A5 .5 F#5 2 | E5 1 G5 1 C#6 2 | C#6 1 A5 1 E5 1 F#5 1 | D6 3 r 1 |"
    "B5 1 D6 1 F#6 1.5 E6 .5 | E6 2 C#6 1 A5 1 | F#5 1.5 A5 .5 D6 2 | C#6 1 A#5 1 F#5 1 E5 1";
const std::string kThemeBCounter = "D5 4 | C#5 4 | C#5 4 | B4 4 | D5 4 | C#5 4 | A4 4 | A#4 4";
const std::string kTurn =
    "C5 .5 Eb5 .5 G5 1 F5 .5 Eb5 .5 D5 .5 Eb5 .5 | C5 1 Ab5 1 G5 .5 F5 .5 Eb5 1 |"
    "D5 .5 F5 .5 Bb5 1 Ab5 .5 G5 .5 F5 1 | G5 2 B5 1 D6 1 |"
    "Eb6 1.5 D6 .5 C6 1 G5 1 | C6 1.5 Bb5 .5 Ab5 1 Eb5 1 | D6 2 B5 1 G5 1 | A#5 2 C#6 1 E6 1";
const std::string kBreakdown =
    "F#5 2 B5 2 | A5 2 F#5 2 | G5 2 B5 2 | A#5 4 | F#5 2 D6 2 | B5 2 A5 2 | B5 2 D6 2 | C#6 2 A#5 2";

const std::vector<std::pair<double, double>> kPushes = {{0.5, 0.4}, {1.5, 0.4}, {2.5, 0.4}, {3.5, 0.4}};
const std::vector<std::pair<double, double>> kTremolo = {
    {0, 0.22}, {0.25, 0.22}, {0.5, 0.22}, {0.75, 0.22}, {1, 0.22}, {1.25, 0.22}, {1.5, 0.22}, {1.75, 0.22},
    {2, 0.22}, {2.25, 0.22}, {2.5, 0.22}, {2.75, 0.22}, {3, 0.22}, {3.25, 0.22}, {3.5, 0.22}, {3.75, 0.22}};
const std::vector<int> kRun = {0, 1, 2, 1, 3, 1, 2, 1};

}  // namespace

Song Stage2Theme() {
    Song song;
    song.file = "audio\\stage2.ogg";
    song.title = "stage 2: the forest at dusk";
    song.loopMs = 34778;
    song.introBeats = 80.0;
    song.bodyBars = 56;
    song.reverb = 0.22f;
    song.loudnessDb = -18.5;
    song.seed = 4;
    AddSection(song, "bells", true, 0, 4, "B minor");
    AddSection(song, "song", true, 4, 8, "B minor");
    AddSection(song, "band", true, 12, 8, "B minor");
    AddSection(song, "A", false, 0, 16, "B minor");
    AddSection(song, "B", false, 16, 8, "D major");
    AddSection(song, "C", false, 24, 8, "C minor");
    AddSection(song, "D", false, 32, 8, "B minor");
    AddSection(song, "A2", false, 40, 16, "B minor");

    const Progression four = {Minor(B), Major(G), Major(A), Minor(Fs)};
    const Progression introEnd = {Minor(B), Major(G), Minor(E), Major(Fs)};
    Part intro(song.intro);
    const Progression introChords = Join({four, four, four, four, introEnd});
    intro.Pad(0, introChords, I::kPad, 0.8f, 50, 66);
    intro.Arpeggio(0, four, {0, -1, 1, -1, 2, -1, 1, -1}, 0.5, 62, I::kBell, 0.6f);
    intro.Arpeggio(4, Join({four, four}), {0, 1, 2, 1}, 0.5, 62, I::kBell, 0.4f);
    intro.Bass(4, Join({four, four}), BassStyle::kRoots, 0.8f);
    intro.Melody(4, kIntroSong, I::kFlute, 0.9f);
    intro.Drums(4, 8, DrumStyle::kSoft, 0.8f);
    intro.Melody(12, kIntroRise, I::kLead, 0.85f);
    intro.Melody(12, kIntroRise, I::kStrings, 0.5f, -12);
    intro.Arpeggio(12, Join({four, introEnd}), kRun, 0.25, 62, I::kArp, 0.5f);
    intro.Bass(12, Join({four, introEnd}), BassStyle::kDriving);
    intro.Drums(12, 7, DrumStyle::kRock, 0.9f);
    intro.Fill(19, FillStyle::kToms);
    intro.Crash(12);

    const Progression theme = {Minor(B), Major(G), Major(A), Minor(Fs), Minor(B), Major(G), Minor(E), Dom7(Fs)};
    const Progression themeHome = {Minor(B), Major(G), Major(A), Over(Major(D), Fs),
                                   Major(G), Major(A), Half(Sus4(Fs)), Half(Dom7(Fs)), Minor(B)};
    const Progression both = Join({theme, themeHome});
    const Progression royal = {Major7(G), Dom7(A), Minor7(Fs), Minor7(B), Major7(G), Major(A), Major(D), Dom7(Fs)};
    const Progression turn = {Minor(C), Major(Ab), Major(Bb), Major(G), Minor(C), Major(Ab), Major(G), Dom7(Fs)};
    const Progression falling = {Minor(B), Over(Minor(B), A), Major(G), Major(Fs),
                                 Minor(B), Over(Minor(B), A), Major(G), Dom7(Fs)};

    Part body(song.body);
    // A: the theme over straight eighths and a piano pushing off the beat.
    body.Melody(0, kTheme + "|" + kThemeHome, I::kLead);
    body.Bass(0, both, BassStyle::kDriving);
    body.Comp(0, both, kPushes, I::kPiano, 0.5f, 57, 69);
    body.Pad(0, both, I::kPad, 0.65f, 50, 64);
    body.Arpeggio(0, both, kRun, 0.25, 62, I::kArp, 0.45f);
    body.Drums(0, 7, DrumStyle::kDriving);
    body.Fill(7, FillStyle::kSnare, 0.8f);
    body.Drums(8, 7, DrumStyle::kDriving);
    body.Fill(15, FillStyle::kToms);
    // B: D major, the bass syncopates and a flute holds the guide tones.
    body.Melody(16, kThemeB, I::kLead, 0.95f);
    body.Melody(16, kThemeBCounter, I::kFlute, 0.6f);
    body.Bass(16, royal, BassStyle::kSyncopated);
    body.Pad(16, royal, I::kStrings, 0.55f, 55, 69);
    body.Arpeggio(16, royal, {0, 1, 2, 3, 4, 3, 2, 1}, 0.25, 60, I::kArp, 0.5f);
    body.Drums(16, 7, DrumStyle::kRock);
    body.Fill(23, FillStyle::kSnare, 0.8f);
    // C: the theme's opening a semitone up in C minor over trembling strings;
    // its G falls to F#7.
    body.Melody(24, kTurn, I::kLead);
    body.Melody(24, kTurn, I::kStrings, 0.5f, -12);
    body.Comp(24, turn, kTremolo, I::kStrings, 0.3f, 55, 67);
    body.Bass(24, turn, BassStyle::kOctaves);
    body.Drums(24, 7, DrumStyle::kRock);
    body.Fill(31, FillStyle::kToms);
    // D: a falling bass under a choir, the flute alone above; the last bars build.
    body.Pad(32, falling, I::kChoir, 0.7f, 52, 66);
    body.Arpeggio(32, falling, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 62, I::kBell, 0.45f);
    body.Bass(32, falling, BassStyle::kHeld, 0.9f);
    body.Melody(32, kBreakdown, I::kFlute, 0.9f);
    body.Drums(32, 4, DrumStyle::kHalfTime, 0.6f);
    body.Drums(36, 2, DrumStyle::kPulse, 0.7f);
    body.Fill(38, FillStyle::kBuild, 0.6f);
    body.Fill(39, FillStyle::kBuild, 0.85f);
    // A2: the theme against the strings, the bell and a second voice at the close.
    body.Melody(40, kTheme + "|" + kThemeHome, I::kLead);
    body.Melody(40, kCounter, I::kStrings, 0.85f);
    body.Melody(48, kThemeHome, I::kBell, 0.3f, 12);
    body.Harmony(48, kThemeHome, themeHome, I::kFlute, 0.45f);
    body.Bass(40, both, BassStyle::kOctaves);
    body.Comp(40, both, kPushes, I::kPiano, 0.45f, 57, 69);
    body.Arpeggio(40, both, kRun, 0.25, 62, I::kArp, 0.45f);
    body.Drums(40, 7, DrumStyle::kDriving);
    body.Fill(47, FillStyle::kSnare, 0.8f);
    body.Drums(48, 7, DrumStyle::kDriving);
    body.Fill(55, FillStyle::kToms);
    for (int bar : {0, 8, 16, 24, 40, 48}) body.Crash(bar);
    return song;
}
