// The game's random numbers. Replays depend on every draw, so the algorithm is
// fixed here and uses 32-bit integer arithmetic only:
//
// - Seeding: the 32-bit seed s is expanded with splitmix32 into the four
//   state words x, y, z, w (in that order):
//       s += 0x9E3779B9; z = s; z = (z ^ (z >> 16)) * 0x85EBCA6B;
//       z = (z ^ (z >> 13)) * 0xC2B2AE35; word = z ^ (z >> 16)
//   An all-zero state (which xorshift cannot leave) becomes x = 1.
// - Next: Marsaglia's xorshift128:
//       t = x ^ (x << 11); x = y; y = z; z = w; w = w ^ (w >> 19) ^ t ^ (t >> 8)
//   and the result is the new w.
// - Random(n), n > 0: (Next() * (n + 1)) >> 32 in 64-bit unsigned arithmetic,
//   exactly one draw per call; n <= 0 gives 0 without drawing.
// - Before any SeedRandom the generator is seeded with kDefaultSeed.
#pragma once

#include <cstdint>

class RandomGenerator {
public:
    static constexpr uint32_t kDefaultSeed = 0;

    RandomGenerator() { Seed(kDefaultSeed); }
    void Seed(uint32_t seed);
    uint32_t Next();
    int Below(int n);  // 0..n inclusive
    // A digest of the state, without drawing: equal after equal draws.
    uint32_t Digest() const;

private:
    uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};
