// Boss 2: the last fight, in the dark. C minor at about 170 bpm, faster and
// darker than the first duel: low brass and a choir in the intro, a theme
// of running eighths over i VI VII V, a heroic second theme in E flat major
// on the royal road, then a climb by semitones through diminished chords
// (F F# G Ab A Bb B) to G7 that breaks deceptively onto A flat for the big
// theme over double-time drums, a breakdown that sinks back into the intro's
// dark, and the theme again with a second voice, ending on G for the loop.
#include "music_tracks.h"

#include "music_compose.h"

namespace {

using I = Instrument;
using namespace root;

const std::string kOmen = "C4 2 G3 2 | Ab3 3 r 1 | C4 2 G3 2 | Ab3 2 C4 2";
const std::string kOmenRise = "C5 1 F5 1 Ab5 2 | C6 2 Ab5 2 | B5 2 D6 2 | F6 2 D6 1 B5 1";
const std::string kTheme =
    "C5 .5 Eb5 .5 G5 .5 C6 .5 Bb5 1 G5 1 | Ab5 1.5 G5 .5 F5 1 Eb5 1 | D5 .5 F5 .5 Bb5 1 Ab5 .5 G5 .5 F5 1 |"
    "G5 2 B5 2 | C6 .5 Bb5 .5 G5 .5 Eb5 .5 C5 1 G5 1 | Ab5 1 C6 1 Eb6 1 C6 1 |"
    "F5 .5 Ab5 .5 C6 1 Bb5 .5 Ab5 .5 F5 1 | B5 2 D6 1 B5 1";
const std::string kThemeHome =
    "C5 .5 Eb5 .5 G5 .5 C6 .5 Bb5 1 G5 1 | Ab5 1.5 G5 .5 F5 1 Eb5 1 | D5 .5 F5 .5 Bb5 1 Ab5 .5 G5 .5 F5 1 |"
    "G5 1 Bb5 1 Eb6 2 | Eb6 1.5 D6 .5 C6 1 Ab5 1 | D6 1.5 C6 .5 Bb5 1 F5 1 | C6 1 D6 1 B5 1 D6 1 | C6 3 r 1";
const std::string kThemeHomeCounter = "G4 4 | Ab4 4 | F4 4 | G4 2 Bb4 2 | C5 4 | D5 4 | G4 2 F4 2 | Eb4 4";
const std::string kHeroic =
    "C6 1.5 Bb5 .5 G5 2 | F5 1 Bb5 1 D6 2 | D6 1 C6 .5 Bb5 .5 G5 2 | G5 1 Bb5 1 Eb6 2 |"
    "Eb6 1.5 D6 .5 C6 1 Ab5 1 | F5 1 Ab5 1 D6 1 C6 .5 Bb5 .5 | Bb5 2 G5 1 Eb6 1 | D6 2 B5 1 G5 1";
const std::string kHeroicCounter = "Eb5 4 | D5 4 | D5 4 | Eb5 4 | C5 4 | D5 4 | Eb5 4 | D5 4";
const std::string kClimb = "C6 4 | C6 2 A5 2 | G5 2 C6 2 | C6 2 Eb6 2 | Eb6 2 C6 2 | D6 2 F6 2 | F6 2 D6 2 | D6 2 B5 2";
const std::string kBigTheme =
    "Eb6 2 C6 1 Ab5 1 | D6 2 Bb5 1 F5 1 | G5 1 Bb5 1 D6 1 F6 1 | Eb6 3 r .5 G5 .5 |"
    "C6 2 Ab5 1 Eb6 1 | D6 1.5 C6 .5 Bb5 1 D6 1 | C6 2 B5 2 | C6 3 r 1";
const std::string kBigThemeCounter = "Ab4 2 C5 2 | Bb4 2 D5 2 | D5 2 Bb4 2 | G4 4 | Ab4 2 C5 2 | F4 2 D5 2 | D5 4 | Eb5 4";
const std::string kSinking =
    "C4 1 Eb4 1 G4 2 | Ab4 2 Eb4 2 | C4 1 Eb4 1 G4 2 | C5 2 Ab4 2 | F4 1 Ab4 1 C5 2 | Ab4 2 F4 2 | B3 2 D4 2 | G4 4";

const std::vector<std::pair<double, double>> kStabs = {{0, 0.3}, {0.75, 0.25}, {1.5, 0.3}, {2.5, 0.3}, {3.5, 0.3}};
const std::vector<std::pair<double, double>> kEighthStabs = {
    {0, 0.3}, {0.5, 0.3}, {1, 0.3}, {1.5, 0.3}, {2, 0.3}, {2.5, 0.3}, {3, 0.3}, {3.5, 0.3}};
const std::vector<int> kRun = {0, 1, 2, 3, 2, 1, 2, 3};

}  // namespace

