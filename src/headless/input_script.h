// The headless runner's scripted pad: which buttons and stick position hold
// from which frame on. A script may wait for what the game shows, so that it
// keeps working when parts of the game change length: the lines after
// "wait continue" count their frames from the loop pass at which the game
// first shows the continue offer once the lines before it have all been
// played; "until continue" looks from the start of the lines before it and
// cuts them short. Each such block starts with nothing held.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "headless/situation.h"

struct ScriptedPad {
    int frame = 1;      // first scene-loop pass it holds for (counted from the block's wait)
    uint32_t bits = 0;  // PadBits
    int stickX = 0;     // -1000..1000
    int stickY = 0;
};

// "FRAME shot FILE": the game screen after that frame of the block, as PNG.
struct ScriptShot {
    int frame = 1;
    std::string file;
};

// Lines after one wait (the first block has none and starts at pass 0).
struct ScriptBlock {
    bool cutsShort = false;  // "until": the lines before it stop when it is seen
    Situation situation;
    std::string waitText;  // as written, for messages
    std::vector<ScriptedPad> lines;  // frames strictly increasing
    std::vector<ScriptShot> shots;
};

class InputScript {
public:
    // Parses the text of a script; false with "NAME:LINE: reason" in *error.
    bool Parse(const std::string& text, const std::string& name, std::string* error);
    bool Load(const std::string& path, std::string* error);
    // The pad for a frame of a script without waits (nothing held before
    // the first line's frame).
    ScriptedPad At(int frame) const;

    const std::vector<ScriptBlock>& Blocks() const { return blocks_; }

private:
    std::vector<ScriptBlock> blocks_;
};

// Plays a script pass by pass.
class ScriptPlayer {
public:
    explicit ScriptPlayer(const InputScript& script) : script_(script) {}
    // The pad for this pass; passes are given in order from 1.
    ScriptedPad PadFor(int pass);
    // The files the script wants this pass's picture in (after PadFor).
    std::vector<std::string> ShotsAt(int pass) const;
    // Shots of the script in all, for the count of those not taken.
    size_t ShotCount() const;
    // After the pass: looks for the situation the next block waits for,
    // once every line of the current block has been played.
    void AfterPass(int pass, const std::function<bool(const Situation&)>& holds);
    // The wait not met yet ("" when none is pending), for a message when the
    // game ends first.
    std::string PendingWait() const;

private:
    const InputScript& script_;
    size_t block_ = 0;
    int anchor_ = 0;  // pass at which the current block's wait was met
    ScriptedPad pad_{0, 0, 0, 0};
};
