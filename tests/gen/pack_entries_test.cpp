// The generated packs load with the game's own loader, and each entry
// unscrambles to exactly the records its source describes.
#include <cstring>
#include <string>
#include <vector>

#include "app/data/data_pack.h"
#include "app/data/pack_keys.h"
#include "content_test_support.h"
#include "stage/story_entries.h"

namespace {

using namespace content_test;

// Expected bytes, spelled out field by field (little-endian, no padding).
struct Bytes {
    // Holds raw bytes, zeros included. The methods below append to it and return *this, so a chain
    // of calls reads in the order of the record's fields.
    std::string b;
    Bytes& u8(uint32_t v) { b.push_back(char(v)); return *this; }
    // The low byte goes first, and bits above the sixteenth are dropped: u16(1003), which is
    // 0x03EB, appends EB 03.
    Bytes& u16(uint32_t v) { return u8(v & 0xFF).u8(v >> 8 & 0xFF); }
    Bytes& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    // Copies the float's bit pattern into an integer, so the value is not converted and the bytes
    // go out in the same order as for u32.
    Bytes& f32(float f) { uint32_t v; std::memcpy(&v, &f, 4); return u32(v); }
    Bytes& zeros(size_t n) { b.append(n, '\0'); return *this; }
    // Pads with zeros up to the field's width. The string must not be longer than the field, since
    // the subtraction is unsigned and would wrap; one that fills the field exactly gets no zero
    // after it.
    Bytes& text(const std::string& s, size_t field) { b += s; return zeros(field - s.size()); }
};

// Builds 32 bytes: kind at 0, frame at 4, id at 8, x at 12, y at 16, param at 20, rule at 24 and
// flag at 28. The zeros after id and flag bring the next field, or the next record, to a multiple
// of four.
Bytes SpawnRecord(int32_t kind, uint32_t frame, uint16_t id, int32_t x, int32_t y, int32_t param, int32_t rule,
                  uint8_t flag) {
    Bytes r;
    r.u32(uint32_t(kind)).u32(frame).u16(id).zeros(2).u32(uint32_t(x)).u32(uint32_t(y)).u32(uint32_t(param));
    r.u32(uint32_t(rule)).u8(flag).zeros(3);
    return r;
}

// Builds 132 bytes: command at 0, the two lines at 2 and 66, param at 130.
// EnglishDialoguesHaveTheJapaneseRecords cuts its records at these same offsets.
Bytes Dialogue(uint16_t command, const std::string& line1, const std::string& line2, uint16_t param) {
    Bytes r;
    r.u16(command).text(line1, 64).text(line2, 64).u16(param);
    return r;
}

Bytes Camera(int32_t code, float value, int32_t absolute, int32_t frames) {
    Bytes r;
    r.u32(uint32_t(code)).f32(value).u32(uint32_t(absolute)).u32(uint32_t(frames));
    return r;
}

// Builds 28 bytes; the two zeros after base put model at offset 4, and the five floats follow from
// offset 8.
Bytes ObjectRecord(uint16_t base, int32_t model, float x, float y, float z, float scale, float spread) {
    Bytes r;
    r.u16(base).zeros(2).u32(uint32_t(model)).f32(x).f32(y).f32(z).f32(scale).f32(spread);
    return r;
}

// Puts an eight-byte header, record size then record count, before the joined records. The size is
// taken as given, so it must match what the record's builder makes: nine spawn records of 32 bytes
// give 8 + 9 x 32 = 296 bytes.
std::string RecordArray(uint32_t size, const std::vector<Bytes>& records) {
    Bytes out;
    out.u32(size).u32(uint32_t(records.size()));
    for (const Bytes& r : records) out.b += r.b;
    return out.b;
}

// Loads a pack with the game's loader and returns each entry unscrambled.
std::vector<std::string> LoadEntries(const fs::path& file, const char* key, std::vector<std::string>* names = nullptr) {
    DataPack pack;
    std::vector<std::string> entries;
    // EXPECT, because gtest's ASSERT macros need a function returning void. A failure is recorded
    // and the function carries on.
    EXPECT_TRUE(LoadPack(pack, file.string().c_str())) << file;
    const int keyLength = int(std::strlen(key));
    for (int i = 0; i < pack.count; ++i) {
        // Works in place on the pack's own bytes, so the entry has to be copied out before the
        // second call below scrambles it again.
        EXPECT_TRUE(ScrambleEntry(i, pack, keyLength, key));
        const uint8_t* data = EntryData(pack, i);
        // The size is passed explicitly because records are full of zero bytes, at which a plain C
        // string would end.
        entries.emplace_back(reinterpret_cast<const char*>(data), pack.entries[i].size);
        // Names are appended without clearing, so the caller should hand in an empty vector if
        // indexes are to match the entries.
        if (names) names->push_back(pack.entries[i].name);
        // Scrambling again must restore what the file holds.
        EXPECT_TRUE(ScrambleEntry(i, pack, keyLength, key));
    }
    FreePack(pack, false);
    return entries;
}

// A one-stage content tree with one record of every kind the formats know.
class TinyContent : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test's body, so nothing is generated
        // without a folder.
        ASSERT_FALSE(dir.Path().empty());
        content = dir.Path() / "content";
        out = dir.Path() / "run";
        // Nine of these lines make a record, the whole-line comment none. The expected values show
        // the mapping: min=Hard becomes rule 3, below=Normal becomes rule -2, and lane=16 x=-5
        // becomes x -5, y 16.
        WriteFile(content / "stage/stage1.txt",
                  "# a comment line\n"
                  "100 enemy Kedama1 x=80 y=-20 param=1 flag=1 min=Hard   # trailing comment\n"
                  "100 enemy Elf1 lane=16 x=-5 below=Normal\n"
                  "120 event dialogue\n"
                  "130 info 110 value=3\n"
                  "140 boss Trebbit1\n"
                  "150 bomb enemies\n"
                  "155 event camera\n"
                  "160 background\n"
                  "170 end fade\n");
        WriteFile(content / "camera/stage1.txt",
                  "base 1\nspeed 6\nstop\npitch to -30 over 120\nyaw by 5\nhold\nbase 3\ncamy 300\nstop\nstop\n");
        WriteFile(content / "objmap/stage1.txt", "1 tree -420 0 100 1.25 3.5\n101 stall 260 0 900 1 0\n");
        // The number after a speaker's name is the tens digit of a box's param and the number in
        // the say line is the units: Tessaly 2 gives 1 x 10 + 2 = 12, Sollvane 7 gives 7.
        WriteFile(content / "story/speakers.txt", "Tessaly 1\nSollvane 0\n");
        // The en line makes no record of its own; it supplies the text of the preceding box for
        // the English pack. The other five lines after the heading give commands 20, 30, 21, 999
        // and 1.
        WriteFile(content / "story/a.txt", "for Tessaly stage 1\nsay Tessaly 2 | あい | う\nen | Hi | there\ncard 1\nclear\nwait\nend\n");
        WriteFile(content / "story/b.txt", "for Pelliwen stage 1\nsay Sollvane 7 | x\nen | X\nend\n");
        WriteFile(content / "story/c.txt", "for Morrit stage 1\nsay Tessaly 0 | m\nen | M\nend\n");
    }
    TempDir dir;
    fs::path content, out;
};

