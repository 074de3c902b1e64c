// Trebbit on screen: its sprite by phase.
#include "app/assets/picture_table.h"
#include "bosses/trebbit1/boss_trebbit1.h"
#include "kit/kit.h"

void Boss_Trebbit1::DrawUnit() {
    DrawBossHud();
    const int cell = SpriteCell();
    // The sheet has three 80 x 80 cells to a row: cell 4 is cut out at x 80, y 80.
    const KitImage picture = PictureCell("img\\b_trebbit.png", 80 * (cell % 3), 80 * (cell / 3), 80, 80);
    SetBlendMode(kBlendNone, 255);
    // Truncating the position keeps the sprite on whole pixels.
    DrawImage(static_cast<float>(static_cast<int>(x) - 29), static_cast<float>(static_cast<int>(y) - 29), picture,
              true);
}
