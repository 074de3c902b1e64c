// The camera script and object map readers: exact record sizes, counts that
// fit their data, and never a byte read past the entry.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "effects/field_records.h"
#include "stage/stage_data_guarded_bytes.h"

namespace {

// Builds camera script and object map entries as byte strings and checks what the two readers make
// of them. U32 writes the lowest byte first, so 0x00030002 becomes 02 00 03 00, and the other
// builders rest on it. A test puts a header of record size and record count before the records and
// passes the whole through ReadCamera or ReadMap, which place it in guarded memory of exactly that
// length. The good entries are compared field by field, the damaged ones need only be refused.
std::string U32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
    return s;
}
// Copies the bit pattern instead of converting the value: 1.0f becomes 0x3F800000, where a cast
// would give 1.
std::string F32(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return U32(bits);
}
// Four fields of four bytes make the 16 that a camera script's header must state.
std::string CommandBytes(int32_t code, float value, int32_t absolute, int32_t frames) {
    return U32(static_cast<uint32_t>(code)) + F32(value) + U32(static_cast<uint32_t>(absolute)) +
           U32(static_cast<uint32_t>(frames));
}
// Two bytes of base id, two reserved and six fields of four bytes make 28. The reserved pair is
// filled with 0x7F, not zero, so that a reader taking all four bytes as the id would be noticed.
std::string PlaceBytes(uint16_t base, int32_t model, float x, float y, float z, float scale, float spread) {
    std::string s(4, '\0');
    s[0] = static_cast<char>(base & 0xFF);
    s[1] = static_cast<char>(base >> 8);
    s[2] = s[3] = '\x7F';  // reserved: not read
    return s + U32(static_cast<uint32_t>(model)) + F32(x) + F32(y) + F32(z) + F32(scale) + F32(spread);
}

// The guarded buffer is gone when this returns, so the result has to hold its own commands. Ok()
// is checked with EXPECT because an ASSERT cannot be used in a function that returns a value.
CameraScriptResult ReadCamera(const std::string& bytes) {
    GuardedBytes guarded(bytes);
    EXPECT_TRUE(guarded.Ok());
    return ReadCameraScript({guarded.Data(), guarded.Size()});
}
ObjectMapResult ReadMap(const std::string& bytes) {
    GuardedBytes guarded(bytes);
    EXPECT_TRUE(guarded.Ok());
    return ReadObjectMap({guarded.Data(), guarded.Size()});
}

TEST(FieldRecords, ACameraScriptReadsItsCommands) {
    const CameraScriptResult r = ReadCamera(U32(16) + U32(2) + CommandBytes(50, 0, 0, 0x00030002) +
                                            CommandBytes(21, -28.5f, 1, 240));
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.commands.size(), 2u);
    EXPECT_EQ(r.commands[0].code, 50);
    EXPECT_EQ(r.commands[0].frames & 0xFFFF, 2) << "a base switch keeps its id in the low 16 bits";
    EXPECT_EQ(r.commands[1].code, 21);
    EXPECT_EQ(r.commands[1].value, -28.5f);
    EXPECT_EQ(r.commands[1].absolute, 1);
    EXPECT_EQ(r.commands[1].frames, 240);
    // An empty script is valid: the camera then does nothing.
    const CameraScriptResult empty = ReadCamera(U32(16) + U32(0));
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.commands.empty());
}

TEST(FieldRecords, AnObjectMapReadsItsRecordsAndSkipsTheReservedBytes) {
    // Floats can be compared exactly here, even 1.4f, since their bits pass through unchanged.
    const ObjectMapResult r = ReadMap(U32(28) + U32(2) + PlaceBytes(101, 6, 260, 0, 900, 1, 0) +
                                      PlaceBytes(3, 2, -420.5f, 12, 1200, 1.4f, 200));
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.records.size(), 2u);
    EXPECT_EQ(r.records[0].baseId, 101);
    EXPECT_EQ(r.records[0].objectModel, 6);
    EXPECT_EQ(r.records[0].z, 900.0f);
    EXPECT_EQ(r.records[1].baseId, 3);
    EXPECT_EQ(r.records[1].x, -420.5f);
    EXPECT_EQ(r.records[1].y, 12.0f);
    EXPECT_EQ(r.records[1].scale, 1.4f);
    EXPECT_EQ(r.records[1].spread, 200.0f);
}

struct BadEntry {
    // Names the case in the failure message, as one loop runs them all.
    const char* what;
    std::string bytes;
};

TEST(FieldRecords, DamagedEntriesFailWithoutReadingPastThem) {
    const std::string command = CommandBytes(10, 6, 1, 0);
    const std::string place = PlaceBytes(1, 1, 0, 0, 0, 1, 0);
    // Each entry breaks one rule where it can. The twelve dashes fill the command up to 28 bytes,
    // so only the wrong record size speaks against it; five records of size 0 would fit any data;
    // and the last entry holds 31 of its 32 record bytes.
    const BadEntry cameras[] = {
        {"empty", ""},
        {"header cut short", U32(16) + "\x01\x00"},
        {"record size of the object map", U32(28) + U32(1) + command + "------------"},
        {"record size 0", U32(0) + U32(5)},
        {"count larger than the data", U32(16) + U32(3) + command + command},
        {"count near 2^32", U32(16) + U32(0xFFFFFFFFu) + command},
        {"last record cut short", U32(16) + U32(2) + command + command.substr(0, 15)},
    };
    for (const BadEntry& bad : cameras) EXPECT_FALSE(ReadCamera(bad.bytes).ok) << "camera: " << bad.what;
    // The count 0x80000000 times 28 is a multiple of 2^32, so a size worked out in 32 bits would
    // come to 0 and seem to fit.
    const BadEntry maps[] = {
        {"empty", ""},
        {"record size of the camera script", U32(16) + U32(1) + command},
        {"count larger than the data", U32(28) + U32(2) + place},
        {"count near 2^32", U32(28) + U32(0x80000000u) + place},
        {"last record cut short", U32(28) + U32(1) + place.substr(0, 27)},
    };
    for (const BadEntry& bad : maps) EXPECT_FALSE(ReadMap(bad.bytes).ok) << "map: " << bad.what;
    // Bytes after the counted records are left alone.
    EXPECT_TRUE(ReadCamera(U32(16) + U32(1) + command + "trailing").ok);
}

}  // namespace
