/*
 * Reads a pad script into blocks of pad lines and shots, then plays them one loop pass at a time.
 * Parse opens a new block at each wait or until, and the player keeps its place with block_ and
 * anchor_, so that pass - anchor_ is the frame within the current block. In each pass PadFor comes
 * first, then ShotsAt, and AfterPass last, because AfterPass may step to the next block and move
 * the anchor. A failed Parse leaves no blocks at all.
 */
#include "headless/input_script.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "kit/system/file_read.h"
#include "kit/kit.h"

namespace {

struct ButtonName {
    const char* name;
    uint32_t bit;
};
// Each bit must be nonzero: ParseButtons takes 0 to mean that no name matched.
constexpr ButtonName kButtonNames[] = {
    {"up", kPadUp}, {"down", kPadDown}, {"left", kPadLeft}, {"right", kPadRight},
    {"A", kPadA},   {"B", kPadB},       {"C", kPadC},       {"X", kPadX},
    {"Y", kPadY},   {"Z", kPadZ},       {"L", kPadL},       {"R", kPadR},
    {"E", kPadE},   {"M", kPadM},
};

// Bounds the memory one taps line can ask for, as each tap adds two pad lines.
constexpr long kMaxTaps = 1000000;

// Takes the whole text or fails, with both bounds included; *value is untouched on failure. errno
// is cleared first because strtol sets it on overflow but never resets it. Text without digits
// leaves end at its first character, so the *end test refuses it.
bool ParseInt(const std::string& text, long low, long high, long* value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    *value = v;
    return true;
}

// "A+up" gives both bits. An empty name, as in "A+" or "A++B", matches nothing and is reported as
// a bad button.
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
    blocks_.assign(1, ScriptBlock{});
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& reason) {
        *error = name + ":" + std::to_string(lineNumber) + ": " + reason;
        blocks_.clear();
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        // The cut comes before the split into words, so a shot's file name cannot contain '#'.
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string w; fields >> w;) words.push_back(w);
        if (words.empty()) continue;
        if (words[0] == "wait" || words[0] == "until") {
            ScriptBlock block;
            block.cutsShort = words[0] == "until";
            for (size_t i = 1; i < words.size(); ++i) block.waitText += (i > 1 ? " " : "") + words[i];
            std::string reason;
            if (!ParseSituation(block.waitText, &block.situation, &reason)) return fail(reason);
            blocks_.push_back(block);
            continue;
        }
        // Tested before the word count, which would refuse three words. A file name with a space
        // makes four words and ends up as the unknown button 'shot'.
        if (words.size() == 3 && words[1] == "shot") {
            long frame = 0;
            if (!ParseInt(words[0], 1, INT_MAX, &frame)) return fail("bad frame '" + words[0] + "'");
            blocks_.back().shots.push_back({static_cast<int>(frame), words[2]});
            continue;
        }
        if (words.size() != 2 && words.size() != 4)
            return fail("expected 'FRAME BUTTONS [STICKX STICKY]', 'FRAME shot FILE', 'wait SITUATION' or "
                        "'until SITUATION'");
        std::vector<ScriptedPad>& lines = blocks_.back().lines;
        ScriptedPad pad;
        long v = 0;
        // FROM..TO/EVERY: taps, held for half of every period from FROM on.
        long from = 0, to = 0, every = 0;
        const size_t dots = words[0].find(".."), slash = words[0].find('/');
        if (dots != std::string::npos && slash != std::string::npos && dots < slash) {
            if (!ParseInt(words[0].substr(0, dots), 1, INT_MAX, &from) ||
                !ParseInt(words[0].substr(dots + 2, slash - dots - 2), from, INT_MAX, &to) ||
                !ParseInt(words[0].substr(slash + 1), 2, INT_MAX, &every) || (to - from) / every > kMaxTaps)
                return fail("bad taps '" + words[0] + "'");
        } else if (!ParseInt(words[0], 1, INT_MAX, &from)) {
            return fail("bad frame '" + words[0] + "'");
        }
        pad.frame = static_cast<int>(from);
        // PadFor's binary search needs rising frames. After taps the last frame is a release:
        // "10..20/4 A" ends at 20, so the next line may start at 21.
        if (!lines.empty() && pad.frame <= lines.back().frame)
            return fail("frame " + words[0] + " does not come after frame " + std::to_string(lines.back().frame));
        std::string bad;
        if (!ParseButtons(words[1], &pad.bits, &bad)) return fail("unknown button '" + bad + "'");
        if (words.size() == 4) {
            if (!ParseInt(words[2], -1000, 1000, &v)) return fail("bad stick x '" + words[2] + "'");
            pad.stickX = static_cast<int>(v);
            if (!ParseInt(words[3], -1000, 1000, &v)) return fail("bad stick y '" + words[3] + "'");
            pad.stickY = static_cast<int>(v);
        }
        if (every == 0) {
            lines.push_back(pad);
            continue;
        }
        // "10..20/4" presses at 10, 14 and 18 and releases at 12, 16 and 20. The least period of 2
        // keeps each release after its press; an odd period of 5 holds for 2 frames and rests for
        // 3. The release also centres the stick.
        for (long f = from; f <= to; f += every) {
            pad.frame = static_cast<int>(f);
            lines.push_back(pad);
            lines.push_back(ScriptedPad{static_cast<int>(f + every / 2), 0, 0, 0});
        }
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

