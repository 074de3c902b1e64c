// The generator writes the same bytes on every run, so builds and replays
// never differ by who generated the data.
#include <string>

#include "content_test_support.h"

namespace {

using namespace content_test;

TEST(ContentGenerator, TextAndPacksAreByteIdenticalOnTwoRuns) {
    TempDir first, second;
    ASSERT_FALSE(first.Path().empty());
    ASSERT_FALSE(second.Path().empty());
    const fs::path content = SourceDir() / "content";
    for (const char* step : {"text", "packs"}) {
        ASSERT_EQ(RunGenerator(content, first.Path(), step).exitCode, 0) << step;
        ASSERT_EQ(RunGenerator(content, second.Path(), step).exitCode, 0) << step;
    }
    for (const char* file : {"dat/string.dat", "dat/stage.dat", "dat/story.dat", "dat/camera.dat", "dat/objmap.dat"}) {
        std::string a = ReadFile(first.Path() / file);
        EXPECT_FALSE(a.empty()) << file;
        EXPECT_EQ(a, ReadFile(second.Path() / file)) << file;
    }
}

}  // namespace