TEST_F(TinyContent, EveryEntryUnscramblesToItsSourceRecords) {
    GenResult result = RunGenerator(content, out, "packs");
    ASSERT_EQ(result.exitCode, 0) << result.output;

    std::vector<std::string> names;
    auto stage = LoadEntries(out / "dat/stage.dat", kStagePackKey, &names);
    // Must be fatal, as entry 0 is read next.
    ASSERT_EQ(stage.size(), 1u);
    EXPECT_EQ(names[0], "stage1");
    EXPECT_EQ(stage[0], RecordArray(32, {
                            SpawnRecord(0, 100, 1003, 80, -20, 1, 3, 1),
                            SpawnRecord(0, 100, 1001, -5, 16, 0, -2, 0),
                            SpawnRecord(2, 120, 0, 0, 0, 0, 0, 0),
                            SpawnRecord(5, 130, 110, 3, 0, 0, 0, 0),
                            SpawnRecord(1, 140, 1, 0, 0, 0, 0, 0),
                            SpawnRecord(3, 150, 2, 0, 0, 0, 0, 0),
                            SpawnRecord(2, 155, 1, 0, 0, 0, 0, 0),
                            SpawnRecord(8, 160, 0, 0, 0, 0, 0, 0),
                            SpawnRecord(4, 170, 1, 0, 0, 0, 0, 0),
                        }));

    auto story = LoadEntries(out / "dat/story.dat", kStoryPackKey);
    ASSERT_EQ(story.size(), 3u);  // entries 0..2: the three characters of stage 1
    // The box text is stored in Shift-JIS, two bytes to a kana here, although the source is
    // written in UTF-8.
    EXPECT_EQ(story[0], RecordArray(132, {
                            Dialogue(20, "\x82\xA0\x82\xA2", "\x82\xA4", 12),
                            Dialogue(30, "", "", 1),
                            Dialogue(21, "", "", 0),
                            Dialogue(999, "", "", 0),
                            Dialogue(1, "", "", 0),
                        }));
    // A box with one line of text keeps its second field, filled with zeros.
    EXPECT_EQ(story[1], RecordArray(132, {Dialogue(20, "x", "", 7), Dialogue(1, "", "", 0)}));
    EXPECT_EQ(story[2], RecordArray(132, {Dialogue(20, "m", "", 10), Dialogue(1, "", "", 0)}));
    // The English pack: the same records, the boxes in English.
    auto english = LoadEntries(out / "en/dat/story.dat", kStoryPackKey);
    ASSERT_EQ(english.size(), 3u);
    EXPECT_EQ(english[0], RecordArray(132, {
                              Dialogue(20, "Hi", "there", 12),
                              Dialogue(30, "", "", 1),
                              Dialogue(21, "", "", 0),
                              Dialogue(999, "", "", 0),
                              Dialogue(1, "", "", 0),
                          }));
    EXPECT_EQ(english[1], RecordArray(132, {Dialogue(20, "X", "", 7), Dialogue(1, "", "", 0)}));

    auto camera = LoadEntries(out / "dat/camera.dat", kCameraPackKey);
    ASSERT_EQ(camera.size(), 1u);
    // Ten script lines give ten records in order. "to" sets the absolute field and "by" leaves it
    // 0, while a base line carries its number in the last field, as in base 3.
    EXPECT_EQ(camera[0], RecordArray(16, {
                             Camera(50, 0, 0, 1),
                             Camera(10, 6, 1, 0),
                             Camera(61, 0, 0, 1),
                             Camera(21, -30, 1, 120),
                             Camera(20, 5, 0, 0),
                             Camera(60, 0, 0, 1),  // its own batch: after the pitch, not cutting it short
                             Camera(50, 0, 0, 3),
                             Camera(1, 300, 1, 0),
                             Camera(61, 0, 0, 1),
                             Camera(61, 0, 0, 1),
                         }));

    auto objmap = LoadEntries(out / "dat/objmap.dat", kObjMapPackKey);
    ASSERT_EQ(objmap.size(), 1u);
    // The model's name becomes a number, tree 1 and stall 6; the remaining numbers are copied in
    // the order written.
    EXPECT_EQ(objmap[0], RecordArray(28, {
                             ObjectRecord(1, 1, -420, 0, 100, 1.25f, 3.5f),
                             ObjectRecord(101, 6, 260, 0, 900, 1, 0),
                         }));
}

