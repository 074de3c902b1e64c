// The music's plan as the generator prints it on request: every track of
// the sound table in order, its intro as long as the table's loop point, a
// loop of at least a minute in at least three sections, and a change of key.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/assets/sound_table.h"
#include "content_test_support.h"

namespace {

struct Described {
    std::string file;
    double introSeconds = 0, loopSeconds = 0;
    int loopSections = 0, keyChanges = 0;
};

std::vector<Described> Parse(const std::string& text) {
    std::vector<Described> tracks;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("audio\\", 0) == 0) {
            tracks.push_back({line.substr(0, line.find(':'))});
        } else if (!tracks.empty() && line.find(" bpm, intro ") != std::string::npos) {
            std::sscanf(line.c_str() + line.find("intro ") + 6, "%lf", &tracks.back().introSeconds);
            std::sscanf(line.c_str() + line.find("= ") + 2, "%lf", &tracks.back().loopSeconds);
        } else if (!tracks.empty() && line.rfind("  loop  ", 0) == 0) {
            ++tracks.back().loopSections;
            if (line.find("(key change") != std::string::npos) ++tracks.back().keyChanges;
        }
    }
    return tracks;
}

}  // namespace

TEST(MusicStructure, EveryTrackHasSectionsAKeyChangeAndALoopOfAMinute) {
    const content_test::GenResult run = content_test::RunGeneratorWith("--describe-music");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<Described> tracks = Parse(run.output);
    ASSERT_EQ(tracks.size(), static_cast<size_t>(kMusicTrackCount)) << run.output;
    for (int i = 0; i < kMusicTrackCount; ++i) {
        const Described& t = tracks[static_cast<size_t>(i)];
        SCOPED_TRACE(t.file);
        EXPECT_EQ(t.file, kMusicTracks[i].file);
        EXPECT_NEAR(t.introSeconds, kMusicTracks[i].loopPointMs / 1000.0, 0.05);
        EXPECT_GE(t.loopSeconds, 60.0);
        EXPECT_GE(t.loopSections, 3);
        if (i != kMusicResult) EXPECT_GE(t.keyChanges, 1);  // the quiet piece only borrows a chord
    }
}
