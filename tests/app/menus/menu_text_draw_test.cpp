// Drawing helpers on a real (offscreen) target: gradient bands and the cell
// tables after the pictures are loaded again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/menus/digits.h"
#include "app/menus/gradient_text.h"
#include "app/menus/name_entry.h"
#include "app/assets/picture_table.h"
#include "kit/kit.h"
#include "kit/text/text_encoding.h"

namespace {

// The kit is started once for the whole suite, while each test draws on a target of its own that
// is cleared first. pixels_ is only a copy of that target, so Red sees new drawing only after
// ReadBack.
class MenuTextDrawTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        KitOptions options;
        options.headless = true;
        options.messageBoxes = false;
        SetKitOptions(options);
        ASSERT_EQ(KitStart(), 0);
    }
    static void TearDownTestSuite() {
        ReleasePictures();
        KitEnd();
    }

    void SetUp() override {
        target_ = MakeScreenImage(800, 600, false);
        ASSERT_NE(target_, -1);
        SetDrawTarget(target_);
        ClearDrawTarget();
        SetBlendMode(kBlendNone, 0);
        ReadImagePixels(target_, &pixels_, &w_, &h_);
    }
    void TearDown() override {
        // Drawing goes back to the back buffer first, so the image is no longer the draw target
        // when it is deleted.
        SetDrawTarget(kBackBuffer);
        DeleteImage(target_);
    }

    void ReadBack() { ASSERT_EQ(ReadImagePixels(target_, &pixels_, &w_, &h_), 0); }
    // Red of the pixel (the tests draw greys); -1 outside.
    int Red(int x, int y) const {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return -1;
        // Four bytes a pixel, row after row: in an 800 wide image pixel (100, 50) starts at byte
        // (50 * 800 + 100) * 4 = 160400. The cast matters where char is signed, since a byte of
        // 255 would otherwise read as -1, the mark for outside.
        return static_cast<unsigned char>(pixels_[(size_t(y) * w_ + x) * 4]);
    }

    KitImage target_ = -1;
    std::string pixels_;
    int w_ = 0, h_ = 0;
};

TEST_F(MenuTextDrawTest, GradientBandsAndTheRowsBelowTheLastBand) {
    // Plain (not anti-aliased) so every lit pixel has the pass colour.
    KitFont font = CreateFontToHandle("IPAGothic", 24, -1, 0);
    ASSERT_NE(font, -1);
    const int x = 100, y = 50;
    GradientText({255, 255, 255}, {0, 0, 0}, 5, Utf8ToSjis("■gjpqy|"), font, x, y, 24, 0);
    // The clip is open again afterwards.
    DrawRectangle(0, 0, 1, 1, MakeColor(255, 255, 255), true);
    // Lights the single pixel (799, 599). A clip still set to one of the text's bands would leave
    // both corners black.
    DrawRectangle(799, 599, 800, 600, MakeColor(255, 255, 255), true);
    ReadBack();

    // Passes of 255, 204, 153, 102, 51 over 4-pixel bands; rows 20..23 keep pass 3.
    const int expected[24] = {255, 255, 255, 255, 204, 204, 204, 204, 153, 153, 153, 153,
                              102, 102, 102, 102, 51,  51,  51,  51,  102, 102, 102, 102};
    int litRows = 0;
    bool litBelowBands = false;
    for (int row = 0; row < 24; ++row) {
        for (int col = x; col < x + 200; ++col) {
            int red = Red(col, y + row);
            // An unlit row is passed over and a lit one is judged by its leftmost lit pixel alone,
            // so litRows counts rows and not pixels.
            if (red == 0) continue;
            EXPECT_EQ(red, expected[row]) << "row " << row << " column " << col;
            ++litRows;
            if (row >= 20) litBelowBands = true;
            break;
        }
    }
    // Without these two checks an empty picture would pass, as the loop compares nothing where
    // nothing is lit.
    EXPECT_GT(litRows, 12);
    EXPECT_TRUE(litBelowBands);
    for (int row = y + 24; row < y + 40; ++row)
        for (int col = x; col < x + 200; ++col) ASSERT_EQ(Red(col, row), 0) << col << "," << row;
    EXPECT_EQ(Red(0, 0), 255);
    EXPECT_EQ(Red(799, 599), 255);
    DeleteFont(font);
}

TEST_F(MenuTextDrawTest, CellTablesFollowThePicturesWhenLoadedAgain) {
    const char* runDir = std::getenv("ORRANDEL_RUN_DIR");
    if (!runDir) GTEST_SKIP() << "ORRANDEL_RUN_DIR not set";
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(runDir);

    // An earlier load would leave cells in the tables, so they are emptied before the lookups that
    // expect -1.
    ReleasePictures();
    EXPECT_EQ(NameGlyphs()[5], -1);
    EXPECT_EQ(DigitCell(kDigitsMedium, 3), -1);
    NameEntry entry;
    DrawName(0, entry, 0, NameGlyphs(), 20, 0, true);  // nothing to draw with, and no crash
    // The result is 90 even with no cells loaded, so it does not depend on the pictures.
    EXPECT_EQ(DrawScore(1234, 400, 0, kDigitsMedium, 20, 30, true, 1.0f), 90);

    ASSERT_TRUE(LoadImages());
    KitImage glyph = NameGlyphs()[5];
    KitImage digit = DigitCell(kDigitsMedium, 3);
    // Asking for the same rectangle again gives the same handle, which lets the table be checked
    // by place in the picture.
    EXPECT_EQ(glyph, PictureCell("img\\chars.png", 380, 0, 20, 30));
    EXPECT_EQ(digit, PictureCell("img\\chars.png", 60, 180, 20, 30));

    ASSERT_TRUE(LoadImages());  // old cells are deleted; the tables must not keep them
    EXPECT_NE(NameGlyphs()[5], glyph);
    // A changed handle could still be the wrong cell, so it is also compared with the rectangle it
    // must show.
    EXPECT_EQ(NameGlyphs()[5], PictureCell("img\\chars.png", 380, 0, 20, 30));
    EXPECT_NE(DigitCell(kDigitsMedium, 3), digit);
    EXPECT_EQ(DigitCell(kDigitsMedium, 3), PictureCell("img\\chars.png", 60, 180, 20, 30));
    EXPECT_EQ(NameGlyphs()[kNameEndCell], PictureCell("img\\chars.png", 400, 210, 40, 30));

    std::filesystem::current_path(previous);
}

}  // namespace
