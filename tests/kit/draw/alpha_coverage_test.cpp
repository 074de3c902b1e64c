// The visible part of a picture's rectangle: the box of its covered texels
// and their neighbours, grown by a texel and cut to the rectangle, whichever
// 64-texel words the rectangle and the texels fall in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "kit/draw/alpha_coverage.h"

namespace {

struct Box {
    bool any;
    int x1, y1, x2, y2;
    bool operator==(const Box&) const = default;
};

// The rule texel by texel.
Box Expected(const std::vector<uint8_t>& rgba, int width, int height, int x, int y, int w, int h) {
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    for (int row = std::max(y - 1, 0); row < std::min(y + h + 1, height); ++row)
        for (int column = std::max(x - 1, 0); column < std::min(x + w + 1, width); ++column)
            if (rgba[(static_cast<size_t>(row) * width + column) * 4 + 3] != 0) {
                minX = std::min(minX, column);
                maxX = std::max(maxX, column);
                minY = std::min(minY, row);
                maxY = std::max(maxY, row);
            }
    if (maxX < 0) return {false, 0, 0, 0, 0};
    Box b{true, std::max(minX - 1, x), std::max(minY - 1, y), std::min(maxX + 2, x + w), std::min(maxY + 2, y + h)};
    if (b.x1 >= b.x2 || b.y1 >= b.y2) return {false, 0, 0, 0, 0};
    return b;
}

Box Found(const AlphaCoverage& coverage, int x, int y, int w, int h) {
    Box b{false, 0, 0, 0, 0};
    b.any = coverage.VisiblePart(x, y, w, h, &b.x1, &b.y1, &b.x2, &b.y2);
    if (!b.any) b = {false, 0, 0, 0, 0};
    return b;
}

TEST(AlphaCoverage, VisiblePartMatchesTheTexelRuleAcrossWords) {
    // 200 x 12 (four words a row, the last one partly used): covered texels on
    // both sides of each word edge, at the picture's edges, and a lone one.
    constexpr int kWidth = 200, kHeight = 12;
    std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    auto cover = [&](int x, int y) { rgba[(static_cast<size_t>(y) * kWidth + x) * 4 + 3] = 1; };
    for (int x : {0, 63, 64, 127, 128, 191, 199}) cover(x, 2);
    cover(70, 0);
    cover(130, 11);
    cover(5, 7);
    cover(190, 9);
    const AlphaCoverage coverage(rgba.data(), kWidth, kHeight, kWidth);

    const int xs[] = {0, 1, 5, 60, 62, 63, 64, 65, 100, 126, 127, 128, 129, 190, 192, 199};
    const int ws[] = {1, 2, 3, 60, 64, 65, 70, 129, 200};
    const int ys[] = {0, 1, 2, 3, 4, 8, 11};
    const int hs[] = {1, 2, 5, 12};
    int compared = 0, seen = 0;
    for (int x : xs)
        for (int w : ws)
            for (int y : ys)
                for (int h : hs) {
                    if (x + w > kWidth || y + h > kHeight) continue;
                    const Box want = Expected(rgba, kWidth, kHeight, x, y, w, h);
                    ASSERT_EQ(Found(coverage, x, y, w, h), want) << x << "," << y << " " << w << "x" << h;
                    ++compared;
                    seen += want.any;
                }
    EXPECT_GT(seen, 100);
    EXPECT_LT(seen, compared);  // and empty ones among them
}

TEST(AlphaCoverage, RowsFollowTheirPitch) {
    // A 4 x 3 picture whose rows are 6 pixels apart, covered at (3, 2) only;
    // the pixels past its width are covered, and must not count.
    std::vector<uint8_t> rgba(6 * 3 * 4, 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) rgba[(y * 6 + x) * 4 + 3] = (x == 3 && y == 2) ? 9 : 0;
    const AlphaCoverage coverage(rgba.data(), 4, 3, 6);
    EXPECT_EQ(Found(coverage, 0, 0, 1, 1), (Box{false, 0, 0, 0, 0}));
    EXPECT_EQ(Found(coverage, 2, 1, 2, 2), (Box{true, 2, 1, 4, 3}));
    EXPECT_EQ(Found(coverage, 0, 0, 4, 3), (Box{true, 2, 1, 4, 3}));
}

}  // namespace
