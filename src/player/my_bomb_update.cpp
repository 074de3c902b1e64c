// One frame of a bomb: its age, following its owner, and the particles,
// shots, sounds and notice each kind makes while it lives. The random draws
// come in the order written here; replays depend on it.
#include <algorithm>

#include "app/scene.h"
#include "app/assets/sound_effects.h"
#include "effects/particle.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "player/my_shot.h"
#include "stage/information.h"
#include "stage/scene_stage.h"

namespace {

void Play(SoundId sound) { PlaySoundEffect(sound, true, 1.0f); }

// Tessaly's beam follows the ship; Morrit's three circles ride on the ship
// and on the two companions.
void Follow(MyBomb& b) {
    // Other kinds may be owned by a boss: only these two are the ship's.
    if (b.owner == nullptr || (b.kind != kBombTessaly && b.kind != kBombMorrit)) return;
    const MyShip& ship = *static_cast<const MyShip*>(b.owner);
    if (b.kind == kBombTessaly) {
        b.x = ship.x;
        b.y = ship.y;
    } else if (b.kind == kBombMorrit) {
        b.x = ship.x;
        b.y = ship.y;
        if (b.param == 1) b.x += ship.supportX, b.y += ship.supportY;
        if (b.param == 2) b.x -= ship.supportX, b.y += ship.supportY;
    }
}

// One of the beam's rising shots. Like the ship's own shots, its drift is
// drawn only once it has a node: a full shot list draws no number for it.
void FireBeamShot(const MyBomb& b) {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return;
    TaskList& shots = CurrentStage->lists[kListShot];
    void* node = TakeShotNode(shots);
    if (node == nullptr) return;
    InitShot(shots, node, kShotTessalyBomb, b.x, b.y - 60.0f, 3.0f * RandomSigned(), -8.0f, 0);
}

// A dash of 30 frames, then the beam stands above the ship, spraying rising
// orbs and bomb shots.
void StepTessaly(const MyBomb& b) {
    const int32_t e = b.elapsed;
    if (e == 1) Play(kSoundBombTessaly1);
    if (e == 30) {
        Play(kSoundBombTessaly2);
        CreateInformation(CurrentStage != nullptr ? CurrentStage->NoticeList() : nullptr, 0, 0);
    }
    if (e > 30 && e < 340) {
        CreateParticle(4, b.x, b.y - 60.0f, 3.0f * RandomSigned(), 0.0f);
        if (e % 3 == 0) FireBeamShot(b);
    }
}

void StepPelliwen(const MyBomb& b) {
    const int32_t e = b.elapsed;
    if (e < 240)
        for (int i = 0; i < 3; ++i) CreateParticle(8, b.x, b.y, 0.0f, 0.0f, 0, Random(999));
    if (e < 180)
        for (int i = 0; i < 4; ++i) CreateParticle(9, b.x, b.y, 0.0f, 0.0f, 0, Random(999));
    if (e >= 11 && e < 300 && e % 5 == 1) {
        for (int j = 0; j < 8; ++j)
            CreateParticle(10, b.x, b.y, 0.0f, 0.0f, std::max(e - 180, 0), 125 * j + (3 * e) % 124);
    }
}

// In its last 40 frames the column throws a line of sparks that sweeps up
// the field at 54 units a frame.
void StepOrlenne(const MyBomb& b) {
    const int32_t e = b.elapsed;
    if (e < 141) return;
    constexpr int32_t kTypes[3] = {27, 28, 29};
    constexpr int32_t kSpread[3] = {8, 12, 20};
    for (int i = 1; i <= 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            const float u = RandomSigned();
            const float v = RandomSigned();
            const float px = b.x + static_cast<float>(kSpread[k] * i) * u;
            const float py = static_cast<float>(8100 - 54 * e) + 30.0f * v;
            CreateParticle(kTypes[k], px, py, 0.0f, 0.0f, 0, Random(299));
        }
    }
}

// Sparks scattered on three rings around the support during the first 50 frames.
void StepHaskett(const MyBomb& b) {
    const int32_t e = b.elapsed;
    if (e >= 50) return;
    const float r = static_cast<float>(30 * (e % 3) + 50);
    for (int i = 0; i < 2; ++i) {
        const float a = RandomSigned() * kPi;
        CreateParticle(16, b.x + r * SinF(a), b.y + r * CosF(a), 0.0f, 0.0f, 0, Random(299));
    }
}

}  // namespace

bool UpdateBomb(MyBomb& bomb) {
    bomb.elapsed += 1;
    Follow(bomb);
    switch (bomb.kind) {
        case kBombTessaly:
            StepTessaly(bomb);
            break;
        case kBombPelliwen:
            StepPelliwen(bomb);
            break;
        case kBombOrlenne:
            StepOrlenne(bomb);
            break;
        case kBombHaskett:
            StepHaskett(bomb);
            break;
        default:
            break;
    }
    return BombRemaining(bomb) >= 1;
}
