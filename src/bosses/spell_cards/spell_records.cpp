/*
 * Holds the spell-card names and the attempt and capture counts, and moves the counts between
 * memory and a little-endian file. Looking up or adding to a count goes through SpellRecordIndex,
 * which turns character, card and difficulty into one position or -1. Counts change only in memory
 * until a save encodes the whole table and replaces the file. The overloads without a table
 * argument work on SpellRecords.
 */
#include "bosses/spell_cards/spell_records.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "app/data/game_texts.h"
#include "app/ini_file.h"
#include "app/language.h"
#include "kit/system/file_read.h"
#include "kit/system/paths.h"
#include "kit/text/text_encoding.h"

char SpellNames[kSpellNameEntries][kSpellNameField] = {};
SpellRecordTable SpellRecords;

namespace {

constexpr const char* kNamesPath = "dat\\spellname.txt";

// These bytes start a two-byte Shift-JIS character; 0xA1 to 0xDF between them are one-byte
// katakana.
bool IsSjisLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The longest start of the line that fits an entry without splitting a
// double-byte character.
size_t FittingLength(const std::string& line) {
    size_t n = 0;
    while (n < line.size()) {
        // A lead byte at the very end of the line has no partner and counts as one byte.
        size_t width = IsSjisLeadByte(static_cast<unsigned char>(line[n])) && n + 1 < line.size() ? 2 : 1;
        // With 46 bytes taken, a two-byte character would reach 48, so it is left out whole and
        // the name stays at 46.
        if (n + width > static_cast<size_t>(kSpellNameMaxBytes)) break;
        n += width;
    }
    return n;
}

void SetName(int entry, const std::string& text) {
    size_t n = FittingLength(text);
    // Clearing the whole entry supplies the terminating zero, since at most 47 of its 49 bytes are
    // copied, and removes the tail of a longer earlier name.
    std::memset(SpellNames[entry], 0, kSpellNameField);
    std::memcpy(SpellNames[entry], text.data(), n);
}

void PutU32(std::string& out, uint32_t v) {
    // Lowest byte first whatever the machine's own order: 126 becomes 7E 00 00 00.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t GetU32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void CountOne(uint32_t* table, int character, int spell, int difficulty) {
    int i = SpellRecordIndex(character, spell, difficulty);
    // Saturate rather than wrap back to zero.
    if (i >= 0 && table[i] < std::numeric_limits<uint32_t>::max()) table[i] += 1;
}

// A new file of zero counts in place of a missing or damaged one.
bool ReplaceWithZeroCounts() {
    // The result is false even when the save works, so that LoadSpellRecords can return it
    // directly.
    ResetSpellRecords();
    SaveSpellRecords();
    return false;
}

}  // namespace

void ResetSpellRecords() { SpellRecords = SpellRecordTable{}; }

