// What the information panel and the tally show for given play records.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "records/score_file.h"
#include "stage/info_panel.h"
#include "stage/music_titles.h"
#include "stage/tally_panel.h"

namespace {

// ScoreData belongs to the whole program, so it goes back to its defaults on both sides of a test;
// records written by one test cannot change what the next one reads.
class InfoPanelValues : public ::testing::Test {
protected:
    void SetUp() override { ScoreData = DefaultScoreData(); }
    void TearDown() override { ScoreData = DefaultScoreData(); }
};

TEST_F(InfoPanelValues, CountersCapAt9999) {
    EXPECT_EQ(PanelCounter(120), 120);
    EXPECT_EQ(PanelCounter(9999), 9999);
    EXPECT_EQ(PanelCounter(12000), 9999);
    EXPECT_EQ(PanelCounter(-5), 0);
}

TEST_F(InfoPanelValues, NextExtendAndAfterTheLast) {
    EXPECT_EQ(PanelNextExtend(0), 5000000);
    // Index 6 holds the last extend score; 7 and any negative index both answer -1 for no further
    // extend.
    EXPECT_EQ(PanelNextExtend(6), 200000000);
    EXPECT_EQ(PanelNextExtend(7), -1);
    EXPECT_EQ(PanelNextExtend(-1), -1);
}

// The hi-score line: the table's best by mode, or the current score once higher.
TEST_F(InfoPanelValues, HiScoreByModeAndCurrentScoreAbove) {
    PlayStateRecord play;
    play.character = 1;
    play.difficulty = 3;
    play.stage = 2;
    RunRecord(1, 3, 1)->scoreHigh = 0;
    RunRecord(1, 3, 1)->scoreLow = 4000000;
    PracticeRecord(1, 3, 2)->scoreHigh = 1;
    PracticeRecord(1, 3, 2)->scoreLow = 2500000;

    // Parts are compared high first: 3,000,000 is below both records, 4,000,000 for the run and
    // 102,500,000 for the practice of stage 2.
    play.scoreLow = 3000000;
    EXPECT_EQ(PanelHiScoreLow(play, 0), 4000000);
    EXPECT_EQ(PanelHiScoreLow(play, 1), 2500000);  // 102,500,000 shows its low part

    play.scoreLow = 4000001;
    EXPECT_EQ(PanelHiScoreLow(play, 0), 4000001);
    EXPECT_EQ(PanelHiScoreLow(play, 1), 2500000);  // the high part decides
    play.scoreHigh = 1;
    play.scoreLow = 2500000;
    EXPECT_EQ(PanelHiScoreLow(play, 1), 2500000);  // a tie shows the record (same digits)
    // 200,000,010 beats 102,500,000 although its low part, 10, is the smaller one.
    play.scoreHigh = 2;
    play.scoreLow = 10;
    EXPECT_EQ(PanelHiScoreLow(play, 1), 10);
}

TEST(TallyDigits, LeadingZerosLeftOutLastDigitKept) {
    struct Case {
        int32_t value;
        std::vector<int> digits;
    };
    // Zeros inside a number stay, as in 105; 12345 is capped to 9999 and -3 counts as 0, so four
    // slots are enough.
    const Case cases[] = {{0, {0}}, {7, {7}}, {105, {1, 0, 5}}, {9999, {9, 9, 9, 9}}, {12345, {9, 9, 9, 9}},
                          {-3, {0}}};
    for (const Case& c : cases) {
        int digits[4];
        int n = TallyDigits(c.value, digits);
        // Only the first n entries are compared, because the rest of the array is never
        // initialised here.
        EXPECT_EQ(std::vector<int>(digits, digits + n), c.digits) << c.value;
    }
}

TEST(MusicTitles, RowsFitAndOutOfRangeIsEmpty) {
    for (int row : {0, 1, 2, 3, 4, 6, 15}) {
        EXPECT_GT(std::strlen(MusicTitleRow(row)), 0u) << row;
        // Strictly less, so that the closing zero byte fits in the row as well.
        EXPECT_LT(std::strlen(MusicTitleRow(row)), std::size_t(kMusicTitleRowBytes));
    }
    EXPECT_STREQ(MusicTitleRow(-1), "");
    // The row count itself is the first index past the end.
    EXPECT_STREQ(MusicTitleRow(kMusicTitleRows), "");
}

}  // namespace
