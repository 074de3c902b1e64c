// Batching: quads sharing the GPU state go out as one draw call, and quads
// of another state join their own earlier run where that changes no pixel.
#include <functional>

#include "kit/gfx_fixture.h"
#include "kit/draw/quad_queue.h"
#include "kit/kit_stats.h"

namespace {

class BatchTest : public GfxTest {
protected:
    // Draw calls made by draw() once it is flushed by reading the target back.
    int64_t CallsFor(const std::function<void()>& draw, KitImage target = -1) {
        if (target == -1) target = target_;
        std::string pixels;
        int w = 0, h = 0;
        ReadImagePixels(target, &pixels, &w, &h);  // flush what came before
        const int64_t before = KitDrawCallCount();
        draw();
        ReadImagePixels(target, &pixels, &w, &h);
        return KitDrawCallCount() - before;
    }
    std::string Pixels(KitImage image) {
        std::string pixels;
        int w = 0, h = 0;
        ReadImagePixels(image, &pixels, &w, &h);
        return pixels;
    }
    void SetUp() override {
        GfxTest::SetUp();
        sprite_ = FilledTarget(16, 16, 0xFFFFFF, true);
        target_ = FilledTarget(64, 64, 0);
    }
    void TearDown() override {
        DeleteImage(sprite_);
        DeleteImage(target_);
        GfxTest::TearDown();
    }
    KitImage sprite_ = -1;
    KitImage target_ = -1;
};

TEST_F(BatchTest, SameTextureRunIsOneDrawCallWhateverTintParamOrRectangles) {
    EXPECT_EQ(CallsFor([&] {
                  SetBlendMode(kBlendAlpha, 200);
                  for (int i = 0; i < 300; ++i) {
                      SetDrawTint(i % 256, 255, 128);
                      SetBlendMode(kBlendAlpha, i % 256);
                      DrawImageRotated(float(i % 64), float(i / 5), 1.0, i * 0.1, sprite_, true);
                      if (i % 50 == 0) DrawRectangle(0, 0, 4, 4, 0xFF00FF, true);
                  }
              }),
              1);
}

// Colour leaves the shader premultiplied: none, alpha and additive quads are
// one state, however they overlap.
TEST_F(BatchTest, NoneAlphaAndAdditiveShareADrawCall) {
    const int modes[] = {kBlendNone, kBlendAlpha, kBlendAdd};
    EXPECT_EQ(CallsFor([&] {
                  for (int i = 0; i < 90; ++i) {
                      SetBlendMode(modes[i % 3], 100 + i);
                      DrawImage(float(i % 20), float(i % 17), sprite_, true);
                  }
              }),
              1);
}

// Where quads overlap, a change of blend state, filter or clip starts a new
// draw call, in order.
TEST_F(BatchTest, OverlappingStateChangesStartNewDrawCalls) {
    EXPECT_EQ(CallsFor([&] {
                  SetBlendMode(kBlendAlpha, 255);
                  DrawImage(0, 0, sprite_, true);
                  SetBlendMode(kBlendSubtract, 255);  // blend state
                  DrawImage(0, 0, sprite_, true);
                  SetDrawMode(kDrawBilinear);  // filter
                  DrawImage(0, 0, sprite_, true);
                  SetClipRect(0, 0, 8, 8);  // clip
                  DrawImage(0, 0, sprite_, true);
              }),
              4);
    // Into a target with alpha, additive keeps a state of its own.
    const KitImage withAlpha = FilledTarget(32, 32, 0x204060, true);
    EXPECT_EQ(CallsFor(
                  [&] {
                      SetBlendMode(kBlendAlpha, 128);
                      DrawImage(0, 0, sprite_, true);
                      SetBlendMode(kBlendAdd, 128);
                      DrawImage(4, 4, sprite_, true);
                  },
                  withAlpha),
              2);
    DeleteImage(withAlpha);
}

// Alternating blend states: where no two quads overlap they gather into one
// run per state; where they do, the order holds. Either way the picture is
// the one drawn quad by quad.
TEST_F(BatchTest, ReorderingOnlyWhereNothingOverlaps) {
    const KitImage expected = FilledTarget(64, 64, 0x808080);
    auto draw = [&](KitImage target, bool oneByOne, float step) {
        SetDrawTarget(target);
        for (int i = 0; i < 16; ++i) {
            SetBlendMode(i % 2 ? kBlendSubtract : kBlendAdd, 90);
            SetDrawTint(255, 128 + i * 8, 64);
            DrawImageRotated(8.0f + step * float(i % 4), 8.0f + step * float(i / 4), 0.5, 0.3 * i, sprite_, true);
            if (oneByOne) Pixels(target);
        }
    };
    for (float step : {16.0f, 5.0f}) {
        SetDrawTarget(expected);
        DrawRectangle(0, 0, 64, 64, 0x808080, true);
        SetDrawTarget(target_);
        DrawRectangle(0, 0, 64, 64, 0x808080, true);
        draw(expected, true, step);
        const int64_t calls = CallsFor([&] { draw(target_, false, step); });
        if (step == 16.0f) {
            EXPECT_EQ(calls, 2) << "apart";
        } else {
            EXPECT_GT(calls, 2) << "overlapping";
        }
        EXPECT_EQ(Pixels(target_), Pixels(expected)) << "step " << step;
    }
    DeleteImage(expected);
}

// A clear covers the whole target: what was queued for it is never drawn.
TEST_F(BatchTest, AClearDropsTheQuadsQueuedForItsTarget) {
    EXPECT_EQ(CallsFor([&] {
                  SetBlendMode(kBlendNone, 255);
                  DrawRectangle(0, 0, 64, 64, 0xFF0000, true);
                  ClearDrawTarget();
              }),
              0);
    EXPECT_TRUE(Near(PixelAt(target_, 5, 5), {0, 0, 0, 255}));
}

}  // namespace

