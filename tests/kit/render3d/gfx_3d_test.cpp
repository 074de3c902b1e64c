// The kit's 3D side on a small target: where the camera puts a point, fog
// at a known depth, the alpha test, depth order, culling, model transforms,
// and model draws sent together.
#include <fstream>
#include <vector>

#include "kit/gfx_fixture.h"
#include "kit/kit_stats.h"

namespace {

constexpr int kSize = 64;

struct Spot {
    float x, y, z;
};

class Gfx3DTest : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        target_ = FilledTarget(kSize, kSize, 0);
        ClearDepthBuffer();
        // Looking along +z from the origin; 90 degrees over 64 pixels puts
        // (x, y, z) at pixel (32 + 32 x / z, 32 - 32 y / z).
        SetCamera(0, 0, 0, 0, 0, 1, 0, 1, 0);
        SetCameraCentre(32, 32);
        SetCameraFov(1.5707964f);
        SetCameraNearFar(1.0f, 1000.0f);
        SetFogEnabled(false);
        SetDepthTest(false);
        ResetAlphaTest();
    }
    void TearDown() override {
        SetFogEnabled(false);
        SetDepthTest(false);
        ResetAlphaTest();
        for (KitModel m : models_) DeleteModel(m);
        if (picture_ != -1) DeleteImage(picture_);
        DeleteImage(target_);
        GfxTest::TearDown();
    }

    // A square facing the camera at depth z, from (x1, y1) to (x2, y2).
    void Square(float z, KitColor colour, float x1 = -1000, float y1 = -1000, float x2 = 1000, float y2 = 1000,
                KitImage picture = -1, bool transparent = false) {
        const auto r = static_cast<uint8_t>(colour >> 16), g = static_cast<uint8_t>(colour >> 8),
                   b = static_cast<uint8_t>(colour);
        const KitVertex3D v[4] = {{x1, y2, z, 0, 0, -1, r, g, b, 255, 0, 0},
                                  {x2, y2, z, 0, 0, -1, r, g, b, 255, 1, 0},
                                  {x2, y1, z, 0, 0, -1, r, g, b, 255, 1, 1},
                                  {x1, y1, z, 0, 0, -1, r, g, b, 255, 0, 1}};
        const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
        ASSERT_EQ(DrawPolygons3D(v, 4, indices, 6, picture, transparent), 0);
    }

    // A unit square model (x, y in -1..1 at z 0) in one colour; its face is
    // clockwise seen from -z, so it faces a camera looking along +z.
    KitModel SquareModel(const char* name, const char* colour) {
        const std::string path = TempFile(name);
        std::ofstream(path) << "xof 0303txt 0032\n"
                               "Material Paint { "
                            << colour
                            << ";1.0;; 5.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }\n"
                               "Mesh Square { 4; -1.0;1.0;0.0;, 1.0;1.0;0.0;, 1.0;-1.0;0.0;, -1.0;-1.0;0.0;;\n"
                               "  1; 4;0,1,2,3;;\n"
                               "  MeshMaterialList { 1; 1; 0;; { Paint } } }\n";
        const KitModel model = LoadModel(path);
        if (model != -1) models_.push_back(model);
        return model;
    }

    Rgba At(int x, int y) const { return PixelAt(target_, x, y); }

    KitImage target_ = -1;
    KitImage picture_ = -1;
    std::vector<KitModel> models_;
};

TEST_F(Gfx3DTest, CameraCentreAndFieldOfViewPlacePoints) {
    // A small square around (20, 10) at depth 40 lands around pixel (48, 24).
    Square(40.0f, 0xFF0000, 18, 8, 22, 12);
    EXPECT_TRUE(Near(At(48, 24), kRedPx));
    EXPECT_TRUE(Near(At(48, 40), kBlackPx)) << "y is up in the world, down on the picture";
    EXPECT_TRUE(Near(At(16, 24), kBlackPx));
    // Moving the view centre moves the picture with it.
    SetCameraCentre(20, 50);
    Square(40.0f, 0x0000FF, -2, -2, 2, 2);
    EXPECT_TRUE(Near(At(20, 50), kBluePx));
}

