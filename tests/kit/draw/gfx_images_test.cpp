// Images: loading, transparency, cells, render targets, read-back, saving and the filter.
#include <filesystem>

#include "kit/gfx_fixture.h"

namespace {

// Follows image handles from loading or creation through cutting, drawing, reading back and saving
// to deletion. Pictures are written to temporary files, loaded, drawn onto small render targets
// and checked pixel by pixel. Draws go to the current target, which FilledTarget sets to the one
// it makes, so the order in which targets are made decides where later draws land. Failing calls
// are expected to return -1.
constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0x000000;

TEST_F(GfxTest, PictureWithoutAlphaUsesBlackAsTransparent) {
    // 4x1: black, red, black, red
    const std::string path = TempFile("holes.bmp");
    ASSERT_TRUE(WritePicture(path, 4, 1, {kBlack, kRed, kBlack, kRed}, false));
    const KitImage picture = LoadImageFile(path);
    ASSERT_GT(picture, 0);

    const KitImage target = FilledTarget(4, 2, MakeColor(0, 255, 0));
    SetBlendMode(kBlendAlpha, 255);
    DrawImage(0, 0, picture, true);
    // The last argument alone differs between the two rows, so the black pixel must let green
    // through in row 0 and cover it in row 1.
    DrawImage(0, 1, picture, false);
    EXPECT_TRUE(Near(PixelAt(target, 0, 0), {0, 255, 0, 255}));  // black was a hole
    EXPECT_TRUE(Near(PixelAt(target, 1, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(target, 0, 1), {0, 0, 0, 255}));  // opaque draw keeps black
    DeleteImage(target);
    DeleteImage(picture);
}

TEST_F(GfxTest, CellDrawsItsOwnPixelsAndOutlivesItsFile) {
    // 8x4 PNG: left half red, right half blue, with alpha.
    std::vector<uint32_t> pixels(32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) pixels[y * 8 + x] = 0xFF000000u | (x < 4 ? kRed : kBlue);
    const std::string path = TempFile("cells.png");
    ASSERT_TRUE(WritePicture(path, 8, 4, pixels, true));
    const KitImage file = LoadImageFile(path);
    ASSERT_GT(file, 0);
    // The cut starts at x = 4, where blue begins, so a red pixel in the cell would mean its offset
    // was lost.
    const KitImage cell = CutImage(4, 0, 4, 4, file);
    ASSERT_GT(cell, 0);
    int w = 0, h = 0;
    ASSERT_EQ(GetImageSize(cell, &w, &h), 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 4);
    // Columns 6 to 9 are asked of a picture 8 wide. The cut is refused outright, not shortened to
    // the two columns that exist.
    EXPECT_EQ(CutImage(6, 0, 4, 4, file), -1);  // reaches outside
    EXPECT_EQ(CutImage(0, 0, 0, 4, file), -1);

    ASSERT_EQ(DeleteImage(file), 0);  // the cell keeps the pixels
    const KitImage target = FilledTarget(4, 4, 0);
    DrawImage(0, 0, cell, true);
    EXPECT_TRUE(Near(PixelAt(target, 0, 0), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(target, 3, 3), {0, 0, 255, 255}));
    EXPECT_EQ(DeleteImage(cell), 0);
    EXPECT_EQ(DeleteImage(target), 0);
}

// A picture whose upload waits for its first use draws, cuts and reads back
// as one uploaded at load, even after its file is gone; a bad file still
// fails at load.
TEST_F(GfxTest, DeferredPicturesLookTheSameAsUploadedOnes) {
    std::vector<uint32_t> pixels(32);
    // Every third pixel is a black hole; the others are red in rows 0 and 1 and blue in rows 2 and
    // 3. The cut below takes rows 1 to 3, so it holds both colours and some holes.
    for (int i = 0; i < 32; ++i) pixels[i] = (i % 3 == 0) ? kBlack : (i < 16 ? kRed : kBlue);
    const std::string path = TempFile("deferred.bmp");
    ASSERT_TRUE(WritePicture(path, 8, 4, pixels, false));

    // Loads, cuts, draws and reads back with the option on or off, then returns both pixel buffers
    // joined, so one comparison covers the drawn result and the picture itself.
    auto drawn = [&](bool deferred) {
        KitOptions options = GetKitOptions();
        options.deferPictureUploads = deferred;
        SetKitOptions(options);
        const KitImage file = LoadImageFile(path);
        const KitImage cell = CutImage(2, 1, 5, 3, file);
        // The copy lets the file be restored at the end, since the second run loads the same path.
        std::filesystem::copy_file(path, path + ".keep", std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(path);  // drawing must not need the file again
        const KitImage target = FilledTarget(8, 8, MakeColor(0, 255, 0));
        SetBlendMode(kBlendAlpha, 255);
        DrawImage(0, 0, cell, true);
        DrawImageRotated(4, 5, 1.5, 0.3, file, true, false);
        std::string shown, read;
        int w = 0, h = 0;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // lambda returns a string.
        EXPECT_EQ(ReadImagePixels(target, &shown, &w, &h), 0);
        EXPECT_EQ(ReadImagePixels(file, &read, &w, &h), 0);  // reading the picture itself
        EXPECT_EQ(w, 8);
        DeleteImage(target);
        DeleteImage(cell);
        DeleteImage(file);
        std::filesystem::rename(path + ".keep", path);
        options.deferPictureUploads = false;
        SetKitOptions(options);
        return shown + read;
    };
    // The immediate upload runs first and serves as the reference for the deferred one.
    const std::string uploaded = drawn(false);
    EXPECT_EQ(drawn(true), uploaded);

    KitOptions options = GetKitOptions();
    options.deferPictureUploads = true;
    SetKitOptions(options);
    const std::string junk = TempFile("junk.png");
    { std::FILE* f = std::fopen(junk.c_str(), "wb"); std::fputs("not a picture", f); std::fclose(f); }
    // The failure has to show in the returned handle even though the upload itself would wait.
    EXPECT_EQ(LoadImageFile(junk), -1);
    options.deferPictureUploads = false;
    SetKitOptions(options);
}

TEST_F(GfxTest, BadHandlesAndFilesFailWithoutCrashing) {
    EXPECT_EQ(LoadImageFile(TempFile("missing.png")), -1);
    const std::string junk = TempFile("junk.png");
    { std::FILE* f = std::fopen(junk.c_str(), "wb"); std::fputs("not a picture", f); std::fclose(f); }
    EXPECT_EQ(LoadImageFile(junk), -1);
    // A short BMP whose header claims 64 x 1325400128 pixels: refused, not
    // hundreds of gigabytes asked for and written.
    const std::string tall = TempFile("tall.bmp");
    {
        const uint8_t header[54] = {'B', 'M', 0x36, 0x30, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0x28, 0, 0, 0,
                                    0x40, 0, 0, 0, 0x40, 0, 0, 0x4f, 1, 0, 0x18, 0};
        std::FILE* f = std::fopen(tall.c_str(), "wb");
        std::fwrite(header, 1, sizeof header, f);
        // Only 4096 bytes follow the header, far fewer than the pixels it claims.
        for (int i = 0; i < 4096; ++i) std::fputc(0x55, f);
        std::fclose(f);
    }
    EXPECT_EQ(LoadImageFile(tall), -1);
    const KitImage target = MakeScreenImage(4, 4, false);
    // Deleted on purpose, so the loop below also tries a handle that was valid a moment ago,
    // including a second delete of it.
    EXPECT_EQ(DeleteImage(target), 0);
    for (KitImage bad : {-1, 0, target, 99999}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(DeleteImage(bad), -1);
        EXPECT_EQ(DrawImage(0, 0, bad, true), -1);
        EXPECT_EQ(GetImageSize(bad, nullptr, nullptr), -1);
        EXPECT_EQ(CutImage(0, 0, 1, 1, bad), -1);
    }
    // The back buffer can be drawn to and read like a target, but it cannot be deleted.
    EXPECT_EQ(DeleteImage(kBackBuffer), -1);
    EXPECT_EQ(MakeScreenImage(0, 10, true), -1);
    EXPECT_EQ(MakeScreenImage(100000, 10, true), -1);
}

TEST_F(GfxTest, DeletingTheCurrentTargetFallsBackToTheBackBuffer) {
    const KitImage target = MakeScreenImage(4, 4, false);
    SetDrawTarget(target);
    DrawRectangle(0, 0, 4, 4, kRed, true);  // still queued when the target goes
    EXPECT_EQ(DeleteImage(target), 0);
    // No SetDrawTarget comes between the delete and this draw, so success here depends on the
    // fallback.
    EXPECT_EQ(DrawRectangle(0, 0, 2, 2, kBlue, true), 0);
    EXPECT_TRUE(Near(PixelAt(kBackBuffer, 1, 1), {0, 0, 255, 255}));
}

TEST_F(GfxTest, RenderTargetWithAlphaAccumulatesAndCopiesCorrectly) {
    const KitImage layer = MakeScreenImage(8, 8, true);
    EXPECT_TRUE(Near(PixelAt(layer, 0, 0), {0, 0, 0, 0}));  // starts transparent
    SetDrawTarget(layer);
    SetBlendMode(kBlendAlpha, 128);
    DrawRectangle(0, 0, 8, 8, kRed, true);
    // Colour reads back at full strength beside its alpha, not scaled down by it: red stays 255
    // while alpha is 128.
    EXPECT_TRUE(Near(PixelAt(layer, 4, 4), {255, 0, 0, 128}));
    DrawRectangle(0, 0, 8, 8, kRed, true);  // alpha builds up: 1 - (1 - a)^2
    // With a = 128 / 255, 1 - (127 / 255)^2 is about 0.752, which is 192 of 255.
    EXPECT_TRUE(Near(PixelAt(layer, 4, 4), {255, 0, 0, 192}));

    // Drawn over blue it covers the same share as a direct half-alpha draw would.
    const KitImage screen = FilledTarget(8, 8, kBlue);
    // Full strength, so only the layer's own alpha weighs the result: red 192 and blue 255 - 192 =
    // 63. The tolerance of 3 absorbs rounding from the successive blends.
    SetBlendMode(kBlendAlpha, 255);
    DrawImage(0, 0, layer, true);
    EXPECT_TRUE(Near(PixelAt(screen, 4, 4), {192, 0, 63, 255}, 3));

    // A target without alpha reads and draws as opaque even after a clear.
    const KitImage opaque = MakeScreenImage(8, 8, false);
    SetDrawTarget(opaque);
    ClearDrawTarget();
    EXPECT_TRUE(Near(PixelAt(opaque, 0, 0), {0, 0, 0, 255}));
    // The opaque target is still current here, so the screen must be selected again before drawing
    // onto it. Black then has to hide the red and blue mix completely.
    SetDrawTarget(screen);
    DrawImage(0, 0, opaque, true);
    EXPECT_TRUE(Near(PixelAt(screen, 4, 4), {0, 0, 0, 255}));
    for (KitImage image : {layer, screen, opaque}) DeleteImage(image);
}

TEST_F(GfxTest, SavedPngLoadsBackWithTheSamePixels) {
    const KitImage target = FilledTarget(6, 3, MakeColor(10, 20, 30));
    // Two colours side by side, each with three different channel values, so a mirrored row or
    // swapped channels would show in the comparison.
    DrawRectangle(0, 0, 3, 3, MakeColor(250, 128, 1), true);
    const std::string path = TempFile("shot.png");
    ASSERT_EQ(SaveImagePng(target, path), 0);
    // A finished save must leave no .tmp file beside the picture.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    const KitImage loaded = LoadImageFile(path);
    ASSERT_GT(loaded, 0);
    std::string a, b;
    int w = 0, h = 0;
    ASSERT_EQ(ReadImagePixels(target, &a, &w, &h), 0);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 3);
    ASSERT_EQ(ReadImagePixels(loaded, &b, &w, &h), 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(SaveImagePng(target, TempFile("no/such/folder/x.png")), -1);
    DeleteImage(loaded);
    DeleteImage(target);
}

TEST_F(GfxTest, FilterMakesADesaturatedDarkerCopy) {
    const KitImage source = FilledTarget(4, 4, MakeColor(200, 60, 20));
    const KitImage target = MakeScreenImage(4, 4, true);
    ASSERT_EQ(FilterImage(source, target, 4, 0, 0, 0, 255), 0);
    const Rgba got = PixelAt(target, 2, 2);
    EXPECT_EQ(got.r, got.g);
    EXPECT_EQ(got.g, got.b);
    EXPECT_GT(got.r, 0);
    // The bound is the source's weighted grey, 59.8 + 35.22 + 2.28 = 97.3. Equal channels show the
    // colour is gone, and a value below the bound shows the copy is darker too.
    EXPECT_LT(got.r, 0.299 * 200 + 0.587 * 60 + 0.114 * 20);
    EXPECT_EQ(got.a, 255);
    EXPECT_EQ(FilterImage(source, target, 3, 0, 0, 0, 255), -1);
    const KitImage small = MakeScreenImage(2, 2, true);
    EXPECT_EQ(FilterImage(source, small, 4, 0, 0, 0, 255), -1);  // sizes differ
    for (KitImage image : {source, target, small}) DeleteImage(image);
}

}  // namespace
