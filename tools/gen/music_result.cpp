// After the run: the result, the name entry and the replay menu. A quiet
// piece, G major at 80 bpm, piano and flute without drums: a lullaby-like
// theme over a bass that steps down (G F# E D C B A D), a middle part that
// turns through a borrowed E flat, and the theme again with the strings
// walking down beside it. The one-bar intro is the piano alone.
#include "music_tracks.h"

#include "music_compose.h"

namespace {

using I = Instrument;
using namespace root;

const std::string kTheme =
    "B4 1.5 C5 .5 D5 2 | A5 1.5 G5 .5 F#5 2 | G5 1 F#5 1 E5 1 B4 1 | D5 3 r 1 |"
    "E5 1.5 F#5 .5 G5 2 | D5 1.5 C5 .5 B4 2 | C5 1 E5 1 A5 1 G5 1 | F#5 3 r 1";
const std::string kThemeOpenEnd =
    "B4 1.5 C5 .5 D5 2 | A5 1.5 G5 .5 F#5 2 | G5 1 F#5 1 E5 1 B4 1 | D5 3 r 1 |"
    "E5 1.5 F#5 .5 G5 2 | D5 1.5 C5 .5 B4 2 | C5 1 E5 1 A5 1 G5 1 | A5 2 F#5 2";
const std::string kMiddle =
    "E5 2 G5 1 B5 1 | A5 2 F#5 1 D5 1 | D5 1.5 E5 .5 F#5 1 A5 1 | G5 3 r 1 |"
    "C6 2 A5 1 E5 1 | A5 1.5 F#5 .5 D5 2 | G5 2 Bb5 1 D6 1 | C6 1 A5 1 F#5 1 D5 1";
const std::string kWalkingDown = "G4 4 | F#4 4 | E4 4 | D4 4 | E4 4 | D4 4 | C4 2 E4 2 | D4 2 C4 2";

}  // namespace

Song ResultTheme() {
    Song song;
    song.file = "audio\\result.ogg";
    song.title = "after the run: result, name entry and replays";
    song.loopMs = 3000;
    song.introBeats = 4.0;
    song.bodyBars = 24;
    song.reverb = 0.35f;
    song.loudnessDb = -22.0;
    song.seed = 6;
    AddSection(song, "piano", true, 0, 1, "G major");
    AddSection(song, "A", false, 0, 8, "G major");
    AddSection(song, "B", false, 8, 8, "G major");
    AddSection(song, "A'", false, 16, 8, "G major");

    Part intro(song.intro);
    intro.Arpeggio(0, {Major7(G)}, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 55, I::kPiano, 0.5f);
    intro.Bass(0, {Major(G)}, BassStyle::kHeld, 0.6f);

    const Progression steps = {Major(G), Over(Major(D), Fs), Minor(E), Over(Minor(E), D),
                               Major(C), Over(Major(G), B), Minor7(A), Dom7(D)};
    const Progression stepsOpen = {Major(G), Over(Major(D), Fs), Minor(E), Over(Minor(E), D),
                                   Major(C), Over(Major(G), B), Minor7(A), Half(Sus4(D)), Half(Dom7(D))};
    const Progression middle = {Major7(C), Major(D), Minor7(B), Minor7(E),
                                Minor7(A), Major(D), Major7(Eb), Half(Sus4(D)), Half(Dom7(D))};

    Part body(song.body);
    body.Arpeggio(0, steps, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 55, I::kPiano, 0.5f);
    body.Bass(0, steps, BassStyle::kHeld, 0.6f);
    body.Melody(0, kTheme, I::kFlute, 0.8f);
    body.Pad(8, middle, I::kStrings, 0.45f, 55, 69);
    body.Comp(8, middle, {{0, 1.9}, {2, 1.9}}, I::kPiano, 0.4f, 57, 72);
    body.Bass(8, middle, BassStyle::kRoots, 0.55f);
    body.Melody(8, kMiddle, I::kFlute, 0.85f);
    body.Arpeggio(16, stepsOpen, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 55, I::kPiano, 0.45f);
    body.Bass(16, stepsOpen, BassStyle::kHeld, 0.6f);
    body.Melody(16, kThemeOpenEnd, I::kFlute, 0.85f);
    body.Melody(16, kWalkingDown, I::kStrings, 0.6f);
    body.Melody(16, kThemeOpenEnd, I::kBell, 0.25f, 12);
    // A soft cymbal marks the return to the top of the loop.
    body.Crash(0, 0.25f);
    return song;
}
