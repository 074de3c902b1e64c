// The ending's files made from the project's content/ending: each holds the
// lines of every step the ending's table asks for, and the game's own line
// reader reads them back whole.
#include <numeric>
#include <string>

#include "app/menus/text_lines.h"
#include "content_test_support.h"
#include "kit/text/text_encoding.h"
#include "records/ending/ending_steps.h"

namespace {

using namespace content_test;

// Reads a file of the run folder with the game's reader (it reads from the
// working directory); returns the row count.
int ReadFromRun(const fs::path& run, const char* gamePath, TextLineRow* rows) {
    fs::path previous = fs::current_path();
    fs::current_path(run);
    int count = ReadTextLines(gamePath, rows, kEndingMaxLines);
    fs::current_path(previous);
    return count;
}

TEST(EndingFiles, ProjectStoriesAndCreditsHoldEveryStepsLines) {
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    GenResult result = RunGenerator(SourceDir() / "content", dir.Path(), "ending");
    ASSERT_EQ(result.exitCode, 0) << result.output;

    struct File {
        std::string path;
        const int (&counts)[kEndingLineSteps];
    };
    const File files[] = {{"dat\\ending_story1.dat", kEndingStoryLines[0]},
                          {"dat\\ending_story2.dat", kEndingStoryLines[1]},
                          {"dat\\ending_story3.dat", kEndingStoryLines[2]},
                          {"dat\\ending_credit.dat", kEndingCreditLines}};
    for (const File& japanese : files)
      for (const File& file : {japanese, File{"en\\" + japanese.path, japanese.counts}}) {
        SCOPED_TRACE(file.path);
        const bool english = file.path.rfind("en\\", 0) == 0;
        const int expected = std::accumulate(std::begin(file.counts), std::end(file.counts), 0);
        std::string bytes = ReadFile(dir.Path() / ((english ? "en/dat/" : "dat/") + japanese.path.substr(4)));
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

        static TextLineRow rows[kEndingMaxLines];
        ASSERT_EQ(ReadFromRun(dir.Path(), file.path.c_str(), rows), expected);
        for (int i = 0; i < expected; ++i) {
            const std::string line = rows[i];
            EXPECT_FALSE(line.empty()) << "line " << i;
            EXPECT_EQ(line.find('\r'), std::string::npos) << "line " << i;
            EXPECT_EQ(Utf8ToSjis(SjisToUtf8(line)), line) << "line " << i;
            // The English edition is plain Latin text.
            if (english)
                for (unsigned char c : line) EXPECT_LT(c, 0x80) << "line " << i << ": " << SjisToUtf8(line);
        }
      }
}

}  // namespace
