#include "objects/enemies/enemy_kinds.h"

namespace {

// Indexed by EnemyKind.
constexpr EnemyTraits kTraits[] = {
    {0, 0, 0, 0},          // none
    {10, 2000, 1, 2},      // Elf1
    {10, 1000, 1, 2},      // Elf2
    {10, 3000, 1, 2},      // Crow1
    {10, 1000, 1, 2},      // Crow2
    {10, 1000, 1, 2},      // Kedama1
    {10, 1000, 1, 2},      // Kedama2
    {10, 1000, 1, 2},      // Kedama3
    {25, 5000, 3, 4},      // OoKedama1
    {25, 6000, 2, 3},      // Ghost1
    {25, 6000, 2, 3},      // Ghost2
    {10, 3000, 1, 3},      // Spirit1
    {10, 3000, 1, 3},      // Spirit2
    {25, 15000, 2, 2},     // DragonFly1
    {25, 5000, 3, 4},      // DragonFly2
    {25, 10000, 2, 4},     // Tengu1
    {25, 10000, 4, 4},     // Tengu2
    {75, 30000, 4, 4},     // Kasya1
    {25, 5000, 3, 1},      // Dummy1
    {25, 5000, 3, 1},      // Dummy2
    {25, 5000, 3, 1},      // Dummy3
    {25, 5000, 3, 1},      // Dummy4
    {25, 5000, 3, 1},      // Dummy5
    {25, 2000, 1, 1},      // Dummy2_2
    {25, 2000, 1, 1},      // Dummy2_5
    {0, 0, 0, 0},          // Elf2Generator
    {0, 0, 0, 0},          // Kedama2Generator
    {0, 0, 0, 1},          // familiar
    {0, 0, 0, 0},          // web familiar
};
static_assert(sizeof kTraits / sizeof kTraits[0] == static_cast<int>(EnemyKind::kCount));

}  // namespace

const EnemyTraits& TraitsOf(EnemyKind kind) {
    const auto i = static_cast<unsigned>(kind);
    return kTraits[i < static_cast<unsigned>(EnemyKind::kCount) ? i : 0];
}
