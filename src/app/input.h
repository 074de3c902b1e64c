// Input read once per frame, the stage's per-frame input and its run-length record.
#pragma once

#include <cstdint>

// Keys and pad buttons held now (kit PadBit bits) and those newly pressed
// since the previous read.
struct PadBitsState {
    uint32_t held = 0;
    uint32_t pressed = 0;
};

// Written only by ReadInput.
extern PadBitsState PadBits;
extern int32_t StickX, StickY;  // -127..127, directions folded in, y down
extern int32_t MenuDirection;   // numeric-keypad direction 1..9 with auto-repeat, 5 none
// The window lost the keyboard focus since the previous read: play pauses
// as for the pause key (the stage decides when).
extern bool WindowFocusLost;

// Once per frame, before the scene's Update.
void ReadInput();
// ReadInput's work for a given device state (analog x, y in -1000..1000).
void UpdateInput(uint32_t pad, int analogX, int analogY, bool focusLost = false);
// Logs which controller is joypad 1 when that changes (UTF-8 name, "" for none).
void NotePadInUse(const char* utf8Name);
// Back to nothing held and no repeat running.
void ResetInput();

// The stage's input of one frame: what the ship sees and the replay stores.
struct FrameInput {
    uint8_t buttons = 0;   // bit 0 up, 1 down, 2 left, 3 right, 4..7 logical buttons 0..3
    uint8_t pressed = 0;   // buttons set now and clear in the previous frame
    uint8_t stickX = 127;  // StickX + 127
    uint8_t stickY = 127;  // StickY + 127
};

// The FrameInput buttons byte for a PadBits value (logical buttons through GameConfig).
uint8_t MakeButtons(uint32_t pad);

// One run of identical frames of the input record.
struct InputRun {
    uint8_t buttons;
    uint8_t stickX;
    uint8_t stickY;
    uint8_t count;  // 1..255 frames
};
static_assert(sizeof(InputRun) == 4);

constexpr int32_t kInputRecordRuns = 108000;
constexpr uint8_t kNoHeldRun = 255;  // held run's buttons before the first frame

// A stage's input record; the position is PlayState.inputCursor.
struct InputRecord {
    InputRun held;
    InputRun runs[kInputRecordRuns];
};

// Every run to (0, 127, 127, 0), the held run to (255, 127, 127, 0), cursor 0.
void ClearInputRecord(InputRecord& record);
// Extends the record with this frame's input.
void RecordInput(InputRecord& record, const FrameInput& input);
// Sets this frame's buttons and stick bytes from the record.
void PlaybackInput(InputRecord& record, FrameInput& input);
