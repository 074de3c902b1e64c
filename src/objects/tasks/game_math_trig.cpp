// Sine, cosine and arc tangent in double precision, computed here rather than
// by the C library: libraries differ in the last bit of their results, and a
// replay recorded with one must play the same with another. Only +, -, *, /
// and comparisons are used (exactly rounded everywhere), in a fixed order, so
// every compiler and library gives the same bits. The results are within a
// few units in the last place of the true values, so rounded to f32 they
// agree with an accurate library's in practically every case.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "objects/tasks/game_math.h"

static_assert(std::numeric_limits<double>::is_iec559, "the game's math needs IEEE doubles");

namespace {

// pi / 2 cut into pieces of 33 significant bits (the last piece takes the
// rest), so k * piece is exact for |k| < 2^20 and x - k * pi / 2 keeps its
// precision far beyond what a double holds of pi.
constexpr double kHalfPi1 = 0x1.921fb544p+0;
constexpr double kHalfPi2 = 0x1.0b4611a6p-34;
constexpr double kHalfPi3 = 0x1.3198a2ep-69;
constexpr double kHalfPi4 = 0x1.b839a252049c1p-104;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// Beyond this the pieces are no longer exact: such angles are first brought
// into one turn (fmod is exact, so the same everywhere).
constexpr double kExactReduction = 1048576.0 * 1.5707963267948966;
constexpr double kTwoPi = 0x1.921fb54442d18p+2;

// pi / 2 and pi as a double plus the rest.
constexpr double kHalfPiHi = 0x1.921fb54442d18p+0;
constexpr double kHalfPiLo = 0x1.1a62633145c07p-54;
constexpr double kPiHi = 0x1.921fb54442d18p+1;
constexpr double kPiLo = 0x1.1a62633145c07p-53;

// Taylor coefficients (+-1/n!): on |r| <= pi/4 the first left out is far
// below a double's precision.
constexpr double kSin[] = {-0x1.5555555555555p-3, 0x1.1111111111111p-7, -0x1.a01a01a01a01ap-13,
                           0x1.71de3a556c734p-19, -0x1.ae64567f544e4p-26, 0x1.6124613a86d09p-33,
                           -0x1.ae7f3e733b81fp-41, 0x1.952c77030ad4ap-49};
constexpr double kCos[] = {-0x1.0000000000000p-1, 0x1.5555555555555p-5, -0x1.6c16c16c16c17p-10,
                           0x1.a01a01a01a01ap-16, -0x1.27e4fb7789f5cp-22, 0x1.1eed8eff8d898p-29,
                           -0x1.93974a8c07c9dp-37, 0x1.ae7f3e733b81fp-45, -0x1.6827863b97d97p-53};
// +-1/n for the arc tangent's series, used on |u| < 1/16.
constexpr double kAtan[] = {-0x1.5555555555555p-2, 0x1.999999999999ap-3, -0x1.2492492492492p-3,
                            0x1.c71c71c71c71cp-4,  -0x1.745d1745d1746p-4, 0x1.3b13b13b13b14p-4,
                            -0x1.1111111111111p-4};
// atan(i / 8) for i = 0..8.
constexpr double kAtanEighths[] = {0.0,
                                   0x1.fd5ba9aac2f6ep-4,
                                   0x1.f5b75f92c80ddp-3,
                                   0x1.6f61941e4def1p-2,
                                   0x1.dac670561bb4fp-2,
                                   0x1.1e00babdefeb4p-1,
                                   0x1.4978fa3269ee1p-1,
                                   0x1.700a7c5784634p-1,
                                   0x1.921fb54442d18p-1};

template <size_t N>
double Horner(const double (&c)[N], double z) {
    double p = c[N - 1];
    for (size_t i = N - 1; i > 0; --i) p = c[i - 1] + z * p;
    return p;
}

double SinNear(double r) {  // |r| <= about pi/4
    if (std::fabs(r) < 0x1p-27) return r;  // already exact, and -0 stays -0
    const double z = r * r;
    return r + r * (z * Horner(kSin, z));
}

double CosNear(double r) {
    const double z = r * r;
    return 1.0 + z * Horner(kCos, z);
}

// x = r + k * pi / 2 with |r| <= about pi/4; returns k mod 4.
int Reduce(double x, double& r) {
    if (std::fabs(x) >= kExactReduction) x = std::fmod(x, kTwoPi);
    const double scaled = x * kTwoOverPi;
    const double k = static_cast<double>(static_cast<int64_t>(scaled + (scaled < 0.0 ? -0.5 : 0.5)));
    r = (((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3) - k * kHalfPi4;
    return static_cast<int>(static_cast<int64_t>(k) & 3);
}

// atan(t) for 0 <= t <= 1: atan(c) + atan((t - c) / (1 + t c)) with c the
// nearest eighth, so the series needs only a few terms.
double AtanUnit(double t) {
    const int i = static_cast<int>(t * 8.0 + 0.5);
    const double c = i / 8.0;
    const double u = (t - c) / (1.0 + t * c);
    const double z = u * u;
    return kAtanEighths[i] + (u + u * (z * Horner(kAtan, z)));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double SinD(double x) {
    if (!std::isfinite(x)) return kNaN;  // one NaN for all: its bits are the same everywhere
    double r;
    switch (Reduce(x, r)) {
        case 0: return SinNear(r);
        case 1: return CosNear(r);
        case 2: return -SinNear(r);
        default: return -CosNear(r);
    }
}

double CosD(double x) {
    if (!std::isfinite(x)) return kNaN;
    double r;
    switch (Reduce(x, r)) {
        case 0: return CosNear(r);
        case 1: return -SinNear(r);
        case 2: return -CosNear(r);
        default: return SinNear(r);
    }
}

double Atan2D(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return kNaN;
    const double ay = std::fabs(y), ax = std::fabs(x);
    double a;
    if (ay == 0.0) {
        a = std::signbit(x) ? kPiHi : 0.0;  // atan2(+-0, -0) is +-pi, as in C
    } else if (std::isinf(ax) && std::isinf(ay)) {
        a = x > 0.0 ? kPiHi / 4.0 : 3.0 * kPiHi / 4.0;
    } else {
        // The smaller over the larger, so the quotient never overflows.
        if (ay <= ax)
            a = AtanUnit(ay / ax);
        else
            a = (kHalfPiHi - AtanUnit(ax / ay)) + kHalfPiLo;
        if (x < 0.0) a = (kPiHi - a) + kPiLo;
    }
    return std::signbit(y) ? -a : a;
}

uint64_t GameMathDigest() {
    // FNV-1a over the f32 results for angles stepping through several turns
    // and directions all round the circle, in sizes from tiny to huge.
    uint64_t h = 0xcbf29ce484222325u;
    auto mix = [&h](float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 4; ++i) h = (h ^ ((bits >> (8 * i)) & 0xffu)) * 0x100000001b3u;
    };
    for (int i = -20000; i <= 20000; ++i) {
        const float a = static_cast<float>(i) * 0.00173f;
        mix(SinF(a));
        mix(CosF(a));
        mix(Atan2F(static_cast<float>(i % 97) - 48.5f, static_cast<float>(i % 89) - 44.0f));
        mix(Atan2F(a * 1.0e-5f, 3.0f));
    }
    for (float big = 1.0f; big < 1.0e30f; big *= 3.7f) {
        mix(SinF(big));
        mix(CosF(-big));
    }
    return h;
}
