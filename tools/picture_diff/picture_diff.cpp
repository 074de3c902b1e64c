// Compares screenshots: two PNG files, or every PNG of one folder with the
// file of the same name in another. For each pair it prints how many pixels
// differ, the largest difference in any channel, the mean difference of the
// pixels that differ, and how the differences spread (1, 2, 3-4, 5-8 and
// more than 8 levels). Exit code 0 when every pair has the same size and no
// difference above --tolerance (default 0), 1 otherwise, 2 on bad use.
//
//   orrandel-picture-diff [--tolerance N] BEFORE AFTER
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
};

bool Load(const fs::path& path, Picture* out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return false;
    out->w = rgba->w;
    out->h = rgba->h;
    out->rgba.resize(static_cast<size_t>(out->w) * out->h * 4);
    for (int y = 0; y < out->h; ++y)
        std::copy_n(static_cast<const unsigned char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(out->w) * 4, &out->rgba[static_cast<size_t>(y) * out->w * 4]);
    SDL_FreeSurface(rgba);
    return true;
}

// Returns the largest difference (-1 when the pictures cannot be compared).
int Compare(const fs::path& a, const fs::path& b) {
    Picture p, q;
    if (!Load(a, &p) || !Load(b, &q)) {
        std::printf("%s: cannot read one of the pictures\n", a.filename().c_str());
        return -1;
    }
    if (p.w != q.w || p.h != q.h) {
        std::printf("%s: %dx%d against %dx%d\n", a.filename().c_str(), p.w, p.h, q.w, q.h);
        return -1;
    }
    long differing = 0, spread[5] = {0, 0, 0, 0, 0};
    int largest = 0;
    size_t largestAt = 0;
    double sum = 0;
    for (size_t i = 0; i < p.rgba.size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(p.rgba[i + c]) - int(q.rgba[i + c])));
        if (d == 0) continue;
        ++differing;
        sum += d;
        if (d > largest) largestAt = i / 4;
        largest = std::max(largest, d);
        ++spread[d == 1 ? 0 : d == 2 ? 1 : d <= 4 ? 2 : d <= 8 ? 3 : 4];
    }
    const long pixels = static_cast<long>(p.w) * p.h;
    std::printf("%-36s %7ld of %ld pixels differ (%.2f%%), largest %3d at (%d, %d), mean %.2f; by 1: %ld, 2: %ld, "
                "3-4: %ld, 5-8: %ld, more: %ld\n",
                a.filename().c_str(), differing, pixels, 100.0 * differing / pixels, largest,
                static_cast<int>(largestAt % static_cast<size_t>(p.w)), static_cast<int>(largestAt / static_cast<size_t>(p.w)),
                differing ? sum / differing : 0.0, spread[0], spread[1], spread[2], spread[3], spread[4]);
    return largest;
}

}  // namespace

int main(int argc, char** argv) {
    int tolerance = 0;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--tolerance" && i + 1 < argc) tolerance = std::atoi(argv[++i]);
        else paths.push_back(a);
    }
    if (paths.size() != 2) {
        std::fprintf(stderr, "usage: orrandel-picture-diff [--tolerance N] BEFORE AFTER (files or folders)\n");
        return 2;
    }
    std::vector<std::pair<fs::path, fs::path>> pairs;
    if (fs::is_directory(paths[0])) {
        for (const auto& entry : fs::directory_iterator(paths[0]))
            if (entry.path().extension() == ".png") pairs.push_back({entry.path(), fs::path(paths[1]) / entry.path().filename()});
        std::sort(pairs.begin(), pairs.end());
    } else {
        pairs.push_back({paths[0], paths[1]});
    }
    if (pairs.empty()) {
        std::fprintf(stderr, "no pictures in %s\n", paths[0].c_str());
        return 2;
    }
    int worst = 0;
    bool failed = false;
    for (const auto& [a, b] : pairs) {
        const int d = Compare(a, b);
        failed = failed || d < 0 || d > tolerance;
        worst = std::max(worst, d);
    }
    std::printf("%zu pair(s), largest difference %d (tolerance %d)\n", pairs.size(), worst, tolerance);
    return failed ? 1 : 0;
}
