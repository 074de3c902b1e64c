// The kit's log: a text file that starts empty at the first line of each run
// and keeps every line even if the program dies right after writing it. A
// line that would take the file past its cap starts it over, after a line
// saying so, so a program left running for days cannot fill the disk.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class LogFile {
public:
    static constexpr size_t kDefaultMaxBytes = size_t{4} << 20;

    explicit LogFile(std::string path, size_t maxBytes = kDefaultMaxBytes)
        : path_(std::move(path)), maxBytes_(maxBytes) {}
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Writes the bytes as they stand and flushes them; false when the file
    // cannot be written (a later call tries again).
    bool Append(std::string_view text);
    // Appends from the first line on instead of emptying the file first.
    void KeepExisting() { started_ = true; }

private:
    bool Open(const char* mode);
    bool Write(std::string_view text);

    std::string path_;
    size_t maxBytes_;
    size_t size_ = 0;  // bytes in the file
    std::FILE* file_ = nullptr;
    bool started_ = false;  // the file has been emptied in this run
};

// The game's log keeps what is in it: for a copy that must not empty the
// log of the copy that runs (before its first line).
void KeepExistingLog();
