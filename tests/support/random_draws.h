// How many numbers a piece of play drew from the kit's seeded generator:
// replays depend on the number and order of the draws.
#pragma once

#include <functional>
#include <vector>

#include "kit/kit.h"

// Runs work after seeding the generator and finds where the generator's
// sequence went on from: the number of draws work made (-1 beyond limit).
inline int DrawsMadeBy(const std::function<void()>& work, int seed = 12345, int limit = 400) {
    SeedRandom(seed);
    work();
    int after[8];
    for (int& v : after) v = Random(1000000);
    SeedRandom(seed);
    std::vector<int> reference;
    for (int i = 0; i < limit + 8; ++i) reference.push_back(Random(1000000));
    for (size_t k = 0; k + 8 <= reference.size(); ++k) {
        bool same = true;
        for (size_t i = 0; i < 8 && same; ++i) same = reference[k + i] == after[i];
        if (same) return static_cast<int>(k);
    }
    return -1;
}