Song Boss2Theme() {
    Song song;
    song.file = "audio\\boss2.ogg";
    song.title = "boss 2: the last fight, in the dark";
    song.loopMs = 11316;
    song.introBeats = 32.0;
    song.bodyBars = 56;
    song.reverb = 0.2f;
    song.loudnessDb = -18.0;
    song.seed = 5;
    AddSection(song, "omen", true, 0, 8, "C minor");
    AddSection(song, "A", false, 0, 16, "C minor");
    AddSection(song, "B", false, 16, 8, "E-flat major");
    AddSection(song, "C", false, 24, 8, "C minor");
    AddSection(song, "D", false, 32, 8, "C minor");
    AddSection(song, "E", false, 40, 8, "C minor");
    AddSection(song, "A2", false, 48, 8, "C minor");

    const Progression dark = {Minor(C), Major(Ab), Minor(C), Major(Ab), Minor(F), Minor(F), Major(G), Major(G)};
    Part intro(song.intro);
    intro.Pad(0, dark, I::kStrings, 0.9f, 43, 60);
    intro.Pad(2, Progression(dark.begin() + 2, dark.end()), I::kChoir, 0.6f, 55, 70);
    intro.Bass(0, dark, BassStyle::kHeld);
    intro.Melody(0, kOmen, I::kBrass, 0.8f);
    for (int bar = 0; bar < 4; ++bar) intro.Add(I::kKick, bar * 4.0, 1, 0, 0.9f);
    intro.Drums(4, 3, DrumStyle::kHalfTime);
    intro.Fill(7, FillStyle::kToms);
    intro.Arpeggio(4, Progression(dark.begin() + 4, dark.end()), {0, 1, 2, 3}, 0.25, 60, I::kArp, 0.6f);
    intro.Melody(4, kOmenRise, I::kLead, 0.8f);

    const Progression theme = {Minor(C), Major(Ab), Major(Bb), Major(G), Minor(C), Major(Ab), Minor(F), Major(G)};
    const Progression themeHome = {Minor(C), Major(Ab), Major(Bb), Over(Major(Eb), G),
                                   Major(Ab), Major(Bb), Half(Sus4(G)), Half(Dom7(G)), Minor(C)};
    const Progression royal = {Major7(Ab), Major(Bb), Minor7(G), Minor7(C), Minor7(F), Dom7(Bb), Major(Eb), Dom7(G)};
    const Progression climb = {Minor(F), Dim7(Fs), Over(Minor(C), G), Major(Ab), Dim7(A), Major(Bb), Dim7(B), Dom7(G)};
    const Progression big = {Major(Ab), Major(Bb), Minor7(G), Minor(C), Major(Ab), Major(Bb), Half(Sus4(G)), Half(Major(G)),
                             Minor(C)};
    const Progression sinking = dark;

    Part body(song.body);
    // A: the theme over octave eighths, brass stabs and sixteenth hats.
    body.Melody(0, kTheme + "|" + kThemeHome, I::kLead);
    body.Melody(8, kThemeHomeCounter, I::kStrings, 0.85f);
    body.Bass(0, Join({theme, themeHome}), BassStyle::kOctaves);
    body.Comp(0, Join({theme, themeHome}), kStabs, I::kBrass, 0.55f, 53, 65);
    body.Arpeggio(0, Join({theme, themeHome}), kRun, 0.25, 60, I::kArp, 0.45f);
    body.Pad(0, theme, I::kChoir, 0.5f, 55, 67);
    body.Drums(0, 7, DrumStyle::kBoss);
    body.Fill(7, FillStyle::kSnare);
    body.Drums(8, 7, DrumStyle::kBoss);
    body.Fill(15, FillStyle::kToms);
    // B: E flat major, a lift: four on the floor and a held line in the flute.
    body.Melody(16, kHeroic, I::kLead);
    body.Melody(16, kHeroicCounter, I::kFlute, 0.6f);
    body.Comp(16, royal, {{0, 1.8}, {2, 1.8}}, I::kBrass, 0.45f, 55, 67);
    body.Pad(16, royal, I::kStrings, 0.5f, 55, 70);
    body.Bass(16, royal, BassStyle::kGallop);
    body.Arpeggio(16, royal, {0, 1, 2, 3, 4, 3, 2, 1}, 0.25, 60, I::kArp, 0.45f);
    body.Drums(16, 7, DrumStyle::kDriving);
    body.Fill(23, FillStyle::kToms);
    // C: the climb, the brass striking every eighth, the lead held above it.
    body.Melody(24, kClimb, I::kLead);
    body.Melody(24, kClimb, I::kStrings, 0.6f, -12);
    body.Comp(24, climb, kEighthStabs, I::kBrass, 0.5f, 51, 63);
    body.Bass(24, climb, BassStyle::kOctaves);
    body.Arpeggio(24, climb, {0, 1, 2, 3}, 0.25, 60, I::kArp, 0.5f);
    body.Drums(24, 7, DrumStyle::kBoss);
    body.Fill(31, FillStyle::kBuild);
    // D: the big theme over double-time drums, the strings against it.
    body.Melody(32, kBigTheme, I::kLead);
    body.Melody(32, kBigTheme, I::kBrass, 0.5f, -12);
    body.Melody(32, kBigThemeCounter, I::kStrings, 0.85f);
    body.Bass(32, big, BassStyle::kOctaves);
    body.Pad(32, big, I::kChoir, 0.55f, 55, 67);
    body.Arpeggio(32, big, kRun, 0.25, 60, I::kArp, 0.45f);
    body.Drums(32, 7, DrumStyle::kDoubleTime);
    body.Fill(39, FillStyle::kToms);
    // E: back into the dark: a heartbeat, the choir, a low line; then a build.
    body.Pad(40, sinking, I::kChoir, 0.7f, 52, 67);
    body.Pad(40, sinking, I::kStrings, 0.45f, 43, 58);
    body.Bass(40, sinking, BassStyle::kHeld);
    body.Melody(40, kSinking, I::kBrass, 0.7f);
    body.Arpeggio(40, sinking, {0, 2, 1, 3}, 0.5, 67, I::kBell, 0.4f);
    body.Drums(40, 6, DrumStyle::kPulse, 0.8f);
    body.Fill(46, FillStyle::kBuild, 0.6f);
    body.Fill(47, FillStyle::kBuild, 0.9f);
    // A2: the theme with a second voice and the bell above; it ends on G.
    body.Melody(48, kTheme, I::kLead);
    body.Harmony(48, kTheme, theme, I::kBrass, 0.45f);
    body.Melody(48, kTheme, I::kBell, 0.3f, 12);
    body.Bass(48, theme, BassStyle::kOctaves);
    body.Comp(48, theme, kStabs, I::kBrass, 0.4f, 53, 65);
    body.Arpeggio(48, theme, kRun, 0.25, 60, I::kArp, 0.45f);
    body.Drums(48, 7, DrumStyle::kBoss);
    body.Fill(55, FillStyle::kToms);
    for (int bar : {0, 8, 16, 24, 32, 48}) body.Crash(bar);
    return song;
}
