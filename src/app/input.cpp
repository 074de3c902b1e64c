#include "app/input.h"

#include <algorithm>
#include <string>

#include "app/config.h"
#include "app/play_state.h"
#include "kit/kit.h"
#include "kit/text/text_encoding.h"

PadBitsState PadBits;
int32_t StickX = 0, StickY = 0;
int32_t MenuDirection = 5;
bool WindowFocusLost = false;

namespace {

// Menu auto-repeat: a direction is reported on its first frame, 30 frames
// later and then every 6 frames while it stays held.
bool repeatWaiting = false;
int32_t repeatCounter = 0;

}  // namespace

void ResetInput() {
    PadBits = {};
    WindowFocusLost = false;
    StickX = StickY = 0;
    MenuDirection = 5;
    repeatWaiting = false;
    repeatCounter = 0;
}

void UpdateInput(uint32_t pad, int analogX, int analogY, bool focusLost) {
    WindowFocusLost = focusLost;
    uint32_t previous = PadBits.held;
    PadBits.held = pad;
    PadBits.pressed = pad & ~previous;

    int x = analogX, y = analogY;
    if (pad & kPadUp) y -= 1000;
    if (pad & kPadDown) y += 1000;
    if (pad & kPadLeft) x -= 1000;
    if (pad & kPadRight) x += 1000;
    x = std::clamp(x, -1000, 1000);
    y = std::clamp(y, -1000, 1000);
    StickX = std::clamp(x * 127 / 1000, -127, 127);
    StickY = std::clamp(y * 127 / 1000, -127, 127);

    MenuDirection = 5;
    if (!repeatWaiting) {
        if (StickX > 30) MenuDirection = 6;
        if (StickX < -30) MenuDirection = 4;
        if (StickY > 30) MenuDirection -= 3;
        if (StickY < -30) MenuDirection += 3;
    }

    if (StickX >= 30 || StickX <= -30 || StickY >= 30 || StickY <= -30) {
        ++repeatCounter;
        repeatWaiting = true;
        if (repeatCounter == 30) {
            repeatCounter = 24;
            repeatWaiting = false;
        }
    } else {
        repeatCounter = 0;
        repeatWaiting = false;
    }
}

void NotePadInUse(const char* utf8Name) {
    // Only a change allocates: the name is the same frame after frame.
    static std::string& inUse = *new std::string;
    if (inUse == utf8Name) return;
    if (!inUse.empty()) LogLine(Utf8ToSjis("ゲームパッド「" + inUse + "」が外されました。\n"));
    inUse = utf8Name;
    if (!inUse.empty()) LogLine(Utf8ToSjis("ゲームパッド「" + inUse + "」を使います。\n"));
}

void ReadInput() {
    int x = 0, y = 0;
    if (GetPadAnalog(&x, &y) != 0) x = y = 0;
    const uint32_t pad = GetPadState();
    NotePadInUse(GetPadName());
    UpdateInput(pad, x, y, TakeFocusLost());
}

uint8_t MakeButtons(uint32_t pad) {
    uint8_t b = 0;
    if (pad & kPadUp) b |= 0x01;
    if (pad & kPadDown) b |= 0x02;
    if (pad & kPadLeft) b |= 0x04;
    if (pad & kPadRight) b |= 0x08;
    for (int i = 0; i < 4; ++i)
        if (pad & GameConfig.buttons[i]) b |= static_cast<uint8_t>(0x10 << i);
    return b;
}

void ClearInputRecord(InputRecord& record) {
    std::fill(std::begin(record.runs), std::end(record.runs), InputRun{0, 127, 127, 0});
    record.held = InputRun{kNoHeldRun, 127, 127, 0};
    PlayState.inputCursor = 0;
}

void RecordInput(InputRecord& record, const FrameInput& input) {
    InputRun& held = record.held;
    if (held.count < 255 && held.buttons == input.buttons && held.stickX == input.stickX &&
        held.stickY == input.stickY) {
        ++held.count;
        return;
    }
    // A held run exists once it has counted a frame. (Its buttons byte alone
    // cannot tell: 255 is also every direction and button held at once.)
    // A full record keeps its runs and drops the rest of the stage.
    if (held.count != 0 && PlayState.inputCursor >= 0 && PlayState.inputCursor < kInputRecordRuns) {
        record.runs[PlayState.inputCursor] = held;
        ++PlayState.inputCursor;
    }
    held = InputRun{input.buttons, input.stickX, input.stickY, 1};
}

void PlaybackInput(InputRecord& record, FrameInput& input) {
    InputRun& held = record.held;
    if (held.count == 0) {
        // Past the record's end the input is neutral, like its cleared runs.
        if (PlayState.inputCursor >= 0 && PlayState.inputCursor < kInputRecordRuns) {
            held = record.runs[PlayState.inputCursor];
            ++PlayState.inputCursor;
        } else {
            held = InputRun{0, 127, 127, 0};
        }
    }
    --held.count;  // as a byte: a cleared run (count 0) lasts 256 frames
    input.buttons = held.buttons;
    input.stickX = held.stickX;
    input.stickY = held.stickY;
}
