// Ogg Vorbis as a streamed sound: the file's bytes stay in memory and each
// play decodes them in small blocks, giving the same samples as a whole
// decode (DecodeOggVorbis) at every position, so loop points stay
// sample-exact.
#pragma once

#include <memory>
#include <string>

#include "kit/audio/sound_stream.h"

// Null when the bytes are not Ogg Vorbis, hold no samples, change their rate
// between chained links or play at a rate outside the sane range.
std::shared_ptr<const StreamSource> MakeOggStream(std::string bytes);