bool LoadSpellNames() {
    std::string text;
    if (!ReadWholeFile(NativePath(LocalizedPath(kNamesPath)), &text)) return false;
    const std::string unnamed = GameText("spell.unnamed");
    // Like reading line by line: the end of the file counts as met only by a
    // read that runs into it, so after k complete lines entry k is empty.
    size_t pos = 0;
    bool endMet = false;
    // For a file of "A", LF, "B", LF, entries 0 and 1 become A and B, entry 2 is empty, and
    // entries 3 to 41 get the unnamed text.
    for (int entry = 0; entry < kSpellNameEntries; ++entry) {
        if (endMet) {
            SetName(entry, unnamed);
            continue;
        }
        size_t lineEnd = text.find('\n', pos);
        std::string line;
        if (lineEnd == std::string::npos) {
            line = text.substr(pos);
            pos = text.size();
            endMet = true;
        } else {
            line = text.substr(pos, lineEnd - pos);
            pos = lineEnd + 1;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A zero byte would end the name anyway.
        line = line.substr(0, line.find('\0'));
        SetName(entry, line);
    }
    return true;
}

bool LoadSpellRecords() {
    ResetSpellRecords();
    std::string file;
    if (!ReadFileStart(NativePath(kSpellResultsPath), &file, kSpellResultFileSize)) return ReplaceWithZeroCounts();
    // Counts are trusted only from a complete file with the right first word.
    if (!DecodeSpellRecords(file, &SpellRecords)) return ReplaceWithZeroCounts();
    return true;
}

bool SaveSpellRecords() { return WriteSpellRecordFile(kSpellResultsPath, SpellRecords); }

std::string EncodeSpellRecords(const SpellRecordTable& table) {
    std::string out;
    out.reserve(kSpellResultFileSize);
    // DecodeSpellRecords compares this word with 126, so a table saved with any other entryCount
    // would be refused when read back.
    PutU32(out, table.entryCount);
    for (uint32_t v : table.attempts) PutU32(out, v);
    for (uint32_t v : table.captures) PutU32(out, v);
    return out;
}

bool DecodeSpellRecords(const std::string& file, SpellRecordTable* table) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    // The size test must come first: it keeps GetU32 from reading past the end of a short or empty
    // file.
    if (file.size() < size_t{kSpellResultFileSize} || GetU32(bytes) != kSpellRecordEntries) return false;
    SpellRecordTable read;
    // Attempts start at byte 4 and captures at 4 + 126 x 4 = 508; p runs on from the first loop
    // into the second.
    const unsigned char* p = bytes + 4;
    for (uint32_t i = 0; i < kSpellRecordEntries; ++i, p += 4) read.attempts[i] = GetU32(p);
    for (uint32_t i = 0; i < kSpellRecordEntries; ++i, p += 4) read.captures[i] = GetU32(p);
    *table = read;
    return true;
}

bool WriteSpellRecordFile(const char* gamePath, const SpellRecordTable& table) {
    std::error_code ec;
    std::filesystem::create_directories(NativePath("dat"), ec);
    // A directory that already exists sets no error, so this stops only when "dat" can't be made.
    if (ec) return false;
    return WriteFileReplacing(NativePath(gamePath), EncodeSpellRecords(table));
}

void LoadSpellTables() {
    LoadSpellNames();
    LoadSpellRecords();
}

int SpellRecordIndex(int character, int spell, int difficulty) {
    if (character < 0 || character >= kSpellCharacters || spell < 0 || spell >= kSpellCards || difficulty < 0 ||
        difficulty >= kSpellDifficulties)
        return -1;
    // Difficulty varies fastest: character 1, card 2, difficulty 3 gives (1 x 7 + 2) x 6 + 3 = 57.
    // The largest arguments give 125, the last entry.
    return (character * kSpellCards + spell) * kSpellDifficulties + difficulty;
}

const char* SpellName(int spell, int difficulty) {
    if (spell < 0 || spell >= kSpellCards || difficulty < 0 || difficulty >= kSpellDifficulties) return "";
    // The pointer leads into SpellNames itself, so loading the names again changes the text behind
    // a pointer kept from before.
    return SpellNames[spell * kSpellDifficulties + difficulty];
}

uint32_t Attempts(const SpellRecordTable& table, int character, int spell, int difficulty) {
    int i = SpellRecordIndex(character, spell, difficulty);
    return i < 0 ? 0 : table.attempts[i];
}

uint32_t Captures(const SpellRecordTable& table, int character, int spell, int difficulty) {
    int i = SpellRecordIndex(character, spell, difficulty);
    return i < 0 ? 0 : table.captures[i];
}

void AddAttempt(SpellRecordTable& table, int character, int spell, int difficulty) {
    CountOne(table.attempts, character, spell, difficulty);
}
void AddCapture(SpellRecordTable& table, int character, int spell, int difficulty) {
    CountOne(table.captures, character, spell, difficulty);
}

uint32_t Attempts(int character, int spell, int difficulty) { return Attempts(SpellRecords, character, spell, difficulty); }
uint32_t Captures(int character, int spell, int difficulty) { return Captures(SpellRecords, character, spell, difficulty); }
void AddAttempt(int character, int spell, int difficulty) { AddAttempt(SpellRecords, character, spell, difficulty); }
void AddCapture(int character, int spell, int difficulty) { AddCapture(SpellRecords, character, spell, difficulty); }
