// A sound the mixer decodes while it plays instead of holding its samples:
// the source keeps the encoded data, each play reads through its own cursor.
#pragma once

#include <cstdint>
#include <memory>

class StreamCursor {
public:
    virtual ~StreamCursor() = default;
    // Writes `frames` interleaved stereo frames of the mixer's format, from
    // frame `position` on, into out. Reading on from where the last read
    // ended is the cheap case; any other position seeks. Frames it cannot
    // decode come out silent.
    virtual void Read(int64_t position, int16_t* out, int frames) = 0;
};

class StreamSource {
public:
    virtual ~StreamSource() = default;
    // Length in frames of the mixer's rate.
    virtual int64_t Frames() const = 0;
    // A new cursor at the start, or null when the data cannot be read.
    virtual std::unique_ptr<StreamCursor> OpenCursor() const = 0;
};
