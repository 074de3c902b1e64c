#include "app/menus/gradient_text.h"

#include <algorithm>

namespace {

int Channel(int v) { return std::clamp(v, 0, 255); }

}  // namespace

void GradientText(RgbColor top, RgbColor bottom, int bands, std::string_view sjisText, KitFont font,
                  int x, int y, int height, KitColor edge) {
    int n = std::max(bands, 1);
    int band = height / n;
    int stepR = (bottom.r - top.r) / n;
    int stepG = (bottom.g - top.g) / n;
    int stepB = (bottom.b - top.b) / n;
    // Each pass covers its band and everything below; the next pass paints
    // over the lower part, so the remainder rows keep the last full-height pass.
    for (int i = 0; i < n; ++i) {
        if (i < n - 1)
            SetClipRect(x, y + i * band, 800, y + height);
        else
            SetClipRect(x, y + (n - 1) * band, 800, y + n * band);
        KitColor color =
            MakeColor(Channel(top.r + i * stepR), Channel(top.g + i * stepG), Channel(top.b + i * stepB));
        DrawStringWithFont(float(x), float(y), sjisText, color, font, edge);
    }
    SetClipRect(0, 0, 800, 600);
}
