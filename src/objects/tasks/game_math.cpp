#include "objects/tasks/game_math.h"

#include <algorithm>
#include <cmath>

#include "app/play_state.h"
#include "objects/tasks/character.h"

// Trigonometry runs in double and is stored as f32, so the results are the
// nearest floats to the true values in practically every case.
float SinF(float a) { return static_cast<float>(SinD(a)); }
float CosF(float a) { return static_cast<float>(CosD(a)); }
float Atan2F(float a, float b) { return static_cast<float>(Atan2D(a, b)); }

float AngleTo(float x1, float y1, float x2, float y2) { return Atan2F(x2 - x1, y2 - y1); }

float AimAngle(const Character& from, const Character& ship) {
    return AngleTo(from.x, from.y, ship.x, ship.y);
}

float VectorLength(float vx, float vy) {
    // The floor keeps divisions by a length finite. (A square root is exactly
    // rounded on every machine, so the library's serves.)
    float squared = vx * vx + vy * vy;
    if (!(squared >= 0.0001f)) squared = 0.0001f;
    return std::sqrt(squared);
}

float Distance(float x1, float y1, float x2, float y2) { return VectorLength(x1 - x2, y1 - y2); }

void NormalizeVector(float& vx, float& vy) {
    const float length = VectorLength(vx, vy);
    vx = vx / length;
    vy = vy / length;
}

void RotateVelocity(float& vx, float& vy, float t) {
    const float c = CosF(t);
    const float s = SinF(t);
    const float x = vx * c - vy * s;
    const float y = vx * s + vy * c;
    vx = x;
    vy = y;
}

void RotateVelocityDeg(float& vx, float& vy, float d) {
    RotateVelocity(vx, vy, static_cast<float>(static_cast<double>(d) * 3.14159 / 60 / 180));
}

float WrapAngle(float a) {
    // Degrees are worked out in double and stored as f32 before they are
    // scaled to whole hundredths; pi is the f32 value of 3.14159.
    const float degrees =
        static_cast<float>(static_cast<double>(a) * 180.0 / static_cast<double>(kPi));
    const float hundredths = degrees * 100.0f;
    // Non-finite or absurdly large angles would overflow the integer: treat as 0.
    int64_t k = std::fabs(hundredths) < 9.0e18f ? static_cast<int64_t>(hundredths) : 0;
    if (k < 0) k = k % 36000 + 36000;
    const int64_t w = (k + 18000) % 36000 - 18000;
    return kPi * (static_cast<float>(w) / 100.0f) / 180.0f;
}

float TurnToward(float a, float b, float step) {
    const float e = WrapAngle(a - b);
    if (step > std::fabs(e)) return b;
    if (e > 0.0f) return a - step;
    return a + step;
}

float RandomSigned() { return static_cast<float>(Random(100) - 50) / 50.0f; }

int ClampedDifficulty() { return std::min<int>(PlayState.difficulty, 5); }

int32_t TruncToInt(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483648.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}

int Ratio255(int32_t a, int32_t b) {
    // 64-bit so large counts do not overflow; a zero divisor counts as "complete".
    if (b == 0) return a > 0 ? 255 : 0;
    const int64_t ratio = static_cast<int64_t>(a) * 255 / b;
    return static_cast<int>(std::clamp<int64_t>(ratio, 0, 255));
}

float EdgeDistance(float x, float y, float a) {
    const float s = SinF(a);
    const float c = CosF(a);
    const float ex = s == 0.0f ? 750.0f : ((s > 0.0f ? 430.0f : 10.0f) - x) / s;
    const float ey = c == 0.0f ? 750.0f : ((c > 0.0f ? 550.0f : 10.0f) - y) / c;
    return std::min(ex, ey);
}

void DrawBeamQuad(KitImage image, float x, float y, float a, float backHalfWidth,
                  float frontHalfWidth, float length, bool anchored) {
    // A broken angle would give corners no integer can hold: draw nothing.
    if (!std::isfinite(a)) return;
    // Nudge off the axes so the quad never degenerates.
    for (int guard = 0; guard < 100; ++guard) {
        if (std::fabs(SinF(a)) >= 0.00001f && std::fabs(CosF(a)) >= 0.00001f) break;
        a = static_cast<float>(static_cast<double>(a) + 0.001);
    }
    const float ux = SinF(a);
    const float uy = CosF(a);
    const double side = static_cast<double>(a) - kHalfPiD;
    const float px = static_cast<float>(SinD(side));
    const float py = static_cast<float>(CosD(side));
    const float front = anchored ? length : length / 2.0f;
    const float back = anchored ? 0.0f : length / 2.0f;

    const float x1 = x + ux * front - px * frontHalfWidth;
    const float y1 = y + uy * front - py * frontHalfWidth;
    const float x2 = x + ux * front + px * frontHalfWidth;
    const float y2 = y + uy * front + py * frontHalfWidth;
    const float x3 = x - ux * back + px * backHalfWidth;
    const float y3 = y - uy * back + py * backHalfWidth;
    const float x4 = x - ux * back - px * backHalfWidth;
    const float y4 = y - uy * back - py * backHalfWidth;

    auto whole = [](float v) { return static_cast<float>(static_cast<int>(v)); };
    DrawImageQuad(whole(x1), whole(y1), whole(x2) + 1.0f, whole(y2), whole(x3) + 1.0f,
                  whole(y3) + 1.0f, whole(x4), whole(y4) + 1.0f, image, true);
}
