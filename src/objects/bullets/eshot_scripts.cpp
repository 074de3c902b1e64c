// The bullets' movement scripts (Update) and their removal rules (CheckAlive).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/assets/sound_effects.h"
#include "app/assets/sound_table.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/field_bounds.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"

namespace {

// Truncates toward zero; values no int can hold (a zero divisor's infinity) give 0.
int32_t TruncInt(float v) {
    // The negated comparison also catches NaN, which fails every ordering test.
    if (!(std::fabs(v) < 2.0e9f)) return 0;
    return static_cast<int32_t>(v);
}

// 2 * a / b as the scripts' launch speeds use it; no frames, no speed.
float Ratio(float a, int32_t b) { return b != 0 ? 2.0f * a / static_cast<float>(b) : 0.0f; }

}  // namespace

void EShot::SetSpeed(float speed, float angle) {
    // Angle 0 points along positive y, so the sine belongs to x and the cosine to y.
    vx = speed * SinF(angle);
    vy = speed * CosF(angle);
}

// Taken at every frame t = 0..n-1, the speed falls linearly to 0.
void EShot::Decay(int n, int t) {
    if (n - t == 0) return;  // the factor has no value there
    // The factors cancel into a straight line: with n = 4 they are 3/4, 2/3, 1/2 and 0, taking a
    // speed of 8 to 6, 4, 2 and 0. Skipping a frame would bend that line.
    const float f = static_cast<float>(n - t - 1) / static_cast<float>(n - t);
    vx = vx * f;
    vy = vy * f;
}

void EShot::Spawn(const EShotDesc& desc, bool layersFromGraphic, const uint8_t* layers_) {
    // The new bullet takes its node from the list this one belongs to.
    InitEShot(*list, list->TakeNode(), desc, layersFromGraphic, layers_);
}

void EShot::Update() {
    if (holdFrames > 0) {
        // Held: the script waits and its counter stands; the bullet drifts on.
        holdFrames = holdFrames - 1;
        count = count - 1;
        return;
    }
    RunScript(count);
}

void EShot::SpawnAimedFromScript(int difficulty) {
    // Indexed directly, so the difficulty must be 0 to 5. A speed of 0 marks an empty slot: row 4
    // fires two bullets, row 5 none.
    static constexpr float kSpeeds[6][2] = {{3.0f, 0}, {3.0f, 0}, {3.5f, 0}, {4.0f, 0}, {3.0f, 4.0f}, {0, 0}};
    const float aim = AimAngleFrom(x, y);
    for (float speed : kSpeeds[difficulty]) {
        if (speed == 0.0f) continue;
        EShotDesc d;
        d.x = x;
        d.y = y;
        d.graphic = 203;
        d.moveKind = 0;
        d.absorbKind = 1;
        d.vx = speed * SinF(aim);
        d.vy = speed * CosF(aim);
        Spawn(d);
    }
}

// Kinds 32 and 33: three draws in a fixed order, the third only for a fast emitter.
void EShot::Emit(bool easing) {
    const float a = RandomSigned() * kPi;
    const float s = RandomSigned() * p2 + p1;
    float d = 0.0f;
    // For kind 33 this counts frames of flight along the velocity, for kind 32 it is a distance
    // along the random angle. Drawing it for slow emitters too would shift the random numbers that
    // follow.
    if (!(VectorLength(vx, vy) < 10.0f)) d = RandomSigned() * static_cast<float>(k1) * 0.5f;
    EShotDesc n;
    n.graphic = static_cast<uint16_t>(k2);
    n.absorbKind = 1;
    if (!easing) {
        n.moveKind = 0;
        n.x = x + SinF(a) * d;
        n.y = y + CosF(a) * d;
        n.vx = s * SinF(a);
        n.vy = s * CosF(a);
    } else {
        n.moveKind = 13;
        n.x = x + d * vx;
        n.y = y + d * vy;
        n.p1 = a;
        n.p2 = 0.0f;
        n.p3 = -p3;
        // The frames the child needs to reach the drawn speed, which is cut to a whole number
        // first: s = 2.7 with p3 = 0.25 gives 2 / 0.25 = 8. A p3 of 0 gives 0 frames through
        // TruncInt.
        n.k1 = std::abs(TruncInt(static_cast<float>(TruncInt(s)) / p3));
    }
    Spawn(n);
}

