// Which enemy bullets a bomb clears this frame, by the shape of each kind.
#include <algorithm>
#include <cmath>

#include "objects/tasks/attack.h"
#include "objects/tasks/game_math.h"
#include "player/my_bomb.h"
#include "player/my_bomb_reach.h"

int32_t ClearRadius(const MyBomb& bomb) {
    // A bomb made with no duration clears nothing rather than divide by zero.
    if (bomb.param < 1) return -1;
    return static_cast<int32_t>(static_cast<int64_t>(bomb.elapsed) * 750 / bomb.param);
}

float MorritScale(int32_t elapsed) {
    return std::min(0.0012f * static_cast<float>(elapsed * elapsed), 3.0f);
}

bool BombReachesPoint(const MyBomb& bomb, float x, float y) {
    if (bomb.kind != kBombClear && bomb.kind != kBombClearHard) return false;
    return Distance(bomb.x, bomb.y, x, y) < static_cast<float>(ClearRadius(bomb));
}

bool BombCoversBullet(const MyBomb& bomb, const Attack& bullet) {
    if (bullet.noHit & kAttackPersists) return false;
    if ((bullet.noHit & kAttackHardened) && bomb.kind != kBombClearHard && bomb.kind != kBombReleaseBurst)
        return false;
    const int32_t e = bomb.elapsed;
    // Only the round kinds need the distance; a full bullet list is long.
    auto d = [&] { return Distance(bomb.x, bomb.y, bullet.x, bullet.y); };
    switch (bomb.kind) {
        case kBombClear:
        case kBombClearHard:
            return d() < static_cast<float>(ClearRadius(bomb));
        case kBombReleaseBurst:
            // The released side's own colour stays to be absorbed.
            if (d() >= 120.0f) return false;
            return bomb.param == 0 ? bullet.colourA == 0 : bullet.colourB == 0;
        case kBombTessaly: {
            // Everything above a downward parabola whose apex is the ship,
            // once the dash is over.
            if (e < 31) return false;
            const float dx = bomb.x - bullet.x;
            return bullet.y < bomb.y - 0.0135f * (dx * dx);
        }
        case kBombPelliwen:
            return d() < 145.0f * std::min(static_cast<float>(e) / 60.0f, 1.0f);
        case kBombMorrit:
            return d() < MorritRadius(e);
        case kBombOrlenne: {
            // The column widens in its last 30 frames.
            const int32_t left = BombRemaining(bomb);
            const float w = left >= 31 ? 50.0f : static_cast<float>(50 + 2 * (30 - left));
            return std::fabs(bomb.x - bullet.x) < w;
        }
        case kBombHaskett:
            return BombRemaining(bomb) >= 31;
        default:
            return false;
    }
}
