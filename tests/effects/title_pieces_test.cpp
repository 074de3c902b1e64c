// Where the stage-title pieces go: Japanese letters about their particles'
// places, English lines reassembled across the field from their slices.
#include <gtest/gtest.h>

#include <vector>

#include "effects/title_pieces.h"

namespace {

constexpr int kOpen = 100;  // a count at which every piece stands fully open

float Width(const TitlePieceRect& r) { return r.x2 - r.x1; }

TEST(TitlePieces, JapaneseLettersAreCellsAboutTheirPlaces) {
    // The seventh letter of stage 2's title, half open (count 12 of 210).
    const TitlePieceRect r = TitlePieceAt(44, 16, 12, 270, 312, kLanguageJapanese);
    ASSERT_TRUE(r.shown);
    EXPECT_EQ(r.cellX, 360);
    EXPECT_EQ(r.cellY, 60);
    EXPECT_EQ(r.cellW, 60);
    EXPECT_EQ(r.cellH, 60);
    EXPECT_NEAR(r.x2 - r.x1, 2 * 27 * 0.68455, 0.01);  // 27 sin(0.24 pi) each side
    EXPECT_FLOAT_EQ(r.x1 + r.x2, 2 * 280.0f);
    EXPECT_FLOAT_EQ(r.y1, 295.0f);
    EXPECT_FLOAT_EQ(r.y2, 349.0f);
    const TitlePieceRect big = TitlePieceAt(43, 4, kOpen, 340, 250, kLanguageJapanese);
    EXPECT_TRUE(big.shown);
    EXPECT_EQ(big.cellX, 100);
    EXPECT_EQ(big.cellY, 100);
    EXPECT_FLOAT_EQ(big.x1, 310.0f);
    EXPECT_FLOAT_EQ(big.x2, 390.0f);
    EXPECT_FLOAT_EQ(big.y1, 220.0f);
    // Edge-on at birth and at the end of their lives; nothing outside the strips.
    for (GameLanguage language : {kLanguageJapanese, kLanguageEnglish}) {
        EXPECT_FLOAT_EQ(Width(TitlePieceAt(44, 1, 0, 0, 0, language)), 0);
        EXPECT_FLOAT_EQ(Width(TitlePieceAt(44, 1, 210, 0, 0, language)), 0);
        EXPECT_FLOAT_EQ(Width(TitlePieceAt(43, 1, 240, 0, 0, language)), 0);
    }
    for (int bad : {-1, 50}) EXPECT_FALSE(TitlePieceAt(44, bad, kOpen, 0, 0, kLanguageJapanese).shown);
    EXPECT_FALSE(TitlePieceAt(43, 9, kOpen, 0, 0, kLanguageJapanese).shown);
    EXPECT_FALSE(TitlePieceAt(42, 0, kOpen, 0, 0, kLanguageJapanese).shown);
}

// Each stage's nine pieces cut its two rows into slices that, open, stand
// edge to edge across the field in one line each, the same wherever the
// particles were placed.
TEST(TitlePieces, EnglishPiecesReassembleTwoCentredLines) {
    for (int stage = 0; stage < 2; ++stage) {
        SCOPED_TRACE(stage);
        std::vector<TitlePieceRect> line[2];
        for (int i = 0; i < 9; ++i) {
            const TitlePieceRect r = TitlePieceAt(44, i + 10 * stage, kOpen, 17 * i, 300 - 9 * i, kLanguageEnglish);
            ASSERT_TRUE(r.shown) << i;
            EXPECT_EQ(r.cellH, 60);
            EXPECT_FLOAT_EQ(r.y2 - r.y1, 40.0f);
            EXPECT_FLOAT_EQ(Width(r), 2.0f * float(r.cellW) / 3.0f);  // two thirds, like the height
            line[r.cellY == 60 * (2 * stage) ? 0 : 1].push_back(r);
        }
        ASSERT_EQ(line[0].size(), 5u);
        ASSERT_EQ(line[1].size(), 4u);
        for (const auto& pieces : line) {
            EXPECT_EQ(pieces.front().cellX, 0);
            EXPECT_EQ(pieces.back().cellX + pieces.back().cellW, 600);
            EXPECT_FLOAT_EQ(pieces.front().x1 + pieces.back().x2, 440.0f);  // centred in the field picture
            for (size_t k = 1; k < pieces.size(); ++k) {
                EXPECT_EQ(pieces[k].cellX, pieces[k - 1].cellX + pieces[k - 1].cellW);
                EXPECT_FLOAT_EQ(pieces[k].x1, pieces[k - 1].x2);
                EXPECT_FLOAT_EQ(pieces[k].y1, pieces[k - 1].y1);
            }
        }
        EXPECT_EQ(line[1][0].cellY, line[0][0].cellY + 60);
        EXPECT_GE(line[1][0].y1, line[0][0].y2);  // the second line under the first
    }
    // Only the game's two stages have English titles.
    for (int param : {20, 29, 49, 9, -1}) EXPECT_FALSE(TitlePieceAt(44, param, kOpen, 0, 0, kLanguageEnglish).shown);
}

// The chapter reads as one line shown by the number piece; the head and tail
// pieces show nothing in English.
TEST(TitlePieces, EnglishChapterIsOneLineOfTheNumberPiece) {
    const int numbers[3] = {1, 3, 4};
    for (int row = 0; row < 3; ++row) {
        const TitlePieceRect r = TitlePieceAt(43, numbers[row], kOpen, 330, 160, kLanguageEnglish);
        ASSERT_TRUE(r.shown);
        EXPECT_EQ(r.cellX, 0);
        EXPECT_EQ(r.cellY, 100 * row);
        EXPECT_EQ(r.cellW, 300);
        EXPECT_FLOAT_EQ(r.x1 + r.x2, 440.0f);
        EXPECT_FLOAT_EQ(Width(r), 240.0f);
        // Above the title's lines.
        EXPECT_LE(r.y2, TitlePieceAt(44, 0, kOpen, 0, 0, kLanguageEnglish).y1);
    }
    for (int param : {0, 2, 5, 8}) EXPECT_FALSE(TitlePieceAt(43, param, kOpen, 330, 80, kLanguageEnglish).shown);
}

}  // namespace
