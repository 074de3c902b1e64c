// Every source format refuses a bad record, naming the file and line, and the
// generator then fails instead of writing a pack the game would misread.
#include <string>

#include "content_test_support.h"

namespace {

using namespace content_test;

// One broken source and the complaint it must cause. The first folder of the file's path also
// decides which generator step the test runs.
struct BadSource {
    const char* file;     // under content/
    // A string rather than a literal pointer, because some rows are put together with Repeat and
    // kThreeTalks.
    std::string text;     // the whole file
    // Counted from 1 over the whole text, comment lines included. Zero suits faults that belong to
    // no single line, such as a script without its 'end fade'.
    int line;             // 0: the message names the file only
    const char* message;  // a part of the message
};

// GoogleTest finds this through the type's namespace, so it has to stay beside BadSource. Without
// it a failing case would be described by the raw bytes of the struct.
void PrintTo(const BadSource& bad, std::ostream* os) { *os << bad.file << ":" << bad.line << " " << bad.message; }

// Used to build lines just past a limit. The limits count Shift-JIS bytes, two for each あ: 32 of
// them make 64 against a box line's 63, and 64 make 128 against a row's 126.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Three conversations, the number a stage-1 dialogue needs (Sollvane talks
// three times).
const std::string kThreeTalks =
    "say Tessaly 0 | あ\nen | a\nend\nsay Tessaly 0 | い\nen | i\nend\nsay Tessaly 0 | う\nen | u\nend\n";

const BadSource kBadSources[] = {
    // Stage scripts.
    {"stage/stage1.txt", "10 enemy Kedama1 x=10\n5 enemy Kedama1 x=20\n100 end fade\n", 2, "comes after frame 10"},
    {"stage/stage1.txt", "# a comment\n10 enemy Bogus1 x=1\n100 end fade\n", 2, "unknown enemy class 'Bogus1'"},
    {"stage/stage1.txt", "10 enemy Crow1 x=1 y=1 flag=1\n100 end fade\n", 1, "takes no 'flag'"},
    {"stage/stage1.txt", "10 enemy Elf1 lane=17 x=5\n100 end fade\n", 1, "lane=17 is outside 0..16"},
    {"stage/stage1.txt", "10 enemy Kedama1 x=5 param=300\n100 end fade\n", 1, "param=300 is outside 0..255"},
    {"stage/stage1.txt", "10 enemy Kedama1 x=5 below=Easy\n100 end fade\n", 1, "is not a difficulty"},
    {"stage/stage1.txt", "10 boss Sollvane1 min=Hard\n100 end fade\n", 1, "must run on every difficulty"},
    {"stage/stage1.txt", "10 info 6\n100 end fade\n", 1, "unknown notice kind '6'"},
    {"stage/stage1.txt", "10 warp Kedama1\n100 end fade\n", 1, "unknown record kind 'warp'"},
    {"stage/stage1.txt", "10 enemy Kedama1 x=10\n20 end clear\n", 0, "no 'end fade' record"},
    // Camera scripts.
    {"camera/stage1.txt", "speed by 3\nstop\n", 1, "a set-up block takes plain values"},
    {"camera/stage1.txt", "speed 3\nstop\npitch to -20\n", 3, "no batch to join"},
    {"camera/stage1.txt", "speed 3\nstop\nspeed to 5 over 10\nstop\nyaw to 3 over 5\n", 5, "never runs"},
    {"camera/stage1.txt", "base 4\nstop\n", 1, "ground base 1..3"},
    {"camera/stage1.txt", "fog-red 300\nstop\n", 1, "outside 0..255"},
    {"camera/stage1.txt", "hold\n", 1, "'hold' does nothing in a set-up block"},
    {"camera/stage1.txt", "speed 3\nstop\nspeed to 5 over 0\n", 3, "1..100000 frames"},
    {"camera/stage1.txt", "speed 3\nstop\nspeed to 5 over 9\nhold\nspeed to 6 over 9\nhold\nspeed to 7 over 9\nhold\n", 8,
     "holds 3 times but stage 1's script releases it 2 times"},
    // Object maps.
    {"objmap/stage1.txt", "1 tree 0 0 0 1 0\n2 tree 0 0 0 1 0\n1 tree 0 0 0 1 0\n", 3, "keep each base's objects together"},
    {"objmap/stage1.txt", "4 tree 0 0 0 1 0\n", 1, "not a ground base"},
    {"objmap/stage1.txt", "1 bush 0 0 0 1 0\n", 1, "unknown object 'bush'"},
    {"objmap/stage1.txt", "1 tree 0 0 0 0 0\n", 1, "scale 0 is outside"},
    {"objmap/stage1.txt", "1 tree 0 0 0 1\n", 1, "expected 'BASE MODEL X Y Z SCALE SPREAD'"},
    // Dialogues and speakers.
    {"story/tessaly_stage1.txt", "for Tessaly stage 1\nsay Nobody 0 | あ\nend\n", 2, "unknown speaker 'Nobody'"},
    {"story/tessaly_stage1.txt", "for Tessaly stage 1\nsay Tessaly 10 | あ\nend\n", 2, "expression 10 is outside 0..9"},
    {"story/tessaly_stage1.txt", "for Tessaly stage 1\nsay Tessaly 0 | " + Repeat("あ", 32) + "\nend\n", 2,
     "a box line holds at most 63"},
    {"story/tessaly_stage1.txt", "for Tessaly stage 1\nsay Tessaly 0 | 雪だるま☃\nend\n", 2, "has no Shift-JIS form"},
    {"story/tessaly_stage1.txt", "for Tessaly stage 1\n" + kThreeTalks + "say Tessaly 0 | え\nen | e\n", 11,
     "must finish with 'end'"},
    {"story/tessaly_stage1.txt", "for Tessaly stage 1\nfor Pelliwen stage 1\n" + kThreeTalks, 2, "one file per run"},
    {"story/tessaly_stage1.txt", "for Tessaly stage 1\nsay Tessaly 0 | あ\nen | a\nend\n", 1,
     "Tessaly stage 1 starts 3 conversations"},
    // Every box has its English, which fits the box in the English font.
    {"story/tessaly_stage1.txt", "for Tessaly stage 1\n" + kThreeTalks + "say Tessaly 0 | え\nend\n", 11,
     "has no English"},
    {"story/tessaly_stage1.txt", "for Tessaly stage 1\nen | a\n" + kThreeTalks, 2, "English line with no record"},
    {"story/tessaly_stage1.txt", "for Tessaly stage 1\nsay Tessaly 0 | あ\nen | This English line is far too long for the box\nend\n", 3,
     "pixels wide in the 16-pixel font; the space holds 256"},
    {"story/tessaly_stage1.txt", "for Tessaly stage 1\nsay Tessaly 0 | あ\nen | a | b | c\nend\n", 3, "a box holds two lines"},
    {"story/tessaly_stage1.txt", "for Tessaly stage 1\nshout Tessaly\n" + kThreeTalks, 2, "unknown command 'shout'"},
    {"story/pelliwen_stage1b.txt", "for Pelliwen stage 1\n" + kThreeTalks, 1, "story entry 1 is already given by"},
    {"story/speakers.txt", "Tessaly 1\nPelliwen 1\n", 2, "group 1 already belongs to Tessaly"},
    // The text table.
    {"text/strings.txt", "100: いない\n", 1, "row 100 is outside 0..99"},
    {"text/strings.txt", "5: あ\n# note\n5: い\n", 3, "row 5 is already given at line 1"},
    {"text/strings.txt", "3: " + Repeat("あ", 64) + "\n", 1, "a row holds at most 126"},
    {"text/strings.txt", "4: 雪☃\n", 1, "has no Shift-JIS form"},
    {"text/strings.txt", "4: a\tb\n", 1, "control character 0x09"},
    {"text/strings.txt", "title screen\n", 1, "expected 'ROW: text'"},
    // Every text has its English, which fits its space in the game's English font.
    {"text/strings.txt", "5: あ\n6: い\nen: b\n", 1, "has no English"},
    {"text/strings.txt", "en: stray\n5: あ\nen: a\n", 1, "English line with no record"},
    {"text/strings.txt", "5: あ\nen: a\nen: b\n", 3, "English line with no record"},
    {"text/strings.txt", "fit 60 24\n5: あ\nen: far too long for sixty pixels\n", 3, "pixels wide"},
    {"text/strings.txt", "5: あ\nen: いい\n", 2, "is not in the font of en"},
    // The English face borrows the note sign from its fallback (its width
    // counts), but nothing Japanese.
    {"text/strings.txt", "5: あ\nen: ♪ 「a」\n", 2, "'「' is not in the font of en"},
    {"text/strings.txt", "fit 20 20\n5: あ\nen: ♪♪\n", 3, "pixels wide"},
    {"text/strings.txt", "fit wide 24\n5: あ\nen: a\n", 1, "expected 'fit WIDTH SIZE'"},
    // The ending's story and credits: every step with its own number of lines.
    {"ending/morrit.txt", "step 1\nあ\nい\nう\n", 1, "step 1 has 3 lines; it needs 4"},
    {"ending/credits.txt", "step 1\na\nb\nc\nd\nstep 3\n", 6, "expected 'step 2'"},
    {"ending/tessaly.txt", "あ\nstep 1\n", 1, "a line before 'step 1'"},
    {"ending/pelliwen.txt", "step 1\n" + Repeat("あ", 64) + "\n", 2, "a line holds at most 126"},
    {"ending/credits.txt", "step 1\na\nb\nc\n雪☃\n", 5, "has no Shift-JIS form"},
    {"ending/credits.txt", "step 1\na\nen: a\nb\nen: b\nc\nen: c\nd\nen: d\n", 0, "ends after step 1"},
    // Every line has its English, which fits where the ending shows it.
    {"ending/tessaly.txt", "step 1\nあ\n", 2, "has no English"},
    {"ending/tessaly.txt", "step 1\nあ\nen: " + Repeat("Far too long for the story line. ", 4) + "\n", 3,
     "pixels wide in the 20-pixel font"},
    {"ending/credits.txt", "step 1\n題\nen: Title\n_小\nen: Small\n", 5, "start the English with '_' too"},
    {"ending/credits.txt", "step 1\n題\nen: Title\n大\nen: _Large\n", 5, "must not start with '_'"},
};

class ContentErrors : public testing::TestWithParam<BadSource> {};

// Plants one bad file in a copy of the real content and runs only the step that reads it. The rest
// of the tree stays as the project has it, so the complaint can be tied to the planted file.
TEST_P(ContentErrors, NamesTheFileAndLine) {
    const BadSource& bad = GetParam();
    TempDir dir;
    // The path is empty when the folder could not be made. Going on would turn the paths below
    // into relative ones and write into the current directory.
    ASSERT_FALSE(dir.Path().empty());
    fs::path content = dir.Path() / "content";
    // The copy has to come first: it does not overwrite, so a file already written there would
    // make it throw. Writing afterwards replaces the real file, or adds one where a row needs a
    // second source for the same story entry.
    CopyRealContent(content);
    WriteFile(content / bad.file, bad.text);

    const std::string file = bad.file;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Stage, camera, objmap and story files all fall through to "packs".
    const std::string step = file.rfind("text/", 0) == 0     ? "text"
                             : file.rfind("ending/", 0) == 0 ? "ending"
                                                             : "packs";
    GenResult result = RunGenerator(content, dir.Path() / "run", step);
    // A generator that could not be started, or was killed by a signal, gives -1 and passes here
    // too. The searches in the output below are what show that it ran and refused the source.
    EXPECT_NE(result.exitCode, 0) << result.output;

    std::string where = (content / bad.file).string() + ":";
    if (bad.line > 0) where += std::to_string(bad.line) + ":";
    EXPECT_NE(result.output.find(where + " "), std::string::npos) << "expected " << where << "\n" << result.output;
    // Looked for separately from the place, so the generator may word the rest of its message
    // freely.
    EXPECT_NE(result.output.find(bad.message), std::string::npos) << "expected '" << bad.message << "'\n"
                                                                   << result.output;
    // A refused source leaves no half-made output behind.
    const char* output = step == "text" ? "string.dat" : step == "ending" ? "ending_story1.dat" : "stage.dat";
    // One file stands for the whole step. A fault in a camera script, object map or dialogue must
    // therefore also keep stage.dat from being written, which means the sources are checked before
    // that pack goes out.
    EXPECT_FALSE(fs::exists(dir.Path() / "run" / "dat" / output));
}

// Cases are named by their index in the table, so a row inserted in the middle renumbers those
// after it. Adding rows at the end keeps existing test names stable.
INSTANTIATE_TEST_SUITE_P(EachFormat, ContentErrors, testing::ValuesIn(kBadSources));

}  // namespace
