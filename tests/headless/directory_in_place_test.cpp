// A directory where a file should be opens on this platform and fails its
// first read. Every reader of a whole file must take its own failure path
// (the one a missing or unreadable file takes), never let an exception out.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/data/data_pack.h"
#include "headless/input_script.h"
#include "app/ini_file.h"
#include "app/data/text_table.h"
#include "bosses/spell_cards/spell_records.h"
#include "kit/system/file_read.h"
#include "kit/kit.h"
#include "records/replay_format.h"
#include "records/replay_stage_files.h"
#include "records/score_file.h"
#include "app/startup_test_support.h"

namespace {

struct Case {
    const char* path;  // made a directory
    std::function<bool()> failedAsMissing;
};

TEST(DirectoryInPlace, EveryWholeFileReaderTakesItsFailurePath) {
    apptest::UseHeadlessKit();
    apptest::ScratchDir dir;
    const Case cases[] = {
        {"config.ini", [] { return !ProfileFile().Load("config.ini"); }},
        {"dat/string.dat", [] { return !LoadTextTable(); }},
        {"dat/score.dat", [] { return !LoadScore(); }},
        {"dat/spellname.txt",
         [] {
             std::strcpy(SpellNames[0], "kept");
             LoadSpellNames();  // a names file that cannot be read changes nothing
             return std::strcmp(SpellNames[0], "kept") == 0;
         }},
        {"dat/stage1_pry",
         [] {
             std::string bytes;
             return !ReadGameFile("dat\\stage1_pry", bytes) && StageInputCount(1) == 0;
         }},
        {"dat/stage.dat",
         [] {
             DataPack pack;
             return !LoadPack(pack, "dat\\stage.dat");
         }},
        {"model_base/field_main.mqo", [] { return LoadModel("model_base\\field_main.mqo") == -1; }},
        {"model_object/field_rice.x", [] { return LoadModel("model_object\\field_rice.x") == -1; }},
        {"audio/Graze.ogg", [] { return LoadSoundFile("audio\\Graze.ogg") == -1; }},
        {"input.txt",
         [] {
             InputScript script;
             std::string error;
             return !script.Load("input.txt", &error) && error == "input.txt: cannot be read";
         }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(std::filesystem::create_directories(c.path)) << c.path;
        bool failed = false;
        EXPECT_NO_THROW(failed = c.failedAsMissing()) << c.path;
        EXPECT_TRUE(failed) << c.path;
    }
}

TEST(DirectoryInPlace, ReadWholeFileReadsFilesAndRefusesTheRest) {
    apptest::ScratchDir dir;
    std::string bytes = "stale";
    EXPECT_FALSE(ReadWholeFile("missing", &bytes));
    EXPECT_TRUE(bytes.empty());

    std::filesystem::create_directory("folder");
    EXPECT_FALSE(ReadWholeFile("folder", &bytes));

    // Larger than one read block, with zero bytes inside.
    std::string content(200000, 'x');
    content[7] = '\0';
    std::ofstream("file", std::ios::binary) << content;
    ASSERT_TRUE(ReadWholeFile("file", &bytes));
    EXPECT_EQ(bytes, content);

    std::ofstream("empty", std::ios::binary).flush();
    ASSERT_TRUE(ReadWholeFile("empty", &bytes));
    EXPECT_TRUE(bytes.empty());
}

}  // namespace