TEST_F(Gfx3DTest, FogMixesTheFogColourByDepth) {
    SetFogEnabled(true);
    SetFogColour(0, 0, 255);
    SetFogRange(100.0f, 300.0f);
    // Three bands at depths before, inside and beyond the fog range.
    Square(50.0f, 0xFF0000, -1000, 25, 1000, 1000);  // rows above 32 - 32 * 25 / 50 = 16
    Square(150.0f, 0xFF0000, -1000, -10, 1000, 10);  // rows 30..34
    Square(400.0f, 0xFF0000, -1000, -1000, 1000, -50);  // rows below 36
    EXPECT_TRUE(Near(At(32, 4), kRedPx)) << "before the fog starts";
    // A quarter of the way in: (300 - 150) / (300 - 100) of the colour is left.
    EXPECT_TRUE(Near(At(32, 32), {191, 0, 64, 255}));
    EXPECT_TRUE(Near(At(32, 60), kBluePx)) << "beyond its end";
    SetFogEnabled(false);
    Square(150.0f, 0x00FF00, -1000, -10, 1000, 10);
    EXPECT_TRUE(Near(At(32, 32), {0, 255, 0, 255}));
}

TEST_F(Gfx3DTest, AlphaTestDropsPixelsAtOrBelowTheReference) {
    const std::string path = TempFile("alpha.png");
    // Left half alpha 100, right half alpha 200, both white; wide enough
    // that the filtering between texels stays inside each half.
    ASSERT_TRUE(WritePicture(path, 8, 1,
                             {0x64FFFFFF, 0x64FFFFFF, 0x64FFFFFF, 0x64FFFFFF, 0xC8FFFFFF, 0xC8FFFFFF, 0xC8FFFFFF,
                              0xC8FFFFFF},
                             true));
    picture_ = LoadImageFile(path);
    ASSERT_NE(picture_, -1);
    SetAlphaTest(kCompareGreater, 128);
    Square(10.0f, 0xFFFFFF, -10, -10, 10, 10, picture_, true);
    EXPECT_TRUE(Near(At(20, 32), kBlackPx)) << "alpha 100 fails the test";
    EXPECT_TRUE(Near(At(44, 32), {200, 200, 200, 255})) << "alpha 200 passes and blends";
    // The default drops only what is fully transparent.
    ResetAlphaTest();
    Square(10.0f, 0xFFFFFF, -10, -10, 10, 10, picture_, true);
    EXPECT_TRUE(Near(At(20, 32), {100, 100, 100, 255}));
    // Drawn opaque, the picture's alpha plays no part.
    SetAlphaTest(kCompareGreater, 128);
    Square(10.0f, 0xFFFFFF, -10, -10, 10, 10, picture_, false);
    EXPECT_TRUE(Near(At(20, 32), {255, 255, 255, 255}));
}

TEST_F(Gfx3DTest, DepthTestKeepsTheNearerWhateverTheOrder) {
    SetDepthTest(true);
    Square(20.0f, 0xFF0000, -100, -100, 0, 100);   // near, left half
    Square(40.0f, 0x0000FF, -200, -200, 200, 200);  // far, everywhere
    EXPECT_TRUE(Near(At(16, 32), kRedPx)) << "the far square drawn later stays behind";
    EXPECT_TRUE(Near(At(48, 32), kBluePx));
    Square(10.0f, 0x00FF00, 0, -100, 100, 100);  // nearest, right half
    EXPECT_TRUE(Near(At(48, 32), {0, 255, 0, 255}));
    // Without the test the last drawn covers, and clearing the depth starts over.
    SetDepthTest(false);
    Square(40.0f, 0x0000FF, -200, -200, 200, 200);
    EXPECT_TRUE(Near(At(16, 32), kBluePx));
    SetDepthTest(true);
    ClearDepthBuffer();
    Square(500.0f, 0xFF0000);
    EXPECT_TRUE(Near(At(16, 32), kRedPx));
}

TEST_F(Gfx3DTest, ModelsTakeTheirTransformOpacityAndCulling) {
    const KitModel red = SquareModel("red.x", "1.0;0.0;0.0");
    ASSERT_NE(red, -1);
    // Scaled to 10 and moved to (-10, 0, 40): covers pixels 24..40 left of 32.
    SetModelScale(red, 10, 10, 1);
    SetModelPosition(red, -10, 0, 40);
    ASSERT_EQ(DrawModel(red), 0);
    EXPECT_TRUE(Near(At(24, 32), kRedPx));
    EXPECT_TRUE(Near(At(40, 32), kBlackPx));
    // Turned half way round about y it shows its back: culled only when asked.
    SetModelRotation(red, 0, 3.1415927f, 0);
    SetModelPosition(red, 10, 0, 40);
    SetModelCulling(red, true);
    DrawModel(red);
    EXPECT_TRUE(Near(At(40, 32), kBlackPx)) << "the back face is left out";
    SetModelCulling(red, false);
    SetModelOpacity(red, 0.5f);
    DrawModel(red);
    EXPECT_TRUE(Near(At(40, 32), {128, 0, 0, 255}));
    // A quarter turn about x lays it flat above the eye, from depth 30 to 50:
    // rows 11 to 19, wider where it is nearer.
    SetModelOpacity(red, 1.0f);
    SetModelRotation(red, 1.5707964f, 0, 0);
    SetModelPosition(red, 0, 20, 40);
    DrawModel(red);
    EXPECT_TRUE(Near(At(32, 16), kRedPx));
    EXPECT_TRUE(Near(At(32, 8), kBlackPx));
    EXPECT_TRUE(Near(At(24, 12), kRedPx));
    EXPECT_TRUE(Near(At(24, 18), kBlackPx));
}

