// Running programs for the frame report: each figure that depends on how
// the GL driver was started (its thread count, its display) comes from a
// process of its own.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

// The folder of this program (the build folder).
inline std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

inline std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct ProcessResult {
    int exitCode = -1;
    std::string output;  // standard output (standard error goes to /dev/null)
    double seconds = 0;  // wall time from start to exit
    double cpuSeconds = 0;  // processor time (user + system) of the command and its children
};

// Processor time of the children waited for so far.
inline double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs a shell command line in a folder and collects what it prints.
inline ProcessResult RunCommand(const std::string& commandLine, const std::filesystem::path& folder) {
    ProcessResult r;
    const std::string line = "cd " + Quoted(folder.string()) + " && " + commandLine + " 2>/dev/null";
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ChildrenCpuSeconds();
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) return r;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.cpuSeconds = ChildrenCpuSeconds() - cpuStart;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A fresh copy of the generated run folder, so the game's own files (log,
// scores, replays) are written there rather than into the build.
inline bool CopyRunFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::remove_all(to, error);
    std::filesystem::create_directories(to, error);
    if (error) return false;
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, error);
    return !error;
}
