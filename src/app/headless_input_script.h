// The headless runner's scripted pad: which buttons and stick position hold
// from which frame on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScriptedPad {
    int frame = 1;      // first scene-loop pass it holds for
    uint32_t bits = 0;  // PadBits
    int stickX = 0;     // -1000..1000
    int stickY = 0;
};

class InputScript {
public:
    // Parses the text of a script; false with "NAME:LINE: reason" in *error.
    bool Parse(const std::string& text, const std::string& name, std::string* error);
    bool Load(const std::string& path, std::string* error);
    // The pad for a frame (nothing held before the first line's frame).
    ScriptedPad At(int frame) const;

private:
    std::vector<ScriptedPad> lines_;  // frames strictly increasing
};
