#include <mutex>

#include "kit/kit.h"
#include "kit/system/log_file.h"
#include "kit/text/text_encoding.h"

LogFile::~LogFile() {
    if (file_) std::fclose(file_);
}

bool LogFile::Append(std::string_view text) {
    if (!file_) {
        file_ = std::fopen(path_.c_str(), started_ ? "ab" : "wb");
        if (!file_) return false;
        started_ = true;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file_) == text.size();
    const bool flushed = std::fflush(file_) == 0;
    if (written && flushed) return true;
    // Reopen for appending next time, in case the failure was passing.
    std::fclose(file_);
    file_ = nullptr;
    return false;
}

void LogLine(std::string_view sjisText) {
    // Never destroyed, so that lines logged while the program exits still land.
    static std::mutex& mutex = *new std::mutex;
    static LogFile& log = *new LogFile("log.txt");
    const std::string utf8 = SjisToUtf8(sjisText);
    std::lock_guard<std::mutex> lock(mutex);
    log.Append(utf8);
}
