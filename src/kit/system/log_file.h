// The kit's log: a text file that starts empty at the first line of each run
// and keeps every line even if the program dies right after writing it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class LogFile {
public:
    explicit LogFile(std::string path) : path_(std::move(path)) {}
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Writes the bytes as they stand and flushes them; false when the file
    // cannot be written (a later call tries again).
    bool Append(std::string_view text);

private:
    std::string path_;
    std::FILE* file_ = nullptr;
    bool started_ = false;  // the file has been emptied in this run
};