// A fresh player stays in the first block, since AfterPass is never called here. The frame asked
// for replaces that of the line found.
ScriptedPad InputScript::At(int frame) const {
    ScriptPlayer player(*this);
    ScriptedPad pad = player.PadFor(frame);
    pad.frame = frame;
    return pad;
}

// With lines at frames 1 and 10, block frame 5 finds the line at 10 and steps back to the one at
// 1. Before the first line pad_ stays as it was.
ScriptedPad ScriptPlayer::PadFor(int pass) {
    const std::vector<ScriptBlock>& blocks = script_.Blocks();
    if (block_ < blocks.size()) {
        const std::vector<ScriptedPad>& lines = blocks[block_].lines;
        // The last line whose frame has come.
        auto after = std::upper_bound(lines.begin(), lines.end(), pass - anchor_,
                                      [](int f, const ScriptedPad& pad) { return f < pad.frame; });
        if (after != lines.begin()) pad_ = *(after - 1);
    }
    return pad_;
}

std::vector<std::string> ScriptPlayer::ShotsAt(int pass) const {
    std::vector<std::string> files;
    const std::vector<ScriptBlock>& blocks = script_.Blocks();
    if (block_ >= blocks.size()) return files;
    for (const ScriptShot& shot : blocks[block_].shots)
        if (shot.frame == pass - anchor_) files.push_back(shot.file);
    return files;
}

size_t ScriptPlayer::ShotCount() const {
    size_t n = 0;
    for (const ScriptBlock& block : script_.Blocks()) n += block.shots.size();
    return n;
}

// Moves on by one block at most per pass. The next block's frame 1 is the pass after this one, so
// with the anchor at 100 it is pass 101. Only pad lines hold a wait back; shots do not.
void ScriptPlayer::AfterPass(int pass, const std::function<bool(const Situation&)>& holds) {
    const std::vector<ScriptBlock>& blocks = script_.Blocks();
    if (block_ + 1 >= blocks.size()) return;
    const ScriptBlock& next = blocks[block_ + 1];
    const std::vector<ScriptedPad>& lines = blocks[block_].lines;
    // A wait starts looking once this block has played; an until at once.
    if (!next.cutsShort && !lines.empty() && pass - anchor_ < lines.back().frame) return;
    // This tests a state and not a change, so a situation that already shows meets the wait at
    // once.
    if (!holds(next.situation)) return;
    ++block_;
    anchor_ = pass;
    pad_ = ScriptedPad{0, 0, 0, 0};  // a new block starts with nothing held
}

std::string ScriptPlayer::PendingWait() const {
    const std::vector<ScriptBlock>& blocks = script_.Blocks();
    return block_ + 1 < blocks.size() ? blocks[block_ + 1].waitText : std::string();
}