TEST_F(TinyContent, EveryRunReadsAStoryEntryOfItsOwn) {
    // Two stages: Tessaly and Pelliwen at character + 2 x (stage - 1), then
    // Morrit's two after all of theirs.
    WriteFile(content / "stage/stage2.txt", "10 event dialogue\n20 end fade\n");
    WriteFile(content / "camera/stage2.txt", "base 2\nstop\n");
    WriteFile(content / "objmap/stage2.txt", "2 tree 0 0 0 1 0\n");
    // Replaces the c.txt from SetUp, which was Morrit's stage 1; that dialogue now comes from
    // e.txt. Tessaly's stage 2 belongs at entry 0 + 2 x (2 - 1) = 2.
    WriteFile(content / "story/c.txt", "for Tessaly stage 2\nsay Tessaly 0 | c\nen | C\nend\n");
    WriteFile(content / "story/d.txt", "for Pelliwen stage 2\nsay Tessaly 0 | d\nen | D\nend\n");
    WriteFile(content / "story/e.txt", "for Morrit stage 1\nsay Tessaly 0 | e\nen | E\nend\n");
    WriteFile(content / "story/f.txt", "for Morrit stage 2\nsay Tessaly 0 | f\nen | F\nend\n");
    GenResult result = RunGenerator(content, out, "packs");
    ASSERT_EQ(result.exitCode, 0) << result.output;

    std::vector<std::string> names;
    auto story = LoadEntries(out / "dat/story.dat", kStoryPackKey, &names);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    // Guards the fixed indexes below, which go up to 5.
    ASSERT_EQ(story.size(), 6u);
    EXPECT_EQ(story[4], RecordArray(132, {Dialogue(20, "e", "", 10), Dialogue(1, "", "", 0)}));
    EXPECT_EQ(story[5], RecordArray(132, {Dialogue(20, "f", "", 10), Dialogue(1, "", "", 0)}));
    // The game's loader finds each run's own file.
    const struct {
        int character, stage;
        const char* file;
    } runs[] = {{0, 1, "a"}, {1, 1, "b"}, {0, 2, "c"}, {1, 2, "d"}, {2, 1, "e"}, {2, 2, "f"}};
    // Ties the generator's order to the game's lookup: character 1 in stage 2 must lead to entry
    // 3, named d.
    for (const auto& run : runs) EXPECT_EQ(names[StageDialogueEntry(run.character, run.stage)], run.file);
}

