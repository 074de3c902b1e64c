/*
 * Builds pack files in memory, writes them into the fixture's working directory and checks what
 * the pack loader makes of them. The bytes go from an Entry list through MakePack and
 * WriteGameFile to disk, and come back through LoadPack into a DataPack that EntryData and
 * EntryBytes read. Most tests share one DataPack member per test, so a second load in the same
 * test also shows what happens to earlier contents. The last test works on the global Packs array
 * instead and frees it itself.
 */
#include <cstring>
#include <string>
#include <vector>

#include "app/data/data_pack.h"
#include "app/data/pack_keys.h"
#include "app/assets/assets_test_support.h"

namespace {

struct Entry {
    std::string name;
    std::string data;
};

// Writes the lowest byte first whatever the host's byte order, so 4096 (0x1000) becomes 00 10 00
// 00.
void AppendU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A pack file; `count` defaults to the number of entries, `sizes` overrides
// the sizes written in the directory.
std::string MakePack(const std::vector<Entry>& entries, int count = -1, std::vector<uint32_t> sizes = {}) {
    // A negative count means "use the real number"; zero is a real value, so an empty entry list
    // writes a count of 0.
    if (count < 0) count = static_cast<int>(entries.size());
    std::string out;
    // The count takes two bytes, low byte first: 33 is written as 21 00.
    out += static_cast<char>(count & 0xFF);
    out += static_cast<char>(count >> 8);
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string name = entries[i].name;
        // Pads a short name with zeros to the fixed 64 bytes. A name of 64 characters fills the
        // field and leaves no terminator. With the size behind it, each directory record is 68
        // bytes.
        name.resize(64, '\0');
        out += name;
        // Overrides apply by position, and entries past the end of `sizes` keep their true size.
        // Only the written number changes, not the data.
        AppendU32(out, i < sizes.size() ? sizes[i] : static_cast<uint32_t>(entries[i].data.size()));
    }
    // Data blocks follow the directory in entry order with no offsets stored, so a block's place
    // depends on the sizes before it.
    for (const Entry& e : entries) out += e.data;
    return out;
}

std::vector<Entry> NumberedEntries(int n) {
    std::vector<Entry> entries;
    // Length and letter both vary with the index, so swapped or shifted entries show up: entry 0
    // is five 'a', entry 31 is 36 'f'.
    for (int i = 0; i < n; ++i) entries.push_back({"entry" + std::to_string(i), std::string(5 + i, char('a' + i % 26))});
    return entries;
}

// Absent entries and entries of size 0 both give an empty string, so tests that must tell them
// apart compare EntryData with nullptr.
std::string EntryBytes(DataPack& pack, int index) {
    const uint8_t* data = EntryData(pack, index);
    return data ? std::string(reinterpret_cast<const char*>(data), pack.entries[index].size) : std::string();
}

class PackTest : public TempWorkDirTest {
protected:
    // Frees the pack for every test in this fixture, including those that stop early at a failed
    // ASSERT.
    void TearDown() override {
        FreePack(pack_, false);
        TempWorkDirTest::TearDown();
    }
    DataPack pack_;
};

TEST_F(PackTest, EntryCountMustBeOneToThirtyTwo) {
    struct Case {
        int entries;
        bool accepted;
    } cases[] = {{0, false}, {1, true}, {32, true}, {33, false}};
    for (const Case& c : cases) {
        WriteGameFile("dat\\test.dat", MakePack(NumberedEntries(c.entries)));
        EXPECT_EQ(LoadPack(pack_, "dat\\test.dat"), c.accepted) << c.entries << " entries";
        // The same pack is reused for each case, so the refused 33 must also clear the 32 entries
        // loaded just before.
        EXPECT_EQ(pack_.count, c.accepted ? c.entries : 0);
        for (int i = 0; i < kPackSlots; ++i) {
            bool loaded = c.accepted && i < c.entries;
            EXPECT_EQ(EntryData(pack_, i) != nullptr, loaded) << c.entries << " entries, slot " << i;
            if (loaded) {
                EXPECT_STREQ(pack_.entries[i].name, ("entry" + std::to_string(i)).c_str());
                EXPECT_EQ(EntryBytes(pack_, i), std::string(5 + i, char('a' + i % 26)));
            }
        }
    }
}

