// The title piece: calm and inviting, D major at 120 bpm. A lyrical theme
// over a bass that walks down the scale (D C# B A G F# E), answered by
// strings in tenths with it; a second theme on the royal road (IV V iii vi)
// that turns through B flat and C into F major for a bell interlude, and back
// to D by A7. The one-second intro is the bell pickup of the theme.
#include "music_tracks.h"

#include "music_compose.h"

namespace {

using I = Instrument;
using namespace root;

const std::string kThemeA =
    "A4 1 D5 1 F#5 1.5 E5 .5 | E5 2 r .5 C#5 .5 D5 .5 E5 .5 | F#5 1 D5 1 B4 1.5 C#5 .5 | C#5 3 r 1 |"
    "B4 1 D5 1 G5 1.5 F#5 .5 | F#5 2 r .5 A4 .5 D5 .5 F#5 .5 | E5 1 G5 1 B5 1 A5 .5 G5 .5 | E5 3 r 1";
const std::string kThemeAClose =
    "A4 1 D5 1 F#5 1.5 E5 .5 | E5 2 r .5 C#5 .5 D5 .5 E5 .5 | F#5 1 D5 1 B4 1.5 C#5 .5 | C#5 2 E5 1 F#5 1 |"
    "G5 1.5 F#5 .5 E5 1 D5 1 | F#5 1 A5 1 D6 1.5 C#6 .5 | B5 1 G5 1 E5 1 C#5 1 | D5 3 r 1";
// In tenths above the falling bass, ending on the tonic.
const std::string kTenths = "F#4 4 | E4 4 | D4 4 | C#4 4 | B3 4 | A3 4 | G3 2 C#4 2 | D4 4";
const std::string kTenthsOpen = "F#4 4 | E4 4 | D4 4 | C#4 4 | B3 4 | A3 4 | G3 4 | G3 2 A3 2";
const std::string kThemeB =
    "B5 2 A5 1 F#5 1 | E5 2 C#5 1 E5 1 | A5 1.5 C#6 .5 B5 1 A5 1 | F#5 3 r 1 |"
    "G5 1 B5 1 D6 1.5 C#6 .5 | C#6 2 B5 1 A5 1 | D6 1.5 C6 .5 Bb5 1 F5 1 | E5 1 G5 1 C6 2";
const std::string kThemeBCounter = "D5 4 | C#5 4 | C#5 4 | D5 4 | B4 4 | A4 4 | F4 4 | G4 4";
const std::string kInterlude =
    "C5 1 F5 1 A5 1.5 G5 .5 | A5 2 F5 1 D5 1 | D5 1 F5 1 Bb5 1.5 A5 .5 | G5 3 r 1 |"
    "C6 1.5 A5 .5 F5 1 A5 1 | D6 2 C6 1 A5 1 | Bb5 1 A5 1 G5 1 F5 1 | E5 2 C#5 1 A4 1";
const std::string kInterludeCounter = "A4 4 | A4 2 F4 2 | F4 4 | E4 4 | F4 4 | F4 4 | D4 4 | C#4 4";

const std::vector<std::pair<double, double>> kOffbeatComp = {{0.5, 0.45}, {1.5, 0.45}, {2.5, 0.45}, {3.5, 0.45}};
const std::vector<std::pair<double, double>> kHalfNotes = {{0, 1.9}, {2, 1.9}};

}  // namespace

