#include "app/menus/menu_panel.h"

#include <algorithm>

#include "app/assets/picture_table.h"
#include "kit/kit.h"

namespace {

constexpr const char* kPanel = "img\\ui_panel.png";
constexpr int kPiece = 16;  // each of the picture's two cells is three pieces by three

// The nine pieces of the picture's cell at (left, 0), stretched over the box.
void DrawNinePieces(int left, int x1, int y1, int x2, int y2, int alpha) {
    SetBlendMode(kBlendAlpha, std::clamp(alpha, 0, 255));
    // The corners keep their size; a panel smaller than two corners squeezes them.
    const int cx = std::min(kPiece, (x2 - x1) / 2), cy = std::min(kPiece, (y2 - y1) / 2);
    if (cx <= 0 || cy <= 0) return;
    const int xs[4] = {x1, x1 + cx, x2 - cx, x2};
    const int ys[4] = {y1, y1 + cy, y2 - cy, y2};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            const KitImage piece = PictureCell(kPanel, left + kPiece * col, kPiece * row, kPiece, kPiece);
            if (piece == -1) return;
            DrawImageStretched(float(xs[col]), float(ys[row]), float(xs[col + 1]), float(ys[row + 1]), piece, true);
        }
}

}  // namespace

void DrawMenuPanel(int x1, int y1, int x2, int y2, int alpha) { DrawNinePieces(0, x1, y1, x2, y2, alpha); }

void DrawSoftShade(int x1, int y1, int x2, int y2, int alpha) { DrawNinePieces(3 * kPiece, x1, y1, x2, y2, alpha); }