TEST_F(PackTest, MissingOrEmptyFileFailsAndLeavesThePackEmpty) {
    WriteGameFile("dat\\good.dat", MakePack(NumberedEntries(3)));
    // Loads three entries first, so the failed load below has something to clear.
    ASSERT_TRUE(LoadPack(pack_, "dat\\good.dat"));
    EXPECT_FALSE(LoadPack(pack_, "dat\\missing.dat"));
    EXPECT_EQ(pack_.count, 0);
    EXPECT_EQ(EntryData(pack_, 0), nullptr);

    // One byte is only half of the two-byte count.
    WriteGameFile("dat\\one_byte.dat", std::string(1, '\x02'));
    EXPECT_FALSE(LoadPack(pack_, "dat\\one_byte.dat"));
}

TEST_F(PackTest, ReloadingReplacesTheEntries) {
    WriteGameFile("dat\\a.dat", MakePack(NumberedEntries(5)));
    WriteGameFile("dat\\b.dat", MakePack({{"only", "xyz"}}));
    ASSERT_TRUE(LoadPack(pack_, "dat\\a.dat"));
    ASSERT_TRUE(LoadPack(pack_, "dat\\b.dat"));
    EXPECT_EQ(pack_.count, 1);
    EXPECT_EQ(EntryBytes(pack_, 0), "xyz");
    EXPECT_EQ(EntryData(pack_, 1), nullptr);
}

// A file cut short is still loaded: what is missing reads as zeros.
TEST_F(PackTest, TruncatedFileLoadsWithZerosForMissingBytes) {
    std::string full = MakePack({{"first", "ABCDEFGH"}, {"second", "abcdefgh"}});
    // The full file is 2 + 2 * 68 + 16 = 154 bytes. Dropping 5 leaves the second block with just
    // "abc".
    WriteGameFile("dat\\short_data.dat", full.substr(0, full.size() - 5));
    ASSERT_TRUE(LoadPack(pack_, "dat\\short_data.dat"));
    EXPECT_EQ(EntryBytes(pack_, 0), "ABCDEFGH");
    EXPECT_EQ(EntryBytes(pack_, 1), std::string("abc") + std::string(5, '\0'));

    // Directory cut in the second record's name: its size reads as 0.
    WriteGameFile("dat\\short_dir.dat", full.substr(0, 2 + 68 + 10));
    ASSERT_TRUE(LoadPack(pack_, "dat\\short_dir.dat"));
    EXPECT_EQ(pack_.count, 2);
    EXPECT_STREQ(pack_.entries[0].name, "first");
    // The first record survives whole and still says 8 bytes, but no data follows it in the file,
    // so all eight read as zero.
    EXPECT_EQ(EntryBytes(pack_, 0), std::string(8, '\0'));
    EXPECT_EQ(pack_.entries[1].size, 0u);
    // An entry of size 0 inside the count is present: its pointer is not null.
    EXPECT_NE(EntryData(pack_, 1), nullptr);
}

// A damaged size must not allocate gigabytes: an entry larger than its file is refused.
TEST_F(PackTest, SizeLargerThanTheFileIsRefused) {
    // The first two values are negative when taken as signed; 4096 looks harmless but still
    // exceeds the 146-byte file.
    for (uint32_t size : {0xFFFFFFFFu, 0x80000000u, 4096u}) {
        WriteGameFile("dat\\huge.dat", MakePack({{"ok", "1234"}, {"bad", "5678"}}, -1, {4, size}));
        EXPECT_FALSE(LoadPack(pack_, "dat\\huge.dat")) << size;
        // One bad size rejects the whole pack, including the good entry before it.
        EXPECT_EQ(pack_.count, 0);
        EXPECT_EQ(EntryData(pack_, 0), nullptr);
    }
}

TEST_F(PackTest, NameWithoutTerminatorIsCutToStayAString) {
    WriteGameFile("dat\\name.dat", MakePack({{std::string(64, 'n'), "data"}}));
    ASSERT_TRUE(LoadPack(pack_, "dat\\name.dat"));
    // The field has 64 bytes, so the last 'n' gives way to the terminator.
    EXPECT_EQ(std::strlen(pack_.entries[0].name), 63u);
}

