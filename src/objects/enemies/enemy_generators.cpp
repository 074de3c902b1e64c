/*
 * Keeps an unseen enemy alive as a clock that spawns others. Update sends one on each beat of
 * interval and counts it; CheckAlive ends the spawner when spawned reaches total, so a total of 0
 * fails the first check.
 */
#include "objects/enemies/enemy_generators.h"

#include "objects/enemies/elf2.h"
#include "objects/enemies/kedama2.h"
#include "objects/tasks/task_list.h"

namespace {

// Not hit, not aimed at, not damaged: only the script sees a spawner.
constexpr uint8_t kGeneratorFlags = kUnitNoHit | kUnitScripted | kUnitNoDamage;

struct ElfFile {
    int32_t interval;
    uint8_t mode;
    int32_t total;
};

ElfFile ElfFileOf(uint8_t pattern) {
    switch (pattern) {
        case 1:
        case 2:
            return {20, pattern, 12};
        case 3:
        case 4:
            return {25, pattern, 12};
        default:
            return {1, 0, 0};  // an interval of 1 never comes round
    }
}

}  // namespace

Elf2Generator::Elf2Generator(TaskList& list, float x0, float y0, uint8_t pattern, bool alt)
    : Enemy(list, EnemyKind::kElf2Generator, x0, y0, 120, 5, false), alternate(alt ? 1 : 0), spawned(0) {
    flags = kGeneratorFlags;
    const ElfFile file = ElfFileOf(pattern);
    interval = file.interval;
    mode = file.mode;
    total = file.total;
}

void Elf2Generator::Update() {
    // The first elf comes at count 1; at an interval of 20 the twelfth comes at 221.
    if (count % interval != 1) return;
    Spawn<Elf2>(*list, x, y, mode, alternate != 0);
    // Counted and alternated even when the list had no room.
    spawned += 1;
    alternate = alternate ? 0 : 1;
}

bool Elf2Generator::CheckAlive() { return spawned < total; }

Kedama2Generator::Kedama2Generator(TaskList& list, uint8_t lane_, float x0, uint8_t total_, bool variant)
    : Enemy(list, EnemyKind::kKedama2Generator, x0, -40.0f, 120, 5, variant),
      lane(lane_),
      interval((lane_ & 2) != 0 ? 30 : 20),
      spawned(0),
      total(total_) {
    // Or-ed in, so the variant bit survives for Update to pass on to the spawned enemies.
    flags = static_cast<uint8_t>(flags | kGeneratorFlags);
}

void Kedama2Generator::Update() {
    if (count % interval != 1) return;
    // At x 100 with lane bit 0 clear, s is -1 * 1 = -1: the first comes at 120, the second at 80,
    // and both get 1 as their direction argument.
    const int s = ((lane & 1) != 0 ? 1 : -1) * (x < 210.0f ? 1 : -1);
    const float kx = static_cast<float>(x + (spawned % 2 == 0 ? -1 : 1) * s * 20);
    Spawn<Kedama2>(*list, kx, -40.0f, static_cast<uint8_t>(s == -1 ? 1 : 0), Variant());
    spawned += 1;
}

bool Kedama2Generator::CheckAlive() { return spawned < total; }
