// Fonts: drawing puts pixels where the text goes, widths grow with the text, edges show.
#include "kit/gfx_fixture.h"
#include "kit/text/text_encoding.h"

namespace {

// An empty box has its minimum far above its maximum, so the first inked pixel sets all four
// sides. Check count before trusting the extents: with no ink maxX stays -1 and minX stays 1 <<
// 20.
struct InkBox {
    int count = 0, minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
};

// The pixels of a target that are not transparent black, optionally of one colour.
InkBox Ink(KitImage image, int wantR = -1) {
    std::string pixels;
    int w = 0, h = 0;
    InkBox box;
    // A failed read gives the same empty box as an image without ink.
    if (ReadImagePixels(image, &pixels, &w, &h) != 0) return box;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(pixels.data()) + (y * w + x) * 4;
            // Pixels less than half opaque are left out, which drops the faintest smoothing. wantR
            // compares the red channel alone, within 8 levels, so a test must choose colours that
            // differ in red.
            if (p[3] < 128 || (wantR >= 0 && std::abs(p[0] - wantR) > 8)) continue;
            ++box.count;
            box.minX = std::min(box.minX, x);
            box.minY = std::min(box.minY, y);
            box.maxX = std::max(box.maxX, x);
            box.maxY = std::max(box.maxY, y);
        }
    return box;
}

// Each test draws on a fresh transparent 200 x 100 target. The base fixture comes up first and
// goes down last, because the target is made and deleted through it.
class FontTest : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        SetDefaultFontFace("IPAGothic");
        target_ = MakeScreenImage(200, 100, true);
        SetDrawTarget(target_);
    }
    void TearDown() override {
        DeleteImage(target_);
        GfxTest::TearDown();
    }
    KitImage target_ = -1;
};

TEST_F(FontTest, TextDrawsPixelsInsideItsWidth) {
    // The size is 24, yet the ink may reach 30 below the drawing position, which leaves room for
    // descenders and the edge.
    const KitFont font = CreateFontToHandle("", 24, -1, 2);
    ASSERT_GT(font, 0);
    SetBlendMode(kBlendAlpha, 255);
    ASSERT_EQ(DrawStringWithFont(10, 10, "Orrandel 1234", 0xFFFFFF, font), 0);
    const InkBox box = Ink(target_);
    EXPECT_GT(box.count, 50);
    EXPECT_GE(box.minX, 10);
    EXPECT_LE(box.maxX, 10 + GetStringWidthWithFont("Orrandel 1234", font));
    EXPECT_GE(box.minY, 10);
    EXPECT_LE(box.maxY, 10 + 30);
    EXPECT_EQ(DeleteFont(font), 0);
    // A deleted handle stays invalid: deleting it again or drawing with it returns -1 and does not
    // crash.
    EXPECT_EQ(DeleteFont(font), -1);
    EXPECT_EQ(DrawStringWithFont(0, 0, "x", 0xFFFFFF, font), -1);
}

TEST_F(FontTest, WiderTextMeasuresWiderAndJapaneseHasWidth) {
    const KitFont font = CreateFontToHandle("", 20, -1, 2);
    ASSERT_GT(font, 0);
    EXPECT_EQ(GetStringWidthWithFont("", font), 0);
    const int two = GetStringWidthWithFont("AB", font);
    const int four = GetStringWidthWithFont("ABAB", font);
    EXPECT_GT(two, 0);
    // Exact doubling holds because each character adds its own advance, with no kerning where the
    // second A follows B.
    EXPECT_EQ(four, 2 * two);
    // Full-width characters are about as wide as the font is tall.
    const int kana = GetStringWidthWithFont(Utf8ToSjis("オランデル"), font);
    // Five characters at size 20 should come to about 100 pixels; the limits 80 and 120 allow a
    // fifth either way.
    EXPECT_GE(kana, 5 * 16);
    EXPECT_LE(kana, 5 * 24);
    DeleteFont(font);
}

TEST_F(FontTest, EdgedTypesDrawTheEdgeColourAroundTheText) {
    const KitFont plain = CreateFontToHandle("", 24, -1, 0);
    const KitFont edged = CreateFontToHandle("", 24, -1, 3, -1, 2);
    ASSERT_GT(plain, 0);
    ASSERT_GT(edged, 0);
    SetBlendMode(kBlendAlpha, 255);
    DrawStringWithFont(10, 10, "HH", MakeColor(255, 255, 255), edged, MakeColor(128, 0, 0));
    // Fill and edge are told apart by red, 255 against 128. Smoothed pixels with a red between the
    // two fall outside both tolerances and count for neither box.
    const InkBox fill = Ink(target_, 255);
    const InkBox edge = Ink(target_, 128);
    EXPECT_GT(fill.count, 20);
    EXPECT_GT(edge.count, 20);
    EXPECT_LT(edge.minX, fill.minX);  // the edge reaches further out
    EXPECT_GT(edge.maxY, fill.maxY);
    DeleteFont(plain);
    DeleteFont(edged);
}

