// The five music tracks: composed in music_tracks.cpp, rendered with a
// seamless loop body and encoded as stereo Ogg Vorbis. Tracks are rendered
// on two threads; each track's bytes depend only on its own score.
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "generator.h"
#include "music_compose.h"
#include "music_tracks.h"
#include "ogg_writer.h"

namespace {
constexpr float kMusicQuality = 0.5f;
}

bool GenerateMusic(const GenContext& ctx) {
    const std::vector<Song> songs = ComposeSongs();
    if (!CompositionErrors().empty()) {
        for (const std::string& e : CompositionErrors()) std::fprintf(stderr, "orrandel-gen: music: %s\n", e.c_str());
        return false;
    }
    std::vector<std::string> encoded(songs.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < songs.size(); i = next++)
            encoded[i] = EncodeOggVorbis(RenderSong(songs[i]), 2, kMusicQuality);
    };
    std::thread helper(worker);
    worker();
    helper.join();
    for (size_t i = 0; i < songs.size(); ++i) {
        if (encoded[i].empty()) {
            std::fprintf(stderr, "orrandel-gen: cannot encode %s\n", songs[i].file.c_str());
            return false;
        }
        if (!WriteOutputFile(ctx, songs[i].file, encoded[i])) return false;
    }
    return true;
}

bool DescribeMusic() {
    const std::vector<Song> songs = ComposeSongs();
    for (const Song& song : songs) std::fputs(DescribeSong(song).c_str(), stdout);
    for (const std::string& e : CompositionErrors()) std::fprintf(stderr, "orrandel-gen: music: %s\n", e.c_str());
    return CompositionErrors().empty();
}
