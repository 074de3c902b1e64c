/*
 * Fires bursts of bullet rings from two sides that turn opposite ways, with tables that set the
 * rhythm for each difficulty. Each call turns both spins; a burst's first row stores the current
 * angle in burstBase and the later rows step away from it. Rows are matched to an exact frame, so
 * Step has to run once for each value of e.count or rows are lost.
 */
#include "objects/enemies/twin_spirals.h"

#include "objects/enemies/enemy_script.h"
#include "objects/enemies/enemy_base.h"

namespace {

constexpr int32_t kStartAfter = 120;
constexpr int kPeriod[6] = {120, 100, 90, 80, 70, 60};
constexpr int kRows[6] = {5, 5, 6, 7, 8, 10};
constexpr int kRowGap[6] = {1, 1, 1, 2, 2, 2};
constexpr int kRingSize[6] = {5, 6, 6, 7, 7, 8};
constexpr double kRowTurn[6] = {0.03, 0.04, 0.045, 0.05, 0.056, 0.062};
constexpr double kRowSlower[6] = {-0.2, -0.2, -0.22, -0.2, -0.22, -0.24};

}  // namespace

void TwinSpirals::Step(const Enemy& e) {
    if (e.count <= kStartAfter) return;
    const int d = ClampedDifficulty();
    const int t = e.count - kStartAfter;
    const int p = kPeriod[d];
    for (int b = 0; b < 2; ++b) {
        const int sign = b == 0 ? 1 : -1;
        spin[b] = static_cast<float>(spin[b] + 0.1 * sign);
        // Side 1 is shifted by half a period: with p = 120 and t = 1, q is 1 for side 0 but 61 for
        // side 1, whose first row comes at t = 61.
        const int q = (t + b * p / 2) % p;
        for (int i = 0; i < kRows[d]; ++i) {
            if (q != i * kRowGap[d] + 1) continue;
            // The base is held for the whole burst because spin keeps turning by 0.1 a frame while
            // later rows are still due.
            if (i == 0) burstBase[b] = spin[b];
            const float from = static_cast<float>(burstBase[b] + sign * i * kRowTurn[d]);
            // Later rows leave slower and trail behind: at d = 5 the tenth row has 3.5 - 9 * 0.24
            // = 1.34. Longer bursts or steeper steps have to keep this above zero.
            const float speed = static_cast<float>(3.5 + i * kRowSlower[d]);
            const int n = kRingSize[d];
            for (int j = 0; j < n; ++j) {
                EShotDesc bullet = BulletAt(e, b == 0 ? 251 : 252, 0, 3);
                Along(bullet, speed, RingAngle(from, j, n));
                Fire(bullet);
            }
        }
    }
}