TEST_F(FontTest, TextObeysTintAndBlendMode) {
    const KitFont font = CreateFontToHandle("", 24, -1, 0);  // plain: every inked pixel is full colour
    // No SetDrawTarget follows, yet the text is looked for on this image: FilledTarget has already
    // made it the draw target.
    const KitImage gray = FilledTarget(100, 40, MakeColor(100, 100, 100));
    SetDrawTint(255, 0, 0);
    SetBlendMode(kBlendAdd, 255);
    // The tint keeps red and removes the rest, so the text colour (100, 200, 255) becomes (100, 0,
    // 0). Added to the grey background that gives (200, 100, 100).
    DrawStringWithFont(2, 2, "MMMM", MakeColor(100, 200, 255), font);
    // The tint is global drawing state and would colour later draws if it were left red.
    SetDrawTint(255, 255, 255);
    const InkBox added = Ink(gray, 200);  // 100 + 100 red, green and blue untouched
    EXPECT_GT(added.count, 30);
    int stray = 0;
    std::string pixels;
    int w = 0, h = 0;
    ReadImagePixels(gray, &pixels, &w, &h);
    // Every pixel is checked, inked or not: green or blue differing from 100 would mean that the
    // tint was not applied before the addition.
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (static_cast<unsigned char>(pixels[i + 1]) != 100 || static_cast<unsigned char>(pixels[i + 2]) != 100) ++stray;
    EXPECT_EQ(stray, 0);
    DeleteImage(gray);
    DeleteFont(font);
}

TEST_F(FontTest, VerticalTextStacksDownwards) {
    const KitFont font = CreateFontToHandle("", 16, -1, 2);
    SetBlendMode(kBlendAlpha, 255);
    DrawStringWithFont(10, 5, "IIII", 0xFFFFFF, font, 0, true);
    const InkBox box = Ink(target_);
    // Four letters stacked at size 16 put three line steps between the first and the last, about
    // 48 pixels, less 4 of tolerance. The width limit of one font size rules out a horizontal row.
    EXPECT_GT(box.maxY - box.minY, 3 * 16 - 4);
    EXPECT_LT(box.maxX - box.minX, 16);
    DeleteFont(font);
}

// Lato has no music note: with a fallback face the note is drawn from it
// (the same glyph, edge and advance), on Lato's baseline, while what Lato has
// stays Lato's.
TEST_F(FontTest, FallbackFaceDrawsWhatTheOwnFaceLacks) {
    const std::string note = Utf8ToSjis("\u266a");
    const KitFont bare = CreateFontToHandle("Lato:style=Semibold", 24, -1, 3, -1, 1);
    // The fallback is taken when a font is created, not when it draws: bare is made before it is
    // set and dejaVu after it is cleared, and borrowing keeps it although it is cleared before any
    // text is measured or drawn.
    SetFallbackFontFace("DejaVuSans");
    const KitFont borrowing = CreateFontToHandle("Lato:style=Semibold", 24, -1, 3, -1, 1);
    SetFallbackFontFace("");
    const KitFont dejaVu = CreateFontToHandle("DejaVuSans", 24, -1, 3, -1, 1);
    ASSERT_GT(bare, 0);
    ASSERT_GT(borrowing, 0);
    ASSERT_GT(dejaVu, 0);
    // The ink of the text drawn alone at (10, 10), in the fill or edge colour.
    auto ink = [](KitFont font, const std::string& text, int wantR) {
        // Each call uses its own image so that no earlier ink is counted. It also moves the draw
        // target away from target_, which this test does not use.
        const KitImage image = MakeScreenImage(100, 60, true);
        SetDrawTarget(image);
        SetBlendMode(kBlendAlpha, 255);
        DrawStringWithFont(10, 10, text, MakeColor(255, 255, 255), font, MakeColor(128, 0, 0));
        const InkBox box = Ink(image, wantR);
        DeleteImage(image);
        return box;
    };
    EXPECT_EQ(GetStringWidthWithFont("Hx", borrowing), GetStringWidthWithFont("Hx", bare));
    EXPECT_EQ(GetStringWidthWithFont(note, borrowing), GetStringWidthWithFont(note, dejaVu));
    // Without a fallback the note gets a different width, so this shows that the fallback really
    // took part.
    EXPECT_NE(GetStringWidthWithFont(note, borrowing), GetStringWidthWithFont(note, bare));
    const InkBox borrowed = ink(borrowing, note, 255), own = ink(dejaVu, note, 255);
    EXPECT_GT(borrowed.count, 20);
    EXPECT_EQ(borrowed.count, own.count);
    // Extents are compared as differences because the borrowed glyph sits at another height; its
    // size must match, not its position.
    EXPECT_EQ(borrowed.maxX - borrowed.minX, own.maxX - own.minX);
    EXPECT_EQ(ink(borrowing, note, 128).count, ink(dejaVu, note, 128).count);
    // Each face's H stands on its baseline: the note moves by their difference.
    EXPECT_EQ(borrowed.maxY - own.maxY, ink(bare, "H", 255).maxY - ink(dejaVu, "H", 255).maxY);
    DeleteFont(bare);
    DeleteFont(borrowing);
    DeleteFont(dejaVu);
}

TEST_F(FontTest, UnknownFaceFallsBackAndBadArgumentsFail) {
    const KitFont font = CreateFontToHandle("No Such Face Anywhere", 16, -1, 2);
    EXPECT_GT(font, 0);
    EXPECT_GT(GetStringWidthWithFont("A", font), 0);
    DeleteFont(font);
    // An unknown face is replaced, but a type of 9 or a size of 100000 is refused with -1.
    EXPECT_EQ(CreateFontToHandle("", 16, -1, 9), -1);
    EXPECT_EQ(CreateFontToHandle("", 100000, -1, 2), -1);
}

}  // namespace
