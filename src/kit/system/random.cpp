/*
 * The free functions share one generator, so each draw through Random moves the same sequence on
 * and SeedRandom restarts it.
 */
#include "kit/system/random.h"

#include "kit/kit.h"

namespace {

// Advances the caller's s, which is why four calls in a row give Seed four successive words.
uint32_t SplitMix32(uint32_t& s) {
    s += 0x9E3779B9u;
    uint32_t z = s;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

RandomGenerator g_random;

}  // namespace

void RandomGenerator::Seed(uint32_t seed) {
    x_ = SplitMix32(seed);
    y_ = SplitMix32(seed);
    z_ = SplitMix32(seed);
    w_ = SplitMix32(seed);
    if ((x_ | y_ | z_ | w_) == 0) x_ = 1;
}

uint32_t RandomGenerator::Next() {
    const uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

int RandomGenerator::Below(int n) {
    if (n <= 0) return 0;
    // Widened before adding, so the largest int does not overflow. For n = 9 the range is 10: a
    // draw of 0x80000000 gives 5, and the largest draw gives 9.
    const uint64_t range = static_cast<uint64_t>(n) + 1;
    return static_cast<int>((static_cast<uint64_t>(Next()) * range) >> 32);
}

uint32_t RandomGenerator::Digest() const {
    uint32_t h = 2166136261u;  // FNV-1a over the four state words
    for (uint32_t word : {x_, y_, z_, w_})
        for (int shift = 0; shift < 32; shift += 8) h = (h ^ ((word >> shift) & 0xFFu)) * 16777619u;
    return h;
}

int Random(int n) { return g_random.Below(n); }
uint32_t RandomStateDigest() { return g_random.Digest(); }
void SeedRandom(int seed) { g_random.Seed(static_cast<uint32_t>(seed)); }
