// Dialogue pack entries built in tests: 132-byte records behind the record
// array header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/dialogue.h"

namespace dialoguetest {

// The defaults let {kDialogueEnd} stand for a whole record with empty lines and param 0.
struct Cmd {
    uint16_t command;
    std::string line1 = "";  // Shift-JIS
    std::string line2 = "";
    uint16_t param = 0;
};

inline Cmd Say(const std::string& text, uint16_t speaker = 10) { return {kDialogueSay, text, "", speaker}; }

// Lowest byte first: 132 becomes 84 00 00 00 in hex.
inline void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// recordSize changes the header alone; the records keep their real layout, which is how a test
// builds an entry with a wrong size.
inline std::string Encode(const std::vector<Cmd>& cmds, uint32_t recordSize = kDialogueRecordSize) {
    std::string out;
    PutU32(out, recordSize);
    PutU32(out, static_cast<uint32_t>(cmds.size()));
    for (const Cmd& c : cmds) {
        out += static_cast<char>(c.command & 0xFF);
        out += static_cast<char>(c.command >> 8);
        std::string l1 = c.line1, l2 = c.line2;
        // Pads a short line with zeros and cuts a long one, so a line of 64 bytes or more ends up
        // without a terminator.
        l1.resize(kDialogueLineBytes, '\0');
        l2.resize(kDialogueLineBytes, '\0');
        out += l1 + l2;
        out += static_cast<char>(c.param & 0xFF);
        out += static_cast<char>(c.param >> 8);
    }
    return out;
}

// The bytes need to live only for this call, as callers pass temporaries.
inline bool Load(DialoguePlayer& p, const std::string& bytes) {
    return LoadDialogue(p, reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
}

}  // namespace dialoguetest