// Kinds 34 and 35: two halves flying apart, easing from 0.1 up to speed p1.
void EShot::SpawnHalves(double angle0, double angle1) {
    for (double a : {angle0, angle1}) {
        EShotDesc n;
        n.x = x;
        n.y = y;
        n.graphic = static_cast<uint16_t>(k2);
        n.moveKind = 13;
        n.absorbKind = 0;
        n.owner = owner;
        // Holds just until the child's script first runs, since kind 13 sets the velocity anew
        // from p2 and p1.
        n.vx = static_cast<float>(p1 * SinD(a));
        n.vy = static_cast<float>(p1 * CosD(a));
        n.p1 = static_cast<float>(a);
        n.p2 = 0.1f;
        // Negative for p1 above 0.1, because kind 13 subtracts it: p1 = 3.1 gives -0.1 a frame,
        // and 30 frames lead from 0.1 to 3.1.
        n.p3 = (0.1f - p1) / 30.0f;
        n.k1 = 30;
        Spawn(n);
    }
}

// The parameters change meaning with the kind: kind 2 reads p1 as speed and p2 as angle, kind 13
// the other way round. Many steps test t for equality, so the script must see each count; a held
// bullet misses none because its counter stands.
void EShot::RunScript(int t) {
    switch (moveKind) {
        case 1:
            if (t == 1) {
                vx = p1;
                vy = p2;
            }
            break;
        case 2:
        case 4:
            if (t == 1) SetSpeed(p1, p2);
            break;
        case 5:
            RotateVelocity(vx, vy, p1);
            break;
        case 6:
            if (t < k1) RotateVelocity(vx, vy, p1);
            break;
        case 7:
            if (t < k1) RotateVelocity(vx, vy, p1);
            if (t == k1) {
                // Keeps the direction reached by the turning and sets the length to p2, so the
                // velocity must not be zero here.
                const float f = p2 / VectorLength(vx, vy);
                vx = vx * f;
                vy = vy * f;
            }
            break;
        case 8:
            if (t == 120) SpawnAimedFromScript(ClampedDifficulty());
            break;
        case 9:
            if (t < k1) {
                // Taking the velocity off the position offsets the normal move, so the bullet
                // waits in place for k1 frames with its velocity intact.
                x = x - vx;
                y = y - vy;
            }
            break;
        case 10:
            SetSpeed(p1 + static_cast<float>(t) * p3, p2);
            break;
        case 11:
            vx = vx * p1;
            vy = vy * p1;
            break;
        case 12:
            if (t < k1) SetSpeed(p1, p2);
            else if (t < k1 + k2) SetSpeed(p1 + static_cast<float>(t - k1) * p3, p2);
            break;
        case 13:
            // p2 holds the running speed from frame to frame, so a negative p3 accelerates and the
            // last value remains after k1.
            if (t < k1) p2 = p2 - p3;
            SetSpeed(p2, p1);
            break;
        case 14:
            if (t < k2) {
                // A tiny speed instead of 0 keeps the direction in the velocity during the wait of
                // k2 frames; the easing then takes k1 frames.
                SetSpeed(0.01f, p1);
            } else {
                if (t < k1 + k2) p2 = p2 - p3;
                SetSpeed(p2, p1);
            }
            break;
        case 15:
            vy = vy + p1;
            break;
        case 16:
            vy = std::min(vy + p1, p2);
            break;
        case 17:
            // The cosine of p2 is how this pattern has always curved.
            vx = (SinF(p1) * p2 + vx) * p3;
            vy = (CosF(p2) * p2 + vy) * p3;
            break;
        case 19:
            if (t != k2) Decay(k2, t);
            break;
        case 20:
            if (t == 1) SetSpeed(p1, AimAngleFrom(x, y));
            break;
        case 21:
            if (t == 1) SetSpeed(p1, AngleTo(x, y, p2, p3));
            break;
        case 22:
            if (t == 1) {
                const float aim = AimAngleFrom(x, y);
                SetSpeed(p1, aim + RandomSigned() * p2);
            }
            break;
        case 25:
            // The bottom edge has no bounce; CheckAlive ends the bullet once y passes 560.
            if (x < 0.0f || x > 420.0f) vx = -vx;
            if (y < 0.0f) vy = -vy;
            break;
        case 26:
            // Starting at 2 * k1 / k2 and braking to 0 covers roughly k1 pixels: for k1 = 100 and
            // k2 = 50 the speeds start at 4 and add up to 98.
            if (t == 1) SetSpeed(Ratio(static_cast<float>(k1), k2), p1);
            else if (t < k2 - 1) Decay(k2, t);
            // With k2 = 50 the bullet creeps from frame 49 to 69 and launches at 70 with speed p3,
            // turned by p2 from its first course.
            if (k2 - 1 <= t && t < k2 + 20) SetSpeed(0.001f, p1 + p2);
            else if (t == k2 + 20) SetSpeed(p3, p1 + p2);
            break;
        case 27:
            if (t == 1) SetSpeed(Ratio(static_cast<float>(k1), 70), p1);
            else if (t < 70) Decay(70, t);
            if (70 <= t && t < 90) {
                vx = SinF(p1) * 0.001f;
                vy = SinF(p2) * 0.001f;
            } else if (90 <= t && t <= k2 + 90) {
                SetSpeed(static_cast<float>(t - 90) * p3, p1 + p2);
            }
            break;
        case 28:
        case 29:
            if (t == 1) {
                if (moveKind == 28) {
                    SetSpeed(Ratio(p2, k2), p1);
                } else {
                    // Kind 29 scales the velocity it was given, so p2 is the distance covered only
                    // if that velocity has length 1.
                    const float f = Ratio(p2, k2);
                    vx = vx * f;
                    vy = vy * f;
                }
            } else if (t < k2) {
                Decay(k2, t);
            }
            if (t >= k2) vx = vy = SinF(p1) * 0.01f;
            // The replacement appears one count before CheckAlive removes this bullet at k2 + 20;
            // the two numbers must change together.
            if (t == k2 + 19) {
                EShotDesc n;
                n.x = x;
                n.y = y;
                n.graphic = static_cast<uint16_t>(k1);
                n.moveKind = 13;
                n.absorbKind = absorbKind;
                n.p1 = moveKind == 28 ? AimAngleFrom(x, y) : AimAngleFrom(x, y) + p1;
                n.p2 = 0.001f;
                n.p3 = -p3 / 90.0f;
                n.k1 = 90;
                Spawn(n);
            }
            break;
        case 30:
            if (t == 1) SetSpeed(p2, p1);
            else if (t < k1) Decay(k1, t);
            if (k1 <= t && t < k1 + k2) SetSpeed(static_cast<float>(t - k1 + 1) * p3, p1);
            break;
        case 31:
            if (t == 1) SetSpeed(p2, p1);
            else if (t < k1 - 1) Decay(k1, t);
            if (k1 - 1 <= t && t < k1 + k2) SetSpeed(0.03f, p1);
            else if (k1 + k2 <= t && t < k1 + k2 + 40)
                SetSpeed(static_cast<float>(t - k1 - k2 + 1) * p3 / 40.0f, p1);
            break;
        case 32:
        case 33:
            // A period of 0 emits once, at the start.
            if ((k1 != 0 ? t % k1 == 0 : t == 0) && InsideField(x, y, 0.0f)) Emit(moveKind == 33);
            break;
        case 34:
            if (t == k1) {
                // The split angles are worked out in double.
                SpawnHalves(0 * kPiD + static_cast<double>(p2), 1 * kPiD + static_cast<double>(p2));
            }
            break;
        case 35:
            if (t == k1) SpawnHalves(-1.0f * p3 + p2, 1.0f * p3 + p2);
            break;
        case 36:
            if (t != k1) Decay(k1, t);
            break;
        case 40:
            // Up is negative y: while the bullet climbs faster than p1 it is slowed three times as
            // hard, then pulled by p2 until vy reaches p3.
            if (p1 < -vy) vy = vy + 3.0f * p2;
            else if (vy < p3) vy = vy + p2;
            break;
        case 43:
        case 44:
            if (owner != nullptr) {
                // The velocity is the gap to the orbit point, at distance p2 and angle p1 from the
                // owner, so the next move lands there even when the owner has moved.
                vx = SinF(p1) * p2 + owner->x - x;
                vy = CosF(p1) * p2 + owner->y - y;
            }
            p1 = p1 + p3;
            break;
        case 45:
            if (t == 1) {
                SetSpeed(2.0f * p2 / static_cast<float>(k1), p1);
            } else if (t == k1) {
                EShotDesc n;
                n.x = x;
                n.y = y;
                n.graphic = static_cast<uint16_t>(k2);
                n.moveKind = 46;
                n.absorbKind = 1;
                n.p1 = p3 + p1;
                Spawn(n);
            } else {
                Decay(k1, t);
            }
            break;
        case 46:
            if (t == 1) {
                static constexpr float kSpeeds[5] = {0.8f, 0.9f, 1.0f, 1.2f, 1.5f};
                const int d = ClampedDifficulty();
                // The table has five entries; a higher difficulty keeps the p2 the bullet already
                // holds.
                if (d < 5) p2 = kSpeeds[d];
            }
            SetSpeed(p2, p1);
            break;
        case 47:
            if (t == 1) {
                // Halves the aim, so 0.8 becomes 0.4. Wrapping must come first: two equal aims a
                // full turn apart would halve to opposite directions.
                p2 = WrapAngle(AimAngleFrom(x, y)) * 0.5f;
                SetSpeed(0.01f, p2);
            }
            if (t == k1) SetSpeed(p1, p2);
            break;
        case 48:
            if (target != nullptr) {
                vx = target->x + p1 - x;
                vy = target->y + p2 - y;
            }
            break;
        default:
            break;  // straight line
    }
}

