// The sound, music and model steps write the same bytes on every run
// (fixed Ogg serial, own noise, no dependence on thread timing).
#include <gtest/gtest.h>

#include <map>

#include "content_test_support.h"

namespace {

namespace fs = std::filesystem;

// Keys are paths relative to the root, so trees written to two different directories can be
// compared by name. Only regular files are kept; an empty directory leaves no trace.
std::map<std::string, std::string> ReadTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = content_test::ReadFile(entry.path());
    return files;
}

}  // namespace

TEST(AudioDeterminism, SoundsMusicAndModelsRepeatByteForByte) {
    const fs::path content = content_test::EnvPath("ORRANDEL_SOURCE_DIR") / "content";
    for (const char* step : {"sounds", "music", "models"}) {
        SCOPED_TRACE(step);
        // Fresh directories for each step, so files from an earlier step cannot enter the
        // comparison.
        content_test::TempDir first, second;
        const auto a = content_test::RunGenerator(content, first.Path(), step);
        const auto b = content_test::RunGenerator(content, second.Path(), step);
        ASSERT_EQ(a.exitCode, 0) << a.output;
        ASSERT_EQ(b.exitCode, 0) << b.output;
        const auto filesA = ReadTree(first.Path()), filesB = ReadTree(second.Path());
        // Two empty trees would match without proving anything.
        ASSERT_FALSE(filesA.empty());
        // With equal counts, finding each name of the first run in the second proves that both
        // hold the same files.
        ASSERT_EQ(filesA.size(), filesB.size());
        for (const auto& [name, bytes] : filesA) {
            const auto other = filesB.find(name);
            ASSERT_NE(other, filesB.end()) << name;
            // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
            EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
        }
    }
}
