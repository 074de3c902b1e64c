// The stage dialogue: two-line boxes with the speaker's name plate over the
// field. One entry holds every conversation of a stage in order; the script
// and the bosses start each one, and it stops the stage clock while it runs.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/kit.h"

struct FrameInput;
class TaskList;

constexpr uint32_t kDialogueRecordSize = 132;
constexpr int kDialogueLineBytes = 64;  // 63 bytes of text and the NUL

// Commands.
enum DialogueCommand : uint16_t {
    kDialogueEnd = 1,       // the conversation ends
    kDialogueBreak = 2,     // it pauses; what follows is prepared for the next start
    kDialogueSay = 20,      // a new box
    kDialogueClear = 21,    // the box slides away, nothing new
    kDialogueNotice = 30,   // a title card notice
    kDialogueWait = 999,    // let a frame pass
};

struct DialogueRecord {
    uint16_t command = 0;
    char line1[kDialogueLineBytes] = {};  // Shift-JIS, NUL-terminated
    char line2[kDialogueLineBytes] = {};
    uint16_t param = 0;  // speaker code for 20, notice value for 30
};

struct DialogueBox {
    KitFont font = -1;
    char line1[kDialogueLineBytes] = {};
    char line2[kDialogueLineBytes] = {};
    int32_t width1 = 0;
    int32_t width2 = 0;
    uint8_t leftSide = 0;
    uint8_t group = 0;       // name plate (speaker code / 10)
    uint8_t expression = 0;  // speaker code mod 10; 7..9 hide the plate
    uint8_t hasText = 0;
};

struct DialoguePlayer {
    std::vector<DialogueRecord> records;
    int32_t position = -1;  // current record; -1 before the first and after the last
    uint16_t command = 0;   // the current record's command
    uint8_t active = 0;     // runs: the stage clock stands and the ship holds fire
    uint8_t waiting = 0;    // a box is up and the player waits
    uint16_t timer = 0;     // frames since the current box appeared
    DialogueBox current;
    DialogueBox previous;
};

// Frames a box stays at most; a box's slide-in; command 21's longest wait.
constexpr int kDialogueBoxFrames = 300;
constexpr int kDialogueSlideFrames = 40;

// Parses a record array of 132-byte records. False when the header cannot be
// read, the size field is not 132 or the records run past the bytes; the
// player is then left empty.
bool LoadDialogue(DialoguePlayer& player, const uint8_t* bytes, uint32_t size);

// Becomes active; the next step goes on after the current position.
void StartDialogue(DialoguePlayer& player);

// Once per stage frame while active. Command 30 adds its notice to notices
// (may be null).
void DialogueStep(DialoguePlayer& player, const FrameInput& input, TaskList* notices);

// Draws the boxes on the current draw target in field coordinates (the
// stage's field picture); call while active.
void DrawDialogue(const DialoguePlayer& player);