// A picture drawn with its alpha covers only the part of its rectangle
// whose texels can show. Upright, turned, scaled and mirrored, in every
// blend, the picture is the one drawn whole (within a level of rounding);
// a fully transparent cell draws nothing at all.
TEST_F(BatchTest, QuadsAreCutToWhatTheirPicturesCanShow) {
    // 32 x 16: two cells; the left one a dot well inside, the right one a
    // bar touching its left edge (and so its neighbour's right edge).
    std::vector<uint32_t> pixels(32 * 16, 0);
    for (int y = 6; y < 10; ++y)
        for (int x = 6; x < 11; ++x) pixels[y * 32 + x] = 0xFFFF8040;
    for (int y = 2; y < 14; ++y) pixels[y * 32 + 16] = 0x80FFFFFF;
    const std::string path = TempFile("cells.png");
    ASSERT_TRUE(WritePicture(path, 32, 16, pixels, true));
    const KitImage sheet = LoadImageFile(path);
    const KitImage dot = CutImage(0, 0, 16, 16, sheet), bar = CutImage(16, 0, 16, 16, sheet);
    const KitImage empty = CutImage(20, 0, 8, 2, sheet);
    ASSERT_NE(empty, -1);
    const KitImage wholeDrawn = FilledTarget(64, 64, 0x306090), cutDrawn = FilledTarget(64, 64, 0x306090);
    auto draw = [&](KitImage target) {
        SetDrawTarget(target);
        SetDrawMode(kDrawBilinear);
        const int modes[] = {kBlendNone, kBlendAlpha, kBlendAdd, kBlendSubtract};
        for (int i = 0; i < 16; ++i) {
            SetBlendMode(modes[i % 4], 160 + i * 5);
            const KitImage cell = i % 3 == 2 ? bar : dot;
            const float x = 8.0f + 14.0f * float(i % 4), y = 8.0f + 14.0f * float(i / 4);
            if (i % 5 == 0) DrawImage(x - 8, y - 8, cell, true);
            else DrawImageRotated(x, y, 0.6 + 0.1 * (i % 7), 0.37 * i, cell, true, i % 2 == 0);
        }
        DrawImageStretched(2, 2, 30, 9, bar, true);
        Pixels(target);
    };
    SetQuadTrimming(false);
    draw(wholeDrawn);
    SetQuadTrimming(true);
    draw(cutDrawn);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_TRUE(Near(PixelAt(cutDrawn, x, y), PixelAt(wholeDrawn, x, y), 1)) << x << ", " << y;
    EXPECT_EQ(CallsFor([&] { DrawImageRotated(20, 20, 2.0, 0.5, empty, true); }, cutDrawn), 0);
    for (KitImage image : {wholeDrawn, cutDrawn, empty, bar, dot, sheet}) DeleteImage(image);
}
