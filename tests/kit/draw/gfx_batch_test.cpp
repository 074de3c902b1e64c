// Batching: runs sharing the GPU state go out as one draw call.
#include <functional>

#include "kit/gfx_fixture.h"
#include "kit/kit_stats.h"

namespace {

class BatchTest : public GfxTest {
protected:
    // Draw calls made by draw() once it is flushed by reading the target back.
    int64_t CallsFor(const std::function<void()>& draw) {
        std::string pixels;
        int w = 0, h = 0;
        ReadImagePixels(target_, &pixels, &w, &h);  // flush what came before
        const int64_t before = KitDrawCallCount();
        draw();
        ReadImagePixels(target_, &pixels, &w, &h);
        return KitDrawCallCount() - before;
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

TEST_F(BatchTest, StateChangesThatMatterStartANewDrawCall) {
    EXPECT_EQ(CallsFor([&] {
                  SetBlendMode(kBlendAlpha, 255);
                  DrawImage(0, 0, sprite_, true);
                  SetBlendMode(kBlendAdd, 255);  // blend mode
                  DrawImage(0, 0, sprite_, true);
                  SetDrawMode(kDrawBilinear);  // filter
                  DrawImage(0, 0, sprite_, true);
                  SetClipRect(0, 0, 8, 8);  // clip
                  DrawImage(0, 0, sprite_, true);
              }),
              4);
}

}  // namespace
