// Ogg Vorbis encoding of synthesized audio, byte-for-byte repeatable.
#pragma once

#include <string>
#include <vector>

constexpr int kSampleRate = 44100;

// Interleaved float samples (-1..1) at kSampleRate; quality is vorbisenc's
// VBR quality (-0.1..1). Returns the whole .ogg file, or "" on failure.
std::string EncodeOggVorbis(const std::vector<float>& interleaved, int channels, float quality);
