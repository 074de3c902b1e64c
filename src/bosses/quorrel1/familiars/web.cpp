// Quorrel's webs: invisible runners that speed up along their heading and,
// while on the field, drop a trail of bullets that widens as they go. The
// bullets hang almost still, then launch roughly along the web's heading.
// Attack 0's webs (Web2) are tuned by difficulty; attack 1's (Web1) are fixed.
#include "app/play_state.h"
#include "bosses/quorrel1/boss_quorrel1.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr uint8_t kFamiliarFlags = kUnitNoHit | kUnitScripted | kUnitNoDamage;

// How one kind of web lays its trail.
struct Trail {
    float growth;       // trail bullets so far grow as growth x frames^2
    float width;        // scatter radius per frame of age
    float clearRadius;  // no bullet closer to the ship than this
    uint16_t graphic;
    int32_t absorbKind;
    float angleJitter;  // launch angle scatter per frame of age
    float speedSpread, speedBase;
    int32_t hang, launch;  // frames still, then frames speeding up
};

constexpr int kDifficulties = 6;
constexpr float kBaseSpeed[kDifficulties] = {2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f};
constexpr float kSpeedUp[kDifficulties] = {0.04f, 0.05f, 0.057f, 0.063f, 0.07f, 0.08f};
constexpr float kGrowth[kDifficulties] = {0.003f, 0.0033f, 0.0037f, 0.005f, 0.006f, 0.0075f};
constexpr float kWidth[kDifficulties] = {0.1f, 0.13f, 0.17f, 0.21f, 0.26f, 0.32f};
constexpr float kAngleJitter[kDifficulties] = {0.001f, 0.0015f, 0.002f, 0.003f, 0.004f, 0.005f};
constexpr int32_t kHang[kDifficulties] = {120, 160, 180, 200, 220, 235};
constexpr int32_t kLaunch[kDifficulties] = {120, 105, 95, 86, 80, 75};
constexpr float kLaunchSpeed[kDifficulties] = {2.4f, 2.6f, 2.9f, 3.2f, 3.55f, 4.0f};
constexpr float kLaunchSpread[kDifficulties] = {0.1f, 0.15f, 0.21f, 0.29f, 0.44f, 0.65f};

void SetHeadingSpeed(Character& c, float speed, float heading) {
    c.vx = speed * SinF(heading);
    c.vy = speed * CosF(heading);
}

// One frame of trail at age k: a direction for this frame's bullets, then as
// many bullets as the trail has grown, each scattered along that direction.
// A bullet that would land too near the ship is not made, and draws nothing
// more; replays rely on that order.
void LayTrail(const Character& web, float heading, const Trail& t) {
    if (!(web.x > 0.0f && web.x < 420.0f && web.y > 0.0f && web.y < 540.0f)) return;
    const float r = RandomSigned();
    const int32_t k = web.count;
    const float kf = static_cast<float>(k), k1 = static_cast<float>(k + 1);
    const int32_t n = static_cast<int32_t>(k1 * k1 * t.growth) - static_cast<int32_t>(kf * kf * t.growth);
    if (n <= 0) return;
    const float d = r * kPi;
    const float clear = t.clearRadius - 8.0f * static_cast<float>(PlayState.difficulty);
    for (int32_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(Random(100));
        const float h = t.width * kf * g / 100.0f;
        const float px = web.x + h * SinF(d), py = web.y + h * CosF(d);
        if (DistanceToShip(px, py) <= clear) continue;
        EShotDesc b;
        b.x = px;
        b.y = py;
        b.graphic = t.graphic;
        b.moveKind = 12;
        b.absorbKind = t.absorbKind;
        b.p1 = 0.01f;
        b.p2 = t.angleJitter * kf * RandomSigned() + heading;
        b.p3 = (t.speedSpread * RandomSigned() + t.speedBase) / static_cast<float>(t.launch);
        b.k1 = t.hang;
        b.k2 = t.launch;
        InitEShot(TakeEShot(), b, true, nullptr);
    }
}

}  // namespace

Quorrel1_Web2::Quorrel1_Web2(TaskList& list, float x0, float y0, float baseHeading, float jitter, bool variant)
    : Enemy(list, EnemyKind::kWebFamiliar, x0, y0, 1, 3, variant) {
    flags = kFamiliarFlags | (variant ? kUnitVariant : 0);
    damageRate = 1.0f;
    heading = baseHeading + jitter * RandomSigned();
}

void Quorrel1_Web2::Update() {
    const int d = ClampedDifficulty();
    SetHeadingSpeed(*this, static_cast<float>(count) * kSpeedUp[d] + kBaseSpeed[d], heading);
    const Trail t{kGrowth[d],     kWidth[d], 50.0f,           Variant() ? uint16_t{202} : uint16_t{201}, 2,
                  kAngleJitter[d], kLaunchSpread[d], kLaunchSpeed[d], kHang[d], kLaunch[d]};
    LayTrail(*this, heading, t);
}

Quorrel1_Web1::Quorrel1_Web1(TaskList& list, float x0, float y0, float baseHeading, float jitter)
    : Enemy(list, EnemyKind::kWebFamiliar, x0, y0, 1, 3, false) {
    flags = kFamiliarFlags;
    damageRate = 1.0f;
    heading = baseHeading + jitter * RandomSigned();
}

void Quorrel1_Web1::Update() {
    SetHeadingSpeed(*this, 0.3f * static_cast<float>(count) + 4.5f, heading);
    static constexpr Trail kBurst{0.03f, 0.8f, 80.0f, 203, 4, 0.008f, 0.8f, 3.0f, 240, 80};
    LayTrail(*this, heading, kBurst);
}
