// The shot object: taking it from the pool, its flight (straight, the bomb's
// upward pull, the homing turn) and its picture.
#include "player/my_shot.h"

#include <algorithm>

#include "app/assets/picture_table.h"
#include "app/scene.h"
#include "effects/particle.h"
#include "kit/kit.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "player/my_ship.h"
#include "player/my_shot_kinds.h"
#include "stage/scene_stage.h"

namespace {

constexpr const char* kParticleFile = "img\\particles.png";

// 3^(1/4): the homing shot's speed-up per frame after it has slowed.
constexpr float kHomingSpeedUp = 1.31607401f;
constexpr float kHomingTopSpeed = 15.0f;
// Without a target the shot circles this far above the ship.
constexpr float kHomingHoldAbove = 216.0f;

KitImage ShotPicture(int32_t kind, int32_t param) {
    switch (kind) {
        case kShotTessaly:
            return PictureCell(kParticleFile, 800 + 40 * param, 160, 40, 40);
        case kShotTessalyBomb:
            return PictureCell(kParticleFile, 800, 160, 40, 40);
        case kShotPelliwen:
            return PictureCell(kParticleFile, 800, 200, 40, 40);
        case kShotMorrit:
            return PictureCell(kParticleFile, 800 + 40 * (param - 10), 240, 40, 40);
        case kShotTessalySupport:
        case kShotPelliwenSupport:
        case kShotMorritSupport:
            return PictureCell(kParticleFile, 920 + 40 * param, 200, 40, 40);
        default:
            return -1;
    }
}

}  // namespace

MyShot::MyShot(TaskList& list, int32_t k, float x0, float y0, float vx0, float vy0, int32_t p)
    : Character(list, x0, y0, vx0, vy0), kind(k), param(p) {}

void* TakeShotNode(TaskList& shots) { return shots.TakeNode(); }

MyShot* InitShot(TaskList& shots, void* node, int32_t kind, float x, float y, float vx, float vy,
                 int32_t param) {
    return ConstructInNode<MyShot>(shots, node, kind, x, y, vx, vy, param);
}

MyShot* InitShot(int32_t kind, float x, float y, float vx, float vy, int32_t param) {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return nullptr;
    TaskList& shots = CurrentStage->lists[kListShot];
    return InitShot(shots, TakeShotNode(shots), kind, x, y, vx, vy, param);
}

void MyShot::Update() {
    if (kind == kShotTessalyBomb) {
        vy -= 0.3f;  // the bomb's needles are pulled upwards
    } else if (kind == kShotPelliwen && owner != nullptr) {
        Home(*static_cast<MyShip*>(owner));
    }
}

// Slows for 15 frames, then speeds up towards 15 while turning ever less
// sharply towards the ship's nearest target, and leaves a trail.
void MyShot::Home(MyShip& ship) {
    float s = VectorLength(vx, vy);
    if (count < 15) {
        s = std::max(s * 0.9f, 0.1f);
    } else if (count < 25) {
        s = std::min(s * kHomingSpeedUp, kHomingTopSpeed);
    } else {
        s = std::min(s * 1.03f, kHomingTopSpeed);
    }
    target = ship.homingTarget;
    const float turn = std::max(static_cast<float>(20 - count) * 0.014f, 0.01f);
    const float aim = target != nullptr
                          ? Atan2F(target->x - x, target->y - y)
                          : Atan2F(ship.x - x, ship.y - kHomingHoldAbove - y);
    const float heading = TurnToward(Atan2F(vx, vy), aim, turn);
    vx = s * SinF(heading);
    vy = s * CosF(heading);

    // The trail: direction, speed, then picture, in this order of draws.
    const float j = heading + 0.12f * static_cast<float>(Random(100) - 50) / 50.0f;
    const float h = s * (1.0f + 0.2f * static_cast<float>(Random(100) - 50) / 50.0f);
    const int32_t look = static_cast<int32_t>(static_cast<float>(Random(100)) / 100.0f * 20.0f);
    CreateParticle(1, x, y, -h * SinF(j), -h * CosF(j), 0, look);
}

void MyShot::Draw() {
    const ShotKindTraits* traits = ShotTraits(kind);
    if (traits == nullptr) return;
    SetBlendMode(traits->blend, traits->blendParam);
    DrawImageRotated(static_cast<float>(static_cast<int>(x) + 10),
                     static_cast<float>(static_cast<int>(y) + 10), traits->scale, Atan2F(vx, -vy),
                     ShotPicture(kind, param), true, false);
    SetBlendMode(kBlendNone, 0);
}