// The project's own content: every pack loads with the game's loader and every
// entry is a record array of the size its reader expects.
TEST(ProjectPacks, LoadWithTheGameLoaderAndHoldWholeRecordArrays) {
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    GenResult result = RunGenerator(SourceDir() / "content", dir.Path(), "packs");
    ASSERT_EQ(result.exitCode, 0) << result.output;

    struct Pack {
        const char* file;
        const char* key;
        // Must equal the length the matching builder above produces, since both describe the same
        // format.
        uint32_t recordSize;
        size_t entries;
    };
    const Pack packs[] = {
        {"dat/stage.dat", kStagePackKey, 32, 2},
        {"dat/story.dat", kStoryPackKey, 132, 6},  // one entry per character and stage
        {"en/dat/story.dat", kStoryPackKey, 132, 6},
        {"dat/camera.dat", kCameraPackKey, 16, 2},
        {"dat/objmap.dat", kObjMapPackKey, 28, 2},
    };
    for (const Pack& p : packs) {
        auto entries = LoadEntries(dir.Path() / p.file, p.key);
        ASSERT_EQ(entries.size(), p.entries) << p.file;
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::string& e = entries[i];
            // The two header fields are copied out next, so the entry must hold at least their
            // eight bytes.
            ASSERT_GE(e.size(), 8u);
            uint32_t size, count;
            std::memcpy(&size, e.data(), 4);
            std::memcpy(&count, e.data() + 4, 4);
            EXPECT_EQ(size, p.recordSize) << p.file << " entry " << i;
            EXPECT_GT(count, 0u) << p.file << " entry " << i;
            // Widened to size_t before multiplying, so the product is not cut to 32 bits. Equality
            // rules out both a cut-off last record and stray bytes after it.
            EXPECT_EQ(e.size(), 8 + size_t(size) * count) << p.file << " entry " << i;
        }
    }
}

// The English dialogues are the Japanese ones record for record: the same
// commands, speakers and notices in the same order, only the box lines differ
// (and every box has English lines). A replay therefore plays the same boxes
// in either language.
TEST(ProjectPacks, EnglishDialoguesHaveTheJapaneseRecords) {
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    GenResult result = RunGenerator(SourceDir() / "content", dir.Path(), "packs");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    auto japanese = LoadEntries(dir.Path() / "dat/story.dat", kStoryPackKey);
    auto english = LoadEntries(dir.Path() / "en/dat/story.dat", kStoryPackKey);
    ASSERT_EQ(english.size(), japanese.size());
    for (size_t e = 0; e < japanese.size(); ++e) {
        // Fatal, because the loop below cuts both strings at offsets checked against the Japanese
        // one alone.
        ASSERT_EQ(english[e].size(), japanese[e].size()) << "entry " << e;
        // Starts after the eight-byte header and steps a record at a time, so offset 272 is record
        // (272 - 8) / 132 = 2.
        for (size_t at = 8; at + 132 <= japanese[e].size(); at += 132) {
            const std::string ja = japanese[e].substr(at, 132), en = english[e].substr(at, 132);
            EXPECT_EQ(en.substr(0, 2), ja.substr(0, 2)) << "entry " << e << " record " << (at - 8) / 132;
            EXPECT_EQ(en.substr(130, 2), ja.substr(130, 2)) << "entry " << e << " record " << (at - 8) / 132;
            // Compares the command's low byte, which is enough to tell a box from the other
            // commands used above: 999 is 0x03E7, with low byte E7.
            if (ja[0] == 20) {  // a box
                // Offset 2 is the first byte of the first line, so a zero there would mean that
                // line is empty.
                EXPECT_NE(en[2], 0) << "entry " << e << " record " << (at - 8) / 132;
                EXPECT_NE(en.substr(2, 128), ja.substr(2, 128));
                // The unsigned type matters: where char is signed, bytes from 0x80 up would be
                // negative and pass the comparison.
                for (unsigned char c : en.substr(2, 128)) EXPECT_LT(c, 0x80);
            } else {
                // Compares the whole record, so the text fields of a record that is not a box must
                // match too.
                EXPECT_EQ(en, ja);
            }
        }
    }
}

}  // namespace
