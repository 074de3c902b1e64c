/*
 * LogLine hands its text, turned into UTF-8, to one shared LogFile, which opens its file at the
 * first append. Append chooses between emptying and continuing the file and starts it over at the
 * cap; Write flushes each text and drops the stream on failure, so that the next Append reopens
 * it.
 */
#include <mutex>
#include <string>

#include "kit/kit.h"
#include "kit/system/log_file.h"
#include "kit/system/paths.h"
#include "kit/text/text_encoding.h"

LogFile::~LogFile() {
    if (file_) std::fclose(file_);
}

bool LogFile::Open(const char* mode) {
    file_ = std::fopen(path_.c_str(), mode);
    if (!file_) return false;
    started_ = true;
    const long end = std::fseek(file_, 0, SEEK_END) == 0 ? std::ftell(file_) : -1;
    size_ = end > 0 ? static_cast<size_t>(end) : 0;
    return true;
}

bool LogFile::Write(std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), file_) == text.size();
    const bool flushed = std::fflush(file_) == 0;
    size_ += text.size();
    if (written && flushed) return true;
    // Reopen for appending next time, in case the failure was passing.
    std::fclose(file_);
    file_ = nullptr;
    return false;
}

bool LogFile::Append(std::string_view text) {
    // started_ is set by the first successful open, so reopening after a failed write keeps the
    // run's earlier lines.
    if (!file_ && !Open(started_ ? "ab" : "wb")) return false;
    // With a cap of 100 and 90 bytes in the file, 10 more still fit and 11 start it over. An empty
    // file takes a text of any length.
    if (size_ > 0 && size_ + text.size() > maxBytes_) {
        std::fclose(file_);
        file_ = nullptr;
        if (!Open("wb")) return false;
        const std::string notice =
            "ログが " + std::to_string(maxBytes_) + " バイトに達したため、ここから書き直しました。\n";
        if (!Write(notice)) return false;
    }
    return Write(text);
}

namespace {

// Never destroyed, so that lines logged while the program exits still land.
std::mutex& LogMutex() {
    static std::mutex& mutex = *new std::mutex;
    return mutex;
}

LogFile& TheLog() {
    static LogFile& log = *new LogFile(NativePath("log.txt"));
    return log;
}

}  // namespace

void KeepExistingLog() {
    std::lock_guard<std::mutex> lock(LogMutex());
    TheLog().KeepExisting();
}

void LogLine(std::string_view sjisText) {
    // Converted before locking, so other threads wait only for the file work.
    const std::string utf8 = SjisToUtf8(sjisText);
    std::lock_guard<std::mutex> lock(LogMutex());
    TheLog().Append(utf8);
}
