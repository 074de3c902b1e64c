// A stage boss's defeat: small blasts around it for a second, then the big
// explosion and its rings.
#include "app/assets/sound_effects.h"
#include "bosses/framework/boss.h"
#include "effects/particle.h"
#include "objects/tasks/game_math.h"

void Boss::PlayDefeat() {
    const int32_t n = attackFrames;
    // True on frames 4, 17, 24, 37, 44 and 57: six blasts at uneven gaps.
    if (n < 60 && (n % 20 == 4 || n % 20 == 17)) {
        const float r = static_cast<float>(Random(100)) / 100.0f;
        // n % 3 picks one of three distances: frame 4 starts from 70, frame 17 from 120 and frame
        // 24 from 20, before the drawn part is added.
        const float radius = 20.0f + 20.0f * r + 50.0f * static_cast<float>(n % 3);
        // Odd frames add half a turn to the drawn angle.
        const float a = (static_cast<float>(n % 2) + 0.5f * RandomSigned() + 0.5f) * kPi;
        PlaySoundEffect(kSoundCrash1, true, 1.0f);
        CreateParticle(21, x + radius * SinF(a), y + 0.8f * radius * CosF(a));
    }
    if (n == 70) {
        CreateParticle(24, x, y);
        PlaySoundEffect(kSoundCrash4, true, 1.0f);
        for (int32_t k = 0; k <= 40; k += 20) {
            // The base rises by 20 a pass: 7, 27, 47.
            const int32_t param = Random(6) + 7 + k;
            CreateParticle(26, x, y, 0.0f, 0.0f, 0, param);
        }
    }
    if (n == 80) {
        // The bases here are -3, 17 and 37.
        for (int32_t k = -3; k <= 37; k += 20) {
            const int32_t param = Random(6) + k;
            CreateParticle(25, x, y, 0.0f, 0.0f, 0, param);
        }
    }
}
