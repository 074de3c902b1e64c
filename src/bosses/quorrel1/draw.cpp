// Quorrel on screen: the thread she hangs from and her sprite by phase.
#include "app/assets/picture_table.h"
#include "bosses/quorrel1/boss_quorrel1.h"
#include "kit/kit.h"

void Boss_Quorrel1::DrawUnit() {
    DrawBossHud();
    // The thread she hangs from: a bright strand with a fainter one beside it.
    const int top = static_cast<int>(y);
    for (int i = 0; i < 2; ++i) {
        const int tx = static_cast<int>(x + 8.0f + static_cast<float>(i));
        SetBlendMode(kBlendAlpha, i == 0 ? 224 : 128);
        DrawRectangle(tx, 0, tx + 1, top, MakeColor(255, 255, 255), true);
    }
    SetBlendMode(kBlendNone, 255);
    const int cell = SpriteCell();
    const KitImage picture = PictureCell("img\\b_quorrel.png", 120 * (cell % 3), 120 * (cell / 3), 120, 120);
    DrawImage(static_cast<float>(static_cast<int>(x) - 49), static_cast<float>(static_cast<int>(y) - 49), picture,
              true);
}
