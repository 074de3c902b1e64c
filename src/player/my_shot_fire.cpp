// When and what the ship fires: each character's main volley and the shots
// of its support.
#include <algorithm>

#include "app/assets/sound_effects.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "player/my_ship.h"
#include "player/my_ship_motion.h"
#include "player/my_shot.h"
#include "stage/scene_stage.h"

namespace {

constexpr int32_t kFireRampMax = 8;

void Play(SoundId sound) { PlaySoundEffect(sound, true, 1.0f); }

// One shot of a volley; skipped (values and all) when the pool is short or
// the stage has no lists.
struct ShotValues {
    float x, y, vx, vy;
    int32_t param;
};

template <class Values>
void FireOne(TaskList* shots, int32_t kind, Values&& values, Character* owner = nullptr) {
    if (shots == nullptr) return;
    void* node = TakeShotNode(*shots);
    if (node == nullptr) return;
    const ShotValues v = values();
    MyShot* shot = InitShot(*shots, node, kind, v.x, v.y, v.vx, v.vy, v.param);
    if (shot != nullptr) shot->owner = owner;
}

// Support shots, i = -1 then +1.
void FireSupport(MyShip& ship, TaskList* shots) {
    const int32_t param = ship.supportB;
    switch (ship.CharacterIndex()) {
        case 0: {
            if (ship.count % 5 != 1) return;
            // The pair opens or narrows with the support counter.
            const int32_t o = ship.supportB ? 65 - ship.supportCounter : ship.supportCounter;
            const float a = 0.01f * static_cast<float>(o) + kPi;
            for (int i = -1; i <= 1; i += 2) {
                FireOne(shots, kShotTessalySupport, [&] {
                    const float t = static_cast<float>(i) * a;
                    return ShotValues{ship.supportX - 16.0f * static_cast<float>(i), ship.supportY,
                                      24.0f * SinF(t), 24.0f * CosF(t), param};
                });
            }
            break;
        }
        case 1: {
            if (ship.count % 5 != 1) return;
            const float a = ship.supportB ? 3.19159f : 3.29159f;
            for (int i = -1; i <= 1; i += 2) {
                FireOne(shots, kShotPelliwenSupport, [&] {
                    const float t = static_cast<float>(i) * a;
                    return ShotValues{ship.supportX - 12.0f * static_cast<float>(i), ship.supportY,
                                      24.0f * SinF(t), 24.0f * CosF(t), param};
                });
            }
            break;
        }
        default: {
            if (ship.count % 3 != 1) return;
            // Only the selected companion fires: the right one (A) or the left one (B).
            const float s = ship.supportB ? -1.0f : 1.0f;
            for (int i = -1; i <= 1; i += 2) {
                FireOne(shots, kShotMorritSupport, [&] {
                    return ShotValues{ship.x + s * ship.supportX + 9.0f * static_cast<float>(i),
                                      ship.y + ship.supportY + 9.0f * static_cast<float>(i), 0.0f,
                                      -24.0f, param};
                });
            }
            break;
        }
    }
}

// A single needle whose place in a breathing band steps 2, 4, 1, 3, 0.
void TessalyVolley(MyShip& ship, TaskList* shots) {
    Play(kSoundShotTessaly);
    const int32_t k = (2 * ship.shotsFired) % 5;
    FireOne(shots, kShotTessaly, [&] {
        const float band = 12.0f * SinF(static_cast<float>(ship.count) * 0.25f) + 5.0f;
        const float x = ship.x + static_cast<float>(k - 2) * band + 6.0f * RandomSigned();
        return ShotValues{x, ship.y, 0.0f, -16.0f, k};
    });
    ship.fireCooldown += 3;
}

// Four homing amulets thrown sideways and down, which turn back to their target.
void PelliwenVolley(MyShip& ship, TaskList* shots) {
    Play(kSoundShotPelliwen);
    for (int i = -1; i <= 1; i += 2) {
        for (int j = 0; j <= 1; ++j) {
            const auto amulet = [&] {
                const float v = 12.0f + 8.0f * static_cast<float>(j);
                const float b = (0.3f * static_cast<float>(j) + 1.1f) * static_cast<float>(i);
                return ShotValues{ship.x, ship.y, v * SinF(b), v * CosF(b),
                                  (j + 1 + (i == 1 ? 1 : 0)) % 2};
            };
            FireOne(shots, kShotPelliwen, amulet, &ship);
        }
    }
    ship.fireCooldown += 50;
}

// A five-way fan; the sound on every other volley, its volume swelling with
// the ship's clock while the button stays down.
void MorritVolley(MyShip& ship, TaskList* shots) {
    for (int i = -2; i <= 2; ++i) {
        FireOne(shots, kShotMorrit, [&] {
            const float b = 0.25f * static_cast<float>(i) + kPi;
            return ShotValues{ship.x, ship.y, 8.0f * SinF(b), 8.0f * CosF(b), i + 12};
        });
    }
    ship.fireCooldown += 8;
    if (ship.shotsFired % 2 == 0) return;
    if (ship.fireRamp == 1) {
        Play(kSoundShotMorrit);
    } else {
        const float swell = 0.5f + 0.3f * SinF(static_cast<float>(ship.count / 20));
        PlaySoundEffect(kSoundShotMorrit, true, swell);
    }
}

}  // namespace

bool IsShooting(const MyShip& ship) {
    const uint8_t held = ship.stage->input.buttons;
    return ShootingHeld(ship.stage->shotTypeAtStart, (held & kButtonShot) != 0,
                        (held & kButtonSlow) != 0);
}

void Fire(MyShip& ship) {
    ship.StepSwitchLockout();
    Scene_Stage& stage = *ship.stage;
    if (stage.tally != nullptr) return;
    const bool shooting = IsShooting(ship);
    TaskList* shots = stage.lists.Created() ? &stage.lists[kListShot] : nullptr;
    if (shooting) FireSupport(ship, shots);

    // The ramp keeps the main shot going for a few frames after release, and
    // lets a one-frame tap fire exactly once.
    if (shooting) ship.fireRamp += 2;
    ship.fireRamp = std::clamp(ship.fireRamp - 1, 0, kFireRampMax);
    if (ship.fireCooldown > 0) ship.fireCooldown -= 1;
    if (ship.fireCooldown != 0 || ship.fireRamp < 1) return;

    ship.shotsFired += 1;
    switch (ship.CharacterIndex()) {
        case 0:
            TessalyVolley(ship, shots);
            break;
        case 1:
            PelliwenVolley(ship, shots);
            break;
        default:
            MorritVolley(ship, shots);
            break;
    }
}
