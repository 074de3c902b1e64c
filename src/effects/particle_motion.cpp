// Each particle type's motion. Update runs before Move, so it sees the count
// of the previous frame: a rule "at count 1" acts on the second frame.
#include <algorithm>
#include <cmath>

#include "effects/particle.h"
#include "objects/tasks/game_math.h"
#include "player/my_ship.h"

namespace {

// Bomb sparks fly out along their angle code (thousandths of a turn) and
// slow down to a standstill.
void Radiate(Particle& p, float speed) {
    const double a = p.param * kTwoPiD / 1000;
    p.vx = static_cast<float>(speed * SinD(a));
    p.vy = static_cast<float>(speed * CosD(a));
}

// Petals sink ever faster, by a per-petal factor, up to a speed of 3.
void Sink(Particle& p, float start, float step) {
    if (p.count == 1) p.vy = start;
    const float factor = 1.0f + 0.01f * static_cast<float>((p.param / 10) % 10);
    p.vy = std::min(p.vy + step, 3.0f) * factor;
}

void Follow(Particle& p) {
    p.vx = 0.0f;
    p.vy = 0.0f;
    if (p.owner == nullptr) return;  // a mark made without its ship stays put
    p.x = p.owner->x;
    p.y = p.owner->y;
}

}  // namespace

void Particle::Update() {
    switch (type) {
        case 1:
        case 33:
            vx = vx * 0.9f;
            vy = vy * 0.9f;
            break;
        case 4:
            if (count == 1) vy = -8.0f;
            vy = vy - 0.3f;
            break;
        case 8:
            Radiate(*this, count < 60 ? 3.9333334f * static_cast<float>(60 - count) / 60.0f : 0.0f);
            break;
        case 9:
            Radiate(*this, count < 90 ? 4.0f * static_cast<float>(90 - count) / 90.0f : 0.0f);
            break;
        case 10:
            Radiate(*this, count < 85 ? 1.7058823f : 0.0f);
            break;
        case 11:
            if (count == 1) {
                vx = vx * static_cast<float>(param) / 10.0f;
                vy = vy * static_cast<float>(param) / 10.0f;
            }
            break;
        case 14:
            vx = vx * 0.95f;
            vy = vy * 0.95f;
            break;
        case 17:
            vy = -6.0f;
            break;
        case 27:
            Sink(*this, 0.3f, 0.01f);
            break;
        case 28:
            Sink(*this, 0.1f, 0.008f);
            break;
        case 29:
            Sink(*this, 0.6f, 0.005f);
            break;
        case 31:
            if (count == 1) {
                vx = 1.5f * RandomSigned();
                vy = RandomSigned() - 0.35f;
            }
            vy = vy + 0.3f;
            break;
        case 38:
        case 39: {
            // Absorb flashes stand on the circle's rim at their own angle.
            vx = 0.0f;
            vy = 0.0f;
            if (owner == nullptr) break;
            const float a = static_cast<float>(param) / 1000.0f;
            const float r = static_cast<const MyShip*>(owner)->SupportRadius();
            x = owner->x + r * SinF(a);
            y = owner->y + r * CosF(a);
            break;
        }
        case 41:
        case 42:
            if (count == 1) {
                vy = 1.4f + 0.2f * static_cast<float>(param % 9);
                vx = 0.01f * static_cast<float>(param % 7) - 0.03f;
            }
            break;
        case 45:
        case 46:
            Follow(*this);
            break;
        default:
            break;
    }
}