Song TitleTheme() {
    Song song;
    song.file = "audio\\opening.ogg";
    song.title = "title: a calm morning theme";
    song.loopMs = 1000;
    song.introBeats = 2.0;
    song.bodyBars = 40;
    song.reverb = 0.3f;
    song.loudnessDb = -20.0;
    song.seed = 1;
    AddSection(song, "pickup", true, 0, 0.5, "D major");
    AddSection(song, "A", false, 0, 8, "D major");
    AddSection(song, "A'", false, 8, 8, "D major");
    AddSection(song, "B", false, 16, 8, "D major");
    AddSection(song, "C", false, 24, 8, "F major");
    AddSection(song, "A''", false, 32, 8, "D major");

    Part intro(song.intro);
    intro.Melody(0, "A4 .5 D5 .5 F#5 .5 A5 .5", I::kBell, 0.8f);

    const Progression falling = {Major(D), Over(Major(A), Cs), Minor(B), Over(Minor(Fs), A),
                                 Major(G), Over(Major(D), Fs), Minor7(E), Dom7(A)};
    const Progression fallingHome = {Major(D), Over(Major(A), Cs), Minor(B), Over(Minor(Fs), A),
                                     Major(G), Over(Major(D), Fs), Half(Minor7(E)), Half(Dom7(A)), Major(D)};
    const Progression royal = {Major7(G), Major(A), Minor7(Fs), Minor7(B), Minor7(E), Major(A), Major(Bb), Major(C)};
    const Progression interlude = {Major(F), Minor(D), Major(Bb), Major(C), Major(F), Minor(D), Minor7(G), Dom7(A)};

    Part body(song.body);
    // A: the theme alone on the flute over a rippling piano and a held bass.
    body.Arpeggio(0, falling, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 50, I::kPiano, 0.5f);
    body.Bass(0, falling, BassStyle::kHeld, 0.8f);
    body.Pad(0, falling, I::kPad, 0.6f, 55, 69);
    body.Melody(0, kThemeA, I::kFlute, 0.9f);
    // A': the strings answer in tenths, soft drums come in.
    body.Arpeggio(8, fallingHome, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 50, I::kPiano, 0.45f);
    body.Bass(8, fallingHome, BassStyle::kRoots, 0.8f);
    body.Melody(8, kThemeAClose, I::kFlute);
    body.Melody(8, kTenths, I::kStrings, 0.75f);
    body.Drums(8, 8, DrumStyle::kSoft, 0.7f);
    // B: warmer, the piano comps off the beat, the bass walks.
    body.Comp(16, royal, kOffbeatComp, I::kPiano, 0.55f, 57, 71);
    body.Bass(16, royal, BassStyle::kWalking, 0.8f);
    body.Pad(16, royal, I::kStrings, 0.45f, 55, 67);
    body.Melody(16, kThemeB, I::kFlute);
    body.Melody(16, kThemeBCounter, I::kBell, 0.35f);
    body.Drums(16, 7, DrumStyle::kSoft, 0.8f);
    body.Fill(23, FillStyle::kSnare, 0.45f);
    // C: F major, the bells carry it over a choir, no drums.
    body.Pad(24, interlude, I::kChoir, 0.7f, 53, 67);
    body.Arpeggio(24, interlude, {0, 2, 1, 2, 3, 2, 1, 2}, 0.5, 53, I::kPiano, 0.4f);
    body.Bass(24, interlude, BassStyle::kHeld, 0.7f);
    body.Melody(24, kInterlude, I::kBell, 0.9f);
    body.Melody(24, kInterludeCounter, I::kFlute, 0.5f);
    // A'': the theme with everything, the bell an octave above.
    body.Arpeggio(32, falling, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 50, I::kPiano, 0.45f);
    body.Comp(32, falling, kHalfNotes, I::kStrings, 0.35f, 57, 69);
    body.Bass(32, falling, BassStyle::kRoots, 0.85f);
    body.Melody(32, kThemeA, I::kFlute);
    body.Melody(32, kThemeA, I::kBell, 0.35f, 12);
    body.Melody(32, kTenthsOpen, I::kStrings, 0.7f);
    body.Drums(32, 7, DrumStyle::kSoft, 0.85f);
    body.Drums(39, 1, DrumStyle::kSoft, 0.5f);
    // A soft cymbal marks each return to the top of the loop.
    body.Crash(0, 0.35f);
    body.Crash(8, 0.5f);
    body.Crash(32, 0.6f);
    return song;
}
