/*
 * Turns stick bytes into one frame's velocity and keeps the resulting move inside the field.
 * StickVelocity shapes each axis, limits the diagonal, then applies the slow and speed factors;
 * ClampToField must come after it, since StickVelocity overwrites both components. ShootingHeld
 * separately maps held buttons to firing, and no state is kept between calls.
 */
#include "player/my_ship_motion.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr ShipMotion kMotion[3] = {
    {7.0f, 0.5f},  // Tessaly
    {6.0f, 0.4f},  // Pelliwen
    {6.2f, 0.6f},  // Morrit
};

// One stick axis: nothing inside the dead zone, full speed near the rim.
float AxisSpeed(uint8_t byte, float speed) {
    // Byte 192 gives v = 65, halfway up the ramp: (65 - 30) / 70 = 0.5 of full speed.
    const int v = static_cast<int>(byte) - 127;
    const int d = std::abs(v);
    float s;
    if (d <= 30) {
        return 0.0f;
    } else if (d <= 100) {
        s = speed * static_cast<float>(d - 30) / 70.0f;
    } else {
        s = speed;
    }
    return v < 0 ? -s : s;
}

}  // namespace

const ShipMotion& MotionOf(int character) {
    return kMotion[character >= 0 && character < 3 ? character : 0];
}

void StickVelocity(int character, uint8_t stickX, uint8_t stickY, bool slow, float speedFactor,
                   float& vx, float& vy) {
    const ShipMotion& m = MotionOf(character);
    const float s = m.baseSpeed;
    vx = AxisSpeed(stickX, s);
    vy = AxisSpeed(stickY, s);
    const float length = std::sqrt(vx * vx + vy * vy);
    if (length > s) {
        const float k = s / length;
        vx *= k;
        vy *= k;
    }
    if (slow) {
        vx *= m.slowFactor;
        vy *= m.slowFactor;
    }
    vx *= speedFactor;
    vy *= speedFactor;
}

void ClampToField(float x, float y, float& vx, float& vy) {
    // Changes the velocity, not the position: at x = 20 with vx = -7, vx becomes -2 and the ship
    // lands on 18.
    if (x + vx < 18.0f) vx = 18.0f - x;
    if (y + vy < 18.0f) vy = 18.0f - y;
    if (x + vx > 402.0f) vx = 402.0f - x;
    if (y + vy > 522.0f) vy = 522.0f - y;
}

bool ShootingHeld(int shotType, bool shotHeld, bool slowHeld) {
    switch (shotType) {
        case 1:
            return shotHeld || slowHeld;
        case 2:
            return !shotHeld;
        default:
            return shotHeld;
    }
}
