/*
 * Loads stage scripts and dialogues out of the packs and checks their order, their endings, their
 * entry numbers and the ways they fail. The packs are global and shared by the whole suite, so
 * each test also compares an entry's stored bytes before and after parsing. ParsePackEntry hands
 * plain bytes to a callback, whose false result becomes its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "app/data/data_pack.h"
#include "objects/spawner/spawner.h"
#include "stage/dialogue.h"
#include "stage/stage_data.h"

namespace {

// The generated packs: those the binary's stage environment loaded, or
// loaded here from the run directory when it did not.
class StageDataTest : public ::testing::Test {
protected:
    // A filled stage pack means someone else loaded the packs; returning early leaves ownPacks_
    // false, so the teardown does not free them.
    static void SetUpTestSuite() {
        if (Packs[kPackStage].count != 0) return;
        const char* run = std::getenv("ORRANDEL_RUN_DIR");
        ASSERT_NE(run, nullptr) << "ORRANDEL_RUN_DIR names the generated run directory";
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(run);
        ownPacks_ = LoadAllPacks();
        // Restored before the assertion, because a failed ASSERT returns at once and would leave
        // later tests in the run directory.
        std::filesystem::current_path(previous);
        ASSERT_TRUE(ownPacks_);
    }
    static void TearDownTestSuite() {
        if (ownPacks_) FreeAllPacks();
        ownPacks_ = false;
    }

    // Returns a copy, so a later change to the entry shows up in a comparison. An entry without
    // data gives an empty string; the index itself is not checked here.
    static std::string EntryBytes(PackId pack, int index) {
        const PackEntry& e = Packs[pack].entries[index];
        return e.data ? std::string(reinterpret_cast<const char*>(e.data), e.size) : std::string();
    }

    static inline bool ownPacks_ = false;
};

TEST_F(StageDataTest, BothStageScriptsLoadInFrameOrderAndStayScrambled) {
    for (int stage = 1; stage <= 2; ++stage) {
        SCOPED_TRACE(stage);
        const std::string before = EntryBytes(kPackStage, StageScriptEntry(stage));
        SpawnTable table;
        ASSERT_TRUE(LoadStageScript(table, stage));
        EXPECT_EQ(EntryBytes(kPackStage, StageScriptEntry(stage)), before);
        ASSERT_FALSE(table.records.empty());
        EXPECT_EQ(table.cursor, 0);
        bool fades = false;
        for (size_t i = 0; i < table.records.size(); ++i) {
            // Records may share a frame, so only a step backwards fails.
            if (i > 0) {
                EXPECT_LE(table.records[i - 1].frame, table.records[i].frame) << "record " << i;
            }
            fades |= table.records[i].kind == kSpawnStageEnd && table.records[i].id == 1;
        }
        EXPECT_TRUE(fades) << "a stage must end with a fade";
    }
}

TEST_F(StageDataTest, EveryCharactersDialogueLoadsAndEndsWithEnd) {
    for (int stage = 1; stage <= 2; ++stage) {
        for (int character = 0; character < 3; ++character) {
            SCOPED_TRACE(testing::Message() << "character " << character << ", stage " << stage);
            const int entry = StageDialogueEntry(character, stage);
            const std::string before = EntryBytes(kPackStory, entry);
            DialoguePlayer player;
            ASSERT_TRUE(LoadStageDialogue(player, character, stage));
            EXPECT_EQ(EntryBytes(kPackStory, entry), before);
            ASSERT_FALSE(player.records.empty());
            EXPECT_EQ(player.records.back().command, kDialogueEnd);
        }
    }
    // Every run reads an entry of its own: Morrit's come after the others'.
    std::set<int> entries;
    // The set drops duplicates, so two runs sharing an entry would leave fewer than six numbers
    // and fail the comparison.
    for (int stage = 1; stage <= 2; ++stage)
        for (int character = 0; character < 3; ++character) entries.insert(StageDialogueEntry(character, stage));
    EXPECT_EQ(entries, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(StageDialogueEntry(0, 2), 2);
    EXPECT_EQ(StageDialogueEntry(2, 1), 4);
}

TEST_F(StageDataTest, MissingOrWrongEntriesFail) {
    SpawnTable table;
    DialoguePlayer player;
    // Stage 0 maps to a negative entry, which must be refused and not used as an index.
    EXPECT_FALSE(LoadStageScript(table, 0));          // entry -1
    EXPECT_FALSE(LoadStageScript(table, 20));         // an empty slot
    EXPECT_FALSE(LoadStageScript(table, 40));         // beyond the 32 slots
    EXPECT_FALSE(LoadStageDialogue(player, 0, 17));   // entry 32
    EXPECT_FALSE(LoadStageDialogue(player, 2, 9));    // entry 12, an empty slot
    // A dialogue entry read as a script has the wrong record size.
    const std::string story = EntryBytes(kPackStory, 0);
    EXPECT_FALSE(ParsePackEntry(kPackStory, 0, [&](const uint8_t* bytes, uint32_t size) {
        return LoadSpawnTable(table, bytes, size);
    }));
    // A rejected parse must restore the entry too, or later dialogue loads from the shared pack
    // would read altered bytes.
    EXPECT_EQ(EntryBytes(kPackStory, 0), story);
}

TEST_F(StageDataTest, FailedParseSeesPlainBytesAndLeavesTheEntryScrambled) {
    const std::string before = EntryBytes(kPackStage, 0);
    // Starts at 0, so a callback that never runs or gets fewer than four bytes fails the size
    // check below. The copy by memcpy avoids assuming that the bytes are aligned.
    uint32_t sizeField = 0;
    EXPECT_FALSE(ParsePackEntry(kPackStage, 0, [&](const uint8_t* bytes, uint32_t size) {
        if (size >= 4) std::memcpy(&sizeField, bytes, 4);
        return false;
    }));
    EXPECT_EQ(sizeField, kSpawnRecordSize);
    EXPECT_EQ(EntryBytes(kPackStage, 0), before);
}

}  // namespace