// Returning false asks for the bullet's removal. Cases that break go on to the shared bounds and
// age test, while those that return skip it. Some cases spawn a successor as they end, so a second
// call for the same dying bullet would spawn another.
bool EShot::CheckAlive() {
    const int t = count;
    auto successor = [this](uint16_t g, int32_t kind) {
        EShotDesc n;
        n.x = x;
        n.y = y;
        n.graphic = g;
        n.moveKind = kind;
        n.absorbKind = 1;
        return n;
    };
    auto mirror = [&](float nx, float ny, float nvx, float nvy) {
        EShotDesc n = successor(static_cast<uint16_t>(k1), 0);
        n.owner = owner;
        n.x = nx;
        n.y = ny;
        n.vx = nvx;
        n.vy = nvy;
        Spawn(n);
        return false;
    };
    switch (moveKind) {
        case 49:
            return false;
        case 4:
            return t < k1;
        case 6:
        case 7:
            // Until k1 the turning bullet may leave the bounds and come back; afterwards the
            // shared test applies.
            if (t < k1) return true;
            break;
        case 8:
            if (t > 120) return false;
            break;
        case 18:
        case 19: {
            // The successor has kind k1 and gets no velocity here, so that kind must derive its
            // own from p1, p2 and p3. Kind 19 also hands on its current layers.
            if (t <= k2) return true;
            EShotDesc n = successor(graphic, k1);
            n.p1 = p1;
            n.p2 = p2;
            n.p3 = p3;
            if (moveKind == 18) Spawn(n);
            else Spawn(n, false, layers);
            return false;
        }
        case 23:
            // The overshoot is folded back inside: x = -3 becomes 3, and 423 becomes 840 - 423 =
            // 417. The successor is of kind 0, so it bounces once and then flies straight.
            if (x < 0.0f) return mirror(-x, y, -vx, vy);
            if (x > 420.0f) return mirror(840.0f - x, y, -vx, vy);
            if (y < 0.0f) return mirror(x, -y, vx, -vy);
            break;
        case 24:
            if (x < 0.0f || x > 420.0f || y < 0.0f) {
                PlaySoundEffect(kSoundEShotMove, true, 1.0f);
                // Kind 20 turns the successor toward the ship at speed p1 when its count reaches
                // 1.
                EShotDesc n = successor(static_cast<uint16_t>(k1), 20);
                n.p1 = p1;
                Spawn(n);
                return false;
            }
            break;
        case 25:
            if (y > 560.0f) return false;
            break;
        case 28:
        case 29:
            if (t >= k2 + 20) return false;
            break;
        case 34:
        case 35:
        case 45:
            // Count k1 must still be allowed, since that is when RunScript makes the split.
            return t <= k1;
        case 41:
            if (t <= k2) break;
            // k1 is a sound number here, so it is checked against the table's size before the
            // cast.
            if (k1 >= 0 && k1 < kSoundCount) PlaySoundEffect(static_cast<SoundId>(k1), true, 1.0f);
            return false;
        case 42:
            // A margin of 800 around the 420 by 540 field; kinds 43 and 47 get 400. The age limit
            // does not apply to them.
            return -800.0f <= x && x <= 1220.0f && -800.0f <= y && y <= 1340.0f;
        case 43:
        case 47:
            return -400.0f <= x && x <= 820.0f && -400.0f <= y && y <= 940.0f;
        case 46:
            // Beyond the 128 pixel margin the bullet goes only if it is still moving outward, so
            // one heading back in survives.
            return !((x < -128.0f && vx < 0.0f) || (y < -128.0f && vy < 0.0f) ||
                     (x > 548.0f && vx > 0.0f) || (y > 668.0f && vy > 0.0f));
        case 48:
            if (t > k2) return false;
            break;
        default:
            break;
    }
    if (!InBounds(x, y, vx, vy)) return false;
    // Ends bullets that stay in bounds, such as ones that came to rest, after count 3000.
    return t <= 3000;
}
