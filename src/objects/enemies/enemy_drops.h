// The items an enemy or a boss scatters where it stands.
#pragma once

#include <cstdint>

class Character;

// Patterns 0..5 are the enemies' (one item, a pair, rings of 4, 8, 16 and 32);
// 110 and 111 the bosses' at the end of an attack (6 and 12 items). Any
// other number drops nothing. Items that find no node are skipped.
constexpr int32_t kLastDropPattern = 111;
void DropItems(const Character& unit, int32_t pattern);
