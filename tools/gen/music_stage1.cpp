// Stage 1: a flight at dawn, E minor at about 136 bpm, driving and bright.
// The theme's hook (E G B, then down by steps) over i VI VII v; a second
// theme in G major on the royal road; a bridge that calls and answers over
// the rise F G A B7 (a Phrygian lift back to E); a breakdown that builds on
// the dominant; and the theme again with the strings against it. The
// eight-bar intro grows from an arpeggio to the band and previews the hook.
#include "music_tracks.h"

#include "music_compose.h"

namespace {

using I = Instrument;
using namespace root;

const std::string kIntroCall =
    "E5 .5 G5 .5 B5 1 A5 .5 G5 .5 E5 1 | F#5 .5 A5 .5 D6 1 C6 .5 B5 .5 A5 1 | B5 1 A5 .5 F#5 .5 D#5 2";
const std::string kThemeOpen =
    "E5 .5 G5 .5 B5 1 A5 .5 G5 .5 F#5 .5 G5 .5 | E5 1.5 D5 .5 E5 1 G5 1 |"
    "F#5 .5 A5 .5 D6 1 C6 .5 B5 .5 A5 .5 F#5 .5 | B5 3 r 1 |"
    "E5 .5 G5 .5 B5 1 A5 .5 G5 .5 F#5 .5 G5 .5 | C6 1.5 B5 .5 G5 1 E5 1 |"
    "A5 1 C6 .5 B5 .5 A5 1 E5 1 | F#5 2 D#5 1 F#5 1";
const std::string kThemeClose =
    "E5 .5 G5 .5 B5 1 A5 .5 G5 .5 F#5 .5 G5 .5 | E5 1.5 D5 .5 E5 1 G5 1 |"
    "F#5 .5 A5 .5 D6 1 C6 .5 B5 .5 A5 .5 F#5 .5 | B5 2 D6 1 B5 1 |"
    "G5 1 E5 .5 G5 .5 C6 1.5 B5 .5 | A5 1 F#5 .5 A5 .5 D6 1.5 C6 .5 | B5 1 E6 1 D#6 1 F#6 1 | E6 3 r 1";
const std::string kThemeCounter =
    "B4 2 G4 2 | E4 2 G4 2 | F#4 2 A4 2 | B4 2 D5 2 | E5 2 D5 2 | C5 2 E5 2 | C5 2 A4 2 | B4 2 D#5 2 |"
    "E5 4 | C5 4 | D5 2 A4 2 | F#4 2 B4 2 | E5 2 G4 2 | F#4 2 A4 2 | E4 2 D#4 2 | E4 4";
const std::string kThemeB =
    "G5 1.5 E5 .5 B5 2 | A5 1.5 F#5 .5 D6 2 | D6 1 B5 1 A5 1 F#5 1 | G5 2 E5 1 B5 1 |"
    "C6 1.5 B5 .5 A5 1 E5 1 | F#5 1 A5 1 D6 1 C6 1 | B5 1.5 A5 .5 G5 1 D5 1 | D#5 1 F#5 1 A5 1 B5 1";
const std::string kThemeBCounter = "E5 4 | F#5 4 | F#5 4 | E5 4 | E5 4 | D5 4 | D5 4 | D#5 4";
const std::string kBridgeCall =
    "E5 .5 G5 .5 B5 1 r 2 | F#5 .5 A5 .5 D6 1 r 2 | D#6 1 B5 1 F#5 2 | G5 1 F#5 .5 E5 .5 B4 2 |"
    "C6 2 A5 1 F5 1 | D6 2 B5 1 G5 1 | E6 2 C#6 1 A5 1 | F#6 1 D#6 1 B5 1 A5 1";
const std::string kBridgeAnswer = "r 2 B5 .5 A5 .5 G5 1 | r 2 C6 .5 B5 .5 A5 1";
const std::string kBreakdownLine = "E4 1 G4 1 B4 2 | A4 1 G4 1 E4 1 G4 1 | E4 4";
const std::string kBuildLine = "A4 4 | C5 4 | E5 4 | D#5 4";

const std::vector<std::pair<double, double>> kPushes = {{0.5, 0.4}, {1.5, 0.4}, {2.5, 0.4}, {3.0, 0.3}, {3.5, 0.4}};
const std::vector<int> kRun = {0, 1, 2, 1, 3, 1, 2, 1};
const std::vector<int> kClimb = {0, 1, 2, 3, 4, 3, 2, 1};

}  // namespace

