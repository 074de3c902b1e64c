/*
 * Turns the text of a pad script into a list of timed pad states and answers which of them holds
 * at a given frame. Load reads the file and hands its text to Parse, which checks the lines in
 * turn and appends the good ones to lines_; At then searches that list. The search depends on the
 * rising frame order that Parse enforces. Parse empties the list when it fails, so half a script
 * is never left to play.
 */
#include "app/headless_input_script.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "kit/file_read.h"
#include "kit/kit.h"

namespace {

struct ButtonName {
    const char* name;
    uint32_t bit;
};
constexpr ButtonName kButtonNames[] = {
    {"up", kPadUp}, {"down", kPadDown}, {"left", kPadLeft}, {"right", kPadRight},
    {"A", kPadA},   {"B", kPadB},       {"C", kPadC},       {"X", kPadX},
    {"Y", kPadY},   {"Z", kPadZ},       {"L", kPadL},       {"R", kPadR},
    {"E", kPadE},   {"M", kPadM},
};

bool ParseInt(const std::string& text, long low, long high, long* value) {
    // strtol would turn an empty string into 0 with nothing left over, which would pass wherever 0
    // is in range.
    if (text.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise be taken for one of this call.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    *value = v;
    return true;
}

// Splits at '+' and ORs the bits together: "up+A" yields "up", then "A", and naming a button twice
// changes nothing. A trailing '+' leaves an empty last name, which matches no button and fails.
bool ParseButtons(const std::string& text, uint32_t* bits, std::string* bad) {
    *bits = 0;
    if (text == "-") return true;
    size_t start = 0;
    for (;;) {
        size_t plus = text.find('+', start);
        std::string name = text.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        uint32_t bit = 0;
        for (const ButtonName& b : kButtonNames)
            if (name == b.name) bit = b.bit;
        // Zero stands for "no match", so an entry of kButtonNames must have a nonzero bit.
        if (bit == 0) {
            *bad = name;
            return false;
        }
        *bits |= bit;
        if (plus == std::string::npos) return true;
        start = plus + 1;
    }
}

}  // namespace

bool InputScript::Parse(const std::string& text, const std::string& name, std::string* error) {
    lines_.clear();
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& reason) {
        *error = name + ":" + std::to_string(lineNumber) + ": " + reason;
        lines_.clear();
        return false;
    };
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so a message gives the line as an editor shows it.
        ++lineNumber;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string w; fields >> w;) words.push_back(w);
        if (words.empty()) continue;
        if (words.size() != 2 && words.size() != 4)
            return fail("expected 'FRAME BUTTONS [STICKX STICKY]'");
        ScriptedPad pad;
        long v = 0;
        if (!ParseInt(words[0], 1, INT_MAX, &v)) return fail("bad frame '" + words[0] + "'");
        pad.frame = static_cast<int>(v);
        if (!lines_.empty() && pad.frame <= lines_.back().frame)
            return fail("frame " + words[0] + " does not come after frame " +
                        std::to_string(lines_.back().frame));
        std::string bad;
        if (!ParseButtons(words[1], &pad.bits, &bad)) return fail("unknown button '" + bad + "'");
        // With two words the stick stays centred for this entry; it does not carry over from the
        // line before.
        if (words.size() == 4) {
            if (!ParseInt(words[2], -1000, 1000, &v)) return fail("bad stick x '" + words[2] + "'");
            pad.stickX = static_cast<int>(v);
            if (!ParseInt(words[3], -1000, 1000, &v)) return fail("bad stick y '" + words[3] + "'");
            pad.stickY = static_cast<int>(v);
        }
        lines_.push_back(pad);
    }
    return true;
}

bool InputScript::Load(const std::string& path, std::string* error) {
    std::string text;
    if (!ReadWholeFile(path, &text)) {
        *error = path + ": cannot be read";
        return false;
    }
    return Parse(text, path, error);
}

ScriptedPad InputScript::At(int frame) const {
    // Finds the first entry that starts after the frame; the one before it holds. With entries at
    // 10 and 60, frame 9 gives an empty pad, frames 10 to 59 give the first entry, and from 60 on
    // the last one holds without end.
    auto after = std::upper_bound(lines_.begin(), lines_.end(), frame,
                                  [](int f, const ScriptedPad& pad) { return f < pad.frame; });
    if (after == lines_.begin()) return ScriptedPad{frame, 0, 0, 0};
    return *(after - 1);
}