TEST_F(Gfx3DTest, ModelDrawsGoOutTogetherOneCallPerModel) {
    const KitModel red = SquareModel("red.x", "1.0;0.0;0.0");
    const KitModel blue = SquareModel("blue.x", "0.0;0.0;1.0");
    ASSERT_NE(red, -1);
    ASSERT_NE(blue, -1);
    std::string pixels;
    int w = 0, h = 0;
    ReadImagePixels(target_, &pixels, &w, &h);
    const int64_t before = KitDrawCallCount();
    SetDepthTest(true);
    for (int i = 0; i < 100; ++i) {
        const KitModel m = i % 2 ? blue : red;
        SetModelScale(m, 1.5f, 1.5f, 1);
        SetModelPosition(m, static_cast<float>(i % 10) * 4 - 18, static_cast<float>(i / 10) * 4 - 18, 40);
        DrawModel(m);
    }
    ReadImagePixels(target_, &pixels, &w, &h);
    EXPECT_EQ(KitDrawCallCount() - before, 2);
    // Every instance landed: the first (red) and the last (blue).
    EXPECT_TRUE(Near(At(32 - 18 * 32 / 40, 32 + 18 * 32 / 40), kRedPx));
    EXPECT_TRUE(Near(At(32 + 18 * 32 / 40, 32 - 18 * 32 / 40), kBluePx));
    // A 2D draw in between keeps the order: what comes later lies on top.
    SetDepthTest(false);
    SetModelScale(red, 10, 10, 1);
    SetModelPosition(red, 0, 0, 40);
    DrawModel(red);
    SetBlendMode(kBlendNone, 255);
    DrawRectangle(28, 28, 36, 36, 0x00FF00, true);
    SetModelPosition(blue, 0, 0, 40);
    SetModelScale(blue, 2.5f, 2.5f, 1);
    DrawModel(blue);
    EXPECT_TRUE(Near(At(32, 32), kBluePx));
    EXPECT_TRUE(Near(At(29, 29), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(26, 32), kRedPx));
}

TEST_F(Gfx3DTest, ModelsWhollyOutsideTheViewCostNoDrawCall) {
    const KitModel red = SquareModel("red.x", "1.0;0.0;0.0");
    ASSERT_NE(red, -1);
    std::string pixels;
    int w = 0, h = 0;
    ReadImagePixels(target_, &pixels, &w, &h);
    const int64_t before = KitDrawCallCount();
    SetModelScale(red, 2, 2, 1);
    for (const Spot at : {Spot{0, 0, -10}, Spot{500, 0, 40}, Spot{0, -300, 40}, Spot{0, 0, 2000}}) {
        SetModelPosition(red, at.x, at.y, at.z);  // behind, beside, below, beyond the far plane
        DrawModel(red);
    }
    ReadImagePixels(target_, &pixels, &w, &h);
    EXPECT_EQ(KitDrawCallCount() - before, 0);
    // Half inside the left edge still counts as in view.
    SetModelPosition(red, -41, 0, 40);
    DrawModel(red);
    ReadImagePixels(target_, &pixels, &w, &h);
    EXPECT_EQ(KitDrawCallCount() - before, 1);
    EXPECT_TRUE(Near(At(0, 32), kRedPx));
}

TEST_F(Gfx3DTest, BadPolygonsAreRefused) {
    const KitVertex3D v[3] = {};
    const uint16_t outside[3] = {0, 1, 3};
    const uint16_t two[2] = {0, 1};
    EXPECT_EQ(DrawPolygons3D(v, 3, outside, 3, -1, false), -1);
    EXPECT_EQ(DrawPolygons3D(v, 3, two, 2, -1, false), -1);
    EXPECT_EQ(DrawPolygons3D(nullptr, 3, two, 0, -1, false), -1);
    const uint16_t fine[3] = {0, 1, 2};
    EXPECT_EQ(DrawPolygons3D(v, 3, fine, 3, 12345, false), -1) << "no such picture";
    EXPECT_EQ(DrawModel(-1), -1);
    EXPECT_EQ(SetModelScale(9999, 1, 1, 1), -1);
}

}  // namespace
