// The save log "dat\saveReplayLog.txt": one Shift-JIS line per step of a
// replay save, replaced by every save.
#pragma once

#include <string>
#include <string_view>

class ReplaySaveLog {
public:
    // Adds a line (UTF-8 text; the line feed is added here).
    void Line(std::string_view utf8);
    // Writes the lines so far as the whole log file; false when it cannot be written.
    bool Write() const;
    const std::string& Text() const { return sjis_; }

private:
    std::string sjis_;
};
