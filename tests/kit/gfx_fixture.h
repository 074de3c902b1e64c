// Starts the kit headless (offscreen GL) once per test suite and offers pixel helpers.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/kit.h"

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline Rgba PixelAt(KitImage image, int x, int y) {
    std::string pixels;
    int w = 0, h = 0;
    if (ReadImagePixels(image, &pixels, &w, &h) != 0 || x < 0 || y < 0 || x >= w || y >= h) return {-1, -1, -1, -1};
    const auto* p = reinterpret_cast<const unsigned char*>(pixels.data()) + (static_cast<size_t>(y) * w + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Within a couple of levels: GPUs round blending differently.
inline ::testing::AssertionResult Near(const Rgba& got, const Rgba& want, int tolerance = 2) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", want " << want;
}

class GfxTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        KitOptions options;
        options.headless = true;
        SetKitOptions(options);
        ASSERT_EQ(KitStart(), 0);
    }
    static void TearDownTestSuite() { KitEnd(); }

protected:
    void SetUp() override {
        SetBlendMode(kBlendNone, 255);
        SetDrawTint(255, 255, 255);
        SetDrawMode(kDrawNearest);
        SetDrawTarget(kBackBuffer);
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        tempDir_ = std::filesystem::temp_directory_path() /
                   ("orrandel_gfx_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::create_directories(tempDir_);
    }
    void TearDown() override {
        SetDrawTarget(kBackBuffer);
        std::error_code ignored;
        std::filesystem::remove_all(tempDir_, ignored);
    }

    // An opaque render target filled with one colour.
    static KitImage FilledTarget(int w, int h, KitColor color, bool alpha = false) {
        const KitImage target = MakeScreenImage(w, h, alpha);
        SetDrawTarget(target);
        SetBlendMode(kBlendNone, 255);
        DrawRectangle(0, 0, w, h, color, true);
        return target;
    }

    // Writes a picture file from 0xRRGGBB pixels (row by row): a BMP without alpha,
    // or a PNG with alpha 0xAARRGGBB when withAlpha.
    static bool WritePicture(const std::string& path, int w, int h, const std::vector<uint32_t>& pixels,
                             bool withAlpha) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
            0, w, h, 32, withAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
        if (!surface) return false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch)[x] =
                    pixels[static_cast<size_t>(y) * w + x];
        SDL_Surface* saved = surface;
        if (!withAlpha) saved = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
        const int result = withAlpha ? IMG_SavePNG(saved, path.c_str()) : SDL_SaveBMP(saved, path.c_str());
        if (saved != surface) SDL_FreeSurface(saved);
        SDL_FreeSurface(surface);
        return result == 0;
    }

    std::string TempFile(const std::string& name) const { return (tempDir_ / name).string(); }

    std::filesystem::path tempDir_;
};

const Rgba kRedPx{255, 0, 0, 255}, kBluePx{0, 0, 255, 255}, kBlackPx{0, 0, 0, 255};

// A small blue picture with a red part, drawn onto a black square target:
// where the red lands shows where and which way up the picture went.
class PictureOnTargetTest : public GfxTest {
protected:
    // The picture is w x h, red over its top-left redW x redH.
    void Make(int w, int h, int redW, int redH, int targetSize) {
        picture_ = FilledTarget(w, h, 0x0000FF);
        DrawRectangle(0, 0, redW, redH, 0xFF0000, true);
        target_ = FilledTarget(targetSize, targetSize, 0);
    }
    void TearDown() override {
        if (target_ != -1) DeleteImage(target_);
        if (picture_ != -1) DeleteImage(picture_);
        GfxTest::TearDown();
    }
    Rgba At(int x, int y) const { return PixelAt(target_, x, y); }

    KitImage picture_ = -1;
    KitImage target_ = -1;
};
