// Shared by the replay tests: a scratch working directory, a fresh play state
// and input record, and reading fields of the files at their byte offsets.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/input.h"
#include "app/play_state.h"
#include "app/startup_test_support.h"
#include "records/replay_stage_files.h"

namespace replaytest {

// The little-endian value at a byte offset of a file's bytes.
template <typename T>
T At(const std::string& bytes, size_t offset) {
    T value{};
    EXPECT_LE(offset + sizeof value, bytes.size()) << "field at " << offset << " is past the end";
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

inline std::string ReadFile(const std::string& path) { return apptest::ReadFile(path); }

inline void WriteFile(const std::string& path, const std::string& bytes) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    std::ofstream(path, std::ios::binary) << bytes;
}

inline FrameInput Frame(uint8_t buttons, uint8_t x = 127, uint8_t y = 127) {
    FrameInput f;
    f.buttons = buttons;
    f.stickX = x;
    f.stickY = y;
    return f;
}

// Frames of varied input: long holds (split at 255), single-frame changes and stick moves.
inline std::vector<FrameInput> VariedFrames(int count) {
    std::vector<FrameInput> frames;
    uint32_t state = 12345;
    while (static_cast<int>(frames.size()) < count) {
        state = state * 1103515245u + 12345u;
        const int length = (state >> 8) % 7 == 0 ? 300 : 1 + (state >> 12) % 20;
        const FrameInput f = Frame(static_cast<uint8_t>(state >> 16), static_cast<uint8_t>(state >> 20),
                                   static_cast<uint8_t>(127 + (state >> 28)));
        for (int i = 0; i < length && static_cast<int>(frames.size()) < count; ++i) frames.push_back(f);
    }
    return frames;
}

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::UseHeadlessKit();
        PlayState = PlayStateRecord{};
        record = std::make_unique<InputRecord>();
        ClearInputRecord(*record);
    }
    void TearDown() override { PlayState = PlayStateRecord{}; }

    // One stage played: its snapshot at the start, its frames, its input file at the end.
    void PlayStage(int stage, const std::vector<FrameInput>& frames, int32_t stageScoreLow = 0) {
        PlayState.stage = static_cast<uint16_t>(stage);
        ClearInputRecord(*record);
        WaitMs(1000);  // every stage gets its own start time
        WriteStageSnapshot();
        for (const FrameInput& f : frames) RecordInput(*record, f);
        PlayState.stageScoreLow = stageScoreLow;
        ASSERT_TRUE(WriteStageInput(*record, stage));
    }

    apptest::ScratchDir dir_;
    std::unique_ptr<InputRecord> record;
};

}  // namespace replaytest
