// Decodes a whole Ogg Vorbis file held in memory into the mixer's format:
// interleaved 16-bit stereo at 44100 Hz. Mono is doubled, more channels keep
// their front left and right, other rates are resampled linearly.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// False (and out left empty) for a stream that is not Ogg Vorbis, is damaged
// before any sound, or holds no samples.
bool DecodeOggVorbis(std::string_view bytes, std::vector<int16_t>* out);

// The stream's length in seconds from its headers, without decoding; -1 when
// it is not Ogg Vorbis.
double OggVorbisSeconds(std::string_view bytes);
