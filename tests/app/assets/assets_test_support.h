// Shared by the pack, text-table and asset tests: a fresh temporary working
// directory per test, and writing files there by their game path.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/system/paths.h"

class TempWorkDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        char pattern[] = "/tmp/orrandel_assets_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Writes bytes at a game path ("dat\stage.dat"), creating its folder.
    static void WriteGameFile(const std::string& gamePath, const std::string& bytes) {
        std::filesystem::path path = NativePath(gamePath);
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << gamePath;
    }

    std::filesystem::path dir_, previous_;
};
