// Shared pieces of the content generator tests: running orrandel-gen on a
// content tree in a scratch folder and reading back what it wrote.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace content_test {

namespace fs = std::filesystem;

// Where the sources and the built generator are. ctest should set these
// variables; without them (a run by hand, or a test property that lost them)
// the source tree is found from this file and the build from the test binary.
inline fs::path SourceDir() {
    if (const char* dir = std::getenv("ORRANDEL_SOURCE_DIR")) return dir;
    return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

inline fs::path BuildDir() {
    if (const char* dir = std::getenv("ORRANDEL_BUILD_DIR")) return dir;
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

// ORRANDEL_SOURCE_DIR, ORRANDEL_BUILD_DIR or ORRANDEL_RUN_DIR, with the same
// fallbacks (the run directory is BUILD/run).
inline fs::path EnvPath(const char* name) {
    if (const char* value = std::getenv(name)) return value;
    const std::string n = name;
    if (n == "ORRANDEL_SOURCE_DIR") return SourceDir();
    if (n == "ORRANDEL_BUILD_DIR") return BuildDir();
    if (n == "ORRANDEL_RUN_DIR") return BuildDir() / "run";
    ADD_FAILURE() << name << " is not set";
    return {};
}

// A scratch folder removed again when the test ends.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "orrandel-content-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

inline void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The project's own content/ tree, copied so a test can spoil one file.
inline void CopyRealContent(const fs::path& to) {
    fs::copy(SourceDir() / "content", to, fs::copy_options::recursive);
}

struct GenResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built generator for one step ("text" or "packs").
// The generator with these arguments (already quoted where needed).
inline GenResult RunGeneratorWith(const std::string& arguments) {
    fs::path gen = BuildDir() / "orrandel-gen";
    std::string command = "'" + gen.string() + "' " + arguments + " 2>&1";
    GenResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline GenResult RunGenerator(const fs::path& content, const fs::path& out, const std::string& step) {
    return RunGeneratorWith("--content '" + content.string() + "' --out '" + out.string() + "' --only " + step);
}

}  // namespace content_test