TEST_F(PackTest, ScramblingTwiceRestoresTheData) {
    std::string plain = "The stage script, byte for byte \x01\x02\xff";
    WriteGameFile("dat\\s.dat", MakePack({{"stage", plain}}));
    ASSERT_TRUE(LoadPack(pack_, "dat\\s.dat"));

    ASSERT_TRUE(ScrambleEntry(0, pack_, 6, kStagePackKey));
    std::string scrambled = EntryBytes(pack_, 0);
    // The key repeats every 6 bytes and starts at kPackKeyOffset, not at its first byte. The casts
    // to uint8_t keep bytes such as 0xff from being compared as negative numbers.
    for (size_t i = 0; i < plain.size(); ++i)
        ASSERT_EQ(uint8_t(scrambled[i]), uint8_t(plain[i]) ^ uint8_t(kStagePackKey[(i + kPackKeyOffset) % 6])) << i;
    // The operation is an XOR, so the same key from the same offset undoes it.
    ASSERT_TRUE(ScrambleEntry(0, pack_, 6, kStagePackKey));
    EXPECT_EQ(EntryBytes(pack_, 0), plain);
}

TEST_F(PackTest, ScramblingOrReadingAnAbsentEntryReportsFailure) {
    WriteGameFile("dat\\s.dat", MakePack({{"stage", "abc"}}));
    ASSERT_TRUE(LoadPack(pack_, "dat\\s.dat"));
    // One entry is loaded, so 1 is the first slot past the count; the others try both ends of the
    // slot range and far beyond.
    for (int index : {-1, 1, 31, 32, 1000}) {
        EXPECT_FALSE(ScrambleEntry(index, pack_, 6, kStagePackKey)) << index;
        EXPECT_EQ(EntryData(pack_, index), nullptr) << index;
    }
    // A key length of 0 is refused, and the data must stay untouched.
    EXPECT_FALSE(ScrambleEntry(0, pack_, 0, kStagePackKey));
    EXPECT_EQ(EntryBytes(pack_, 0), "abc");
}

TEST_F(PackTest, FreeKeepsKeptEntriesAndOnlyLoadedOnesWhenAsked) {
    WriteGameFile("dat\\s.dat", MakePack(NumberedEntries(3)));
    ASSERT_TRUE(LoadPack(pack_, "dat\\s.dat"));
    pack_.entries[1].flags |= kPackKept;
    FreePack(pack_, true);
    // The count drops to 0 although entry 1 still holds data, so it says nothing about kept
    // entries.
    EXPECT_EQ(pack_.count, 0);
    EXPECT_EQ(EntryData(pack_, 0), nullptr);
    EXPECT_EQ(pack_.entries[0].name[0], '\0');
    EXPECT_NE(EntryData(pack_, 1), nullptr);
    // Takes the mark off again so that TearDown meets an ordinary entry.
    pack_.entries[1].flags &= ~kPackKept;
}

TEST_F(PackTest, AllFourPacksLoadInOrderAndUnscrambleWithTheirKeys) {
    const PackId ids[] = {kPackStage, kPackStory, kPackCamera, kPackObjMap};
    const char* paths[] = {"dat\\stage.dat", "dat\\story.dat", "dat\\camera.dat", "dat\\objmap.dat"};
    for (int i = 0; i < 4; ++i) {
        std::string data = "pack " + std::to_string(i);
        // The text is scrambled in place before it is written, so the file holds the form that the
        // pack's own key turns back.
        ScrambleBytes(reinterpret_cast<uint8_t*>(data.data()), uint32_t(data.size()), PackKeyLength(ids[i]),
                      PackKey(ids[i]));
        WriteGameFile(paths[i], MakePack({{"e", data}}));
        EXPECT_STREQ(PackPath(ids[i]), paths[i]);
    }
    ASSERT_TRUE(LoadAllPacks());
    for (int i = 0; i < 4; ++i) {
        // Loading leaves the data scrambled; this call makes it readable and the one after the
        // check puts the scrambled form back.
        ASSERT_TRUE(ScramblePackEntry(ids[i], 0));
        EXPECT_EQ(EntryBytes(Packs[ids[i]], 0), "pack " + std::to_string(i));
        ASSERT_TRUE(ScramblePackEntry(ids[i], 0));
    }
    FreeAllPacks();
    EXPECT_EQ(Packs[kPackStage].count, 0);
    EXPECT_EQ(EntryData(Packs[kPackObjMap], 0), nullptr);

    // A single missing file is enough to make the whole load fail.
    std::filesystem::remove(NativePath("dat\\camera.dat"));
    EXPECT_FALSE(LoadAllPacks());
    FreeAllPacks();
}

}  // namespace