Song Stage1Theme() {
    Song song;
    song.file = "audio\\stage1.ogg";
    song.title = "stage 1: a flight at dawn";
    song.loopMs = 14164;
    song.introBeats = 32.0;
    song.bodyBars = 56;
    song.reverb = 0.2f;
    song.loudnessDb = -18.5;
    song.seed = 2;
    AddSection(song, "build", true, 0, 8, "E minor");
    AddSection(song, "A", false, 0, 16, "E minor");
    AddSection(song, "B", false, 16, 8, "G major");
    AddSection(song, "C", false, 24, 8, "E minor");
    AddSection(song, "D", false, 32, 8, "E minor");
    AddSection(song, "A2", false, 40, 16, "E minor");

    const Progression build = {Minor(E), Major7(C), Major(D), Minor(B), Minor(E), Major7(C), Major(D), Dom7(B)};
    Part intro(song.intro);
    intro.Pad(0, build, I::kPad, 0.8f, 52, 67);
    intro.Arpeggio(0, build, kRun, 0.25, 64, I::kArp, 0.75f);
    intro.Bass(4, Progression(build.begin() + 4, build.end()), BassStyle::kDriving);
    intro.Drums(2, 2, DrumStyle::kHalfTime, 0.6f);
    intro.Drums(4, 3, DrumStyle::kRock, 0.9f);
    intro.Fill(7, FillStyle::kToms);
    intro.Crash(4, 0.8f);
    intro.Melody(5, kIntroCall, I::kLead, 0.75f);

    const Progression themeOpen = {Minor(E), Major(C), Major(D), Minor(B), Minor(E), Major(C), Minor7(A), Dom7(B)};
    const Progression themeClose = {Minor(E), Major(C), Major(D), Minor(B),
                                    Major(C), Major(D), Half(Sus4(B)), Half(Dom7(B)), Minor(E)};
    const Progression theme = Join({themeOpen, themeClose});
    const Progression royal = {Major7(C), Major(D), Minor7(B), Minor(E), Minor7(A), Major(D), Major(G), Dom7(B)};
    const Progression rise = {Major7(C), Major(D), Over(Major(B), Ds), Minor(E), Major(F), Major(G), Major(A), Dom7(B)};
    const Progression breakdown = {Minor(E), Over(Minor(E), D), Major7(C), Major7(C),
                                   Minor7(A), Minor7(A), Sus4(B), Dom7(B)};

    Part body(song.body);
    // A: the theme over driving eighths, the piano pushing off the beat.
    body.Melody(0, kThemeOpen + "|" + kThemeClose, I::kLead);
    body.Bass(0, theme, BassStyle::kDriving);
    body.Comp(0, theme, kPushes, I::kPiano, 0.5f, 55, 67);
    body.Pad(0, theme, I::kPad, 0.7f, 52, 64);
    body.Arpeggio(0, theme, kRun, 0.25, 64, I::kArp, 0.45f);
    body.Drums(0, 7, DrumStyle::kDriving);
    body.Fill(7, FillStyle::kSnare, 0.8f);
    body.Drums(8, 7, DrumStyle::kDriving);
    body.Fill(15, FillStyle::kToms);
    // B: G major, lyrical; the bass syncopates, a flute line under the lead.
    body.Melody(16, kThemeB, I::kLead, 0.95f);
    body.Melody(16, kThemeBCounter, I::kFlute, 0.6f, -12);
    body.Bass(16, royal, BassStyle::kSyncopated);
    body.Pad(16, royal, I::kStrings, 0.55f, 55, 69);
    body.Arpeggio(16, royal, kClimb, 0.25, 60, I::kArp, 0.5f);
    body.Drums(16, 7, DrumStyle::kRock);
    body.Fill(23, FillStyle::kSnare, 0.8f);
    // C: calls and answers over the rise to B7; half time, then the band again.
    body.Melody(24, kBridgeCall, I::kLead, 0.95f);
    body.Melody(24, kBridgeAnswer, I::kBell, 0.7f);
    body.Pad(24, rise, I::kStrings, 0.6f, 55, 69);
    body.Arpeggio(24, rise, {0, 2, 1, 2, 3, 2, 1, 2}, 0.5, 55, I::kPiano, 0.5f);
    body.Bass(24, Progression(rise.begin(), rise.begin() + 4), BassStyle::kRoots);
    body.Bass(28, Progression(rise.begin() + 4, rise.end()), BassStyle::kDriving);
    body.Drums(24, 4, DrumStyle::kHalfTime, 0.85f);
    body.Drums(28, 3, DrumStyle::kRock);
    body.Fill(31, FillStyle::kToms);
    // D: the floor drops out, a low flute remembers the hook; then the dominant builds.
    body.Pad(32, breakdown, I::kChoir, 0.6f, 52, 67);
    body.Arpeggio(32, breakdown, kRun, 0.25, 64, I::kArp, 0.4f);
    body.Bass(32, Progression(breakdown.begin(), breakdown.begin() + 4), BassStyle::kHeld);
    body.Bass(36, Progression(breakdown.begin() + 4, breakdown.end()), BassStyle::kDriving, 0.9f);
    body.Melody(32, kBreakdownLine, I::kFlute, 0.8f);
    body.Melody(36, kBuildLine, I::kStrings, 0.8f);
    body.Drums(32, 4, DrumStyle::kPulse, 0.7f);
    for (int b = 0; b < 4; ++b) body.Fill(36 + b, FillStyle::kBuild, 0.5f + 0.15f * static_cast<float>(b));
    // A2: the theme with the strings against it, the bell and a second voice on top at the end.
    body.Melody(40, kThemeOpen + "|" + kThemeClose, I::kLead);
    body.Melody(40, kThemeCounter, I::kStrings, 0.85f);
    body.Melody(48, kThemeClose, I::kBell, 0.3f, 12);
    body.Harmony(48, kThemeClose, themeClose, I::kFlute, 0.45f);
    body.Bass(40, theme, BassStyle::kOctaves);
    body.Comp(40, theme, kPushes, I::kPiano, 0.45f, 55, 67);
    body.Arpeggio(40, theme, kRun, 0.25, 64, I::kArp, 0.45f);
    body.Drums(40, 7, DrumStyle::kDriving);
    body.Fill(47, FillStyle::kSnare, 0.8f);
    body.Drums(48, 7, DrumStyle::kDriving);
    body.Fill(55, FillStyle::kToms);
    for (int bar : {0, 8, 16, 24, 40, 48}) body.Crash(bar, bar == 24 ? 0.6f : 1.0f);
    return song;
}
