/*
 * Decodes a stage's packed conversation records and plays them one box at a time. Loading fills
 * the player's record list, starting only raises active, and each step then runs commands until
 * one leaves a wait standing or ends the step. The position is kept between conversations, so a
 * new start goes on where the last one stopped. The timer serves twice: here it decides when to
 * move on, and the drawing code takes the slide from it.
 */
#include "stage/dialogue.h"

#include <cstring>

#include "app/assets/fonts.h"
#include "app/input.h"
#include "objects/spawner/spawner_classes.h"
#include "stage/stage_data.h"

namespace {

constexpr uint8_t kShotBit = 0x10;    // logical button 0
constexpr uint8_t kSwitchBit = 0x80;  // logical button 3
constexpr int32_t kTitleCardNotice = 120;
constexpr int kBoxFontSize = 16;

// Reads 132 bytes without a check: command at 0, the lines at 2 and 66, param at 130. Numbers are
// put together low byte first, so bytes E7 03 give 999 on any host.
DialogueRecord DecodeRecord(const uint8_t* p) {
    DialogueRecord r;
    r.command = static_cast<uint16_t>(p[0] | p[1] << 8);
    std::memcpy(r.line1, p + 2, kDialogueLineBytes);
    std::memcpy(r.line2, p + 66, kDialogueLineBytes);
    r.param = static_cast<uint16_t>(p[130] | p[131] << 8);
    return r;
}

// At most 63 bytes: a line that fills its field without a NUL still ends.
void CopyLine(char (&to)[kDialogueLineBytes], const char (&from)[kDialogueLineBytes]) {
    std::memset(to, 0, sizeof to);
    std::memcpy(to, from, kDialogueLineBytes - 1);
}

int32_t LineWidth(const char* line, KitFont font) {
    if (line[0] == '\0' || font < 0) return 0;
    const int width = GetStringWidthWithFont(line, font);
    return width > 0 ? width : 0;
}

bool SpeaksFromLeft(int group) {
    return (group >= 1 && group <= 4) || (group >= 11 && group <= 13);
}

// The speaker code splits in decimal: param 123 gives group 12 and expression 3, and group 12
// speaks from the left.
void FillBox(DialogueBox& box, const DialogueRecord& r) {
    box.font = FontOfSize(kBoxFontSize);
    CopyLine(box.line1, r.line1);
    CopyLine(box.line2, r.line2);
    box.width1 = LineWidth(box.line1, box.font);
    box.width2 = LineWidth(box.line2, box.font);
    box.group = static_cast<uint8_t>(r.param / 10);
    box.expression = static_cast<uint8_t>(r.param % 10);
    box.leftSide = SpeaksFromLeft(r.param / 10) ? 1 : 0;
    box.hasText = 1;
}

void ShiftBoxes(DialoguePlayer& p) {
    // The old box must be saved before the reset, as it is still drawn sliding away; after a clear
    // the blank current box has no text and draws nothing.
    p.previous = p.current;
    p.current = DialogueBox{};
}

bool StillWaiting(const DialoguePlayer& p) {
    return p.waiting && p.timer <= kDialogueBoxFrames &&
           (p.command != kDialogueClear || p.timer <= kDialogueSlideFrames);
}

}  // namespace

bool LoadDialogue(DialoguePlayer& player, const uint8_t* bytes, uint32_t size) {
    player = DialoguePlayer{};
    RecordArray array;
    // This check must come before the decoding, which trusts that every record is whole.
    if (!ReadRecordArray(bytes, size, kDialogueRecordSize, array)) return false;
    player.records.resize(array.count);
    for (uint32_t i = 0; i < array.count; ++i)
        player.records[i] = DecodeRecord(array.records + i * kDialogueRecordSize);
    return true;
}

void StartDialogue(DialoguePlayer& player) { player.active = 1; }

void DialogueStep(DialoguePlayer& p, const FrameInput& input, TaskList* notices) {
    const int32_t count = static_cast<int32_t>(p.records.size());
    while (!StillWaiting(p)) {
        p.position += 1;
        if (count == 0 || p.position >= count) {
            // Past the end: a wait that ends later starts over at record 0.
            p.position = -1;
            break;
        }
        const DialogueRecord& r = p.records[static_cast<size_t>(p.position)];
        // Restarted for each record, because both the wait limit and the slide count from here.
        p.timer = 0;
        p.command = r.command;
        bool endStep = false;
        switch (r.command) {
            case kDialogueEnd:
                p.active = 0;
                p.waiting = 0;
                // Without this the loop would run on into the next conversation, since nothing is
                // waiting any more.
                endStep = true;
                break;
            case kDialogueSay:
                ShiftBoxes(p);
                FillBox(p.current, r);
                p.waiting = 1;
                break;
            case kDialogueClear:
                ShiftBoxes(p);
                p.waiting = 1;
                break;
            case kDialogueNotice:
                CreateNotice(notices, kTitleCardNotice, r.param);
                p.active = 1;
                break;
            case kDialogueWait:
                p.waiting = 0;
                endStep = true;
                break;
            // The loop goes on after a break, so a following box is already set up, with waiting
            // on, while active is 0.
            default:  // kDialogueBreak and unknown commands
                p.active = 0;
                p.waiting = 0;
                break;
        }
        if (endStep) break;
    }

    if (!p.waiting) return;
    p.timer += 1;
    const bool shotPressed = (input.pressed & kShotBit) != 0;
    const bool switchHeld = (input.buttons & kSwitchBit) != 0;
    // One past the limit, so the next step's wait test fails; it is also past the slide, so the
    // box is drawn at rest until then.
    constexpr uint16_t kSkipped = kDialogueBoxFrames + 1;
    if (p.timer < kDialogueSlideFrames) {
        // While the box slides in, shot skips it and a held switch runs at triple speed.
        if (shotPressed) p.timer = kSkipped;
        else if (switchHeld) p.timer += 2;
    } else if (shotPressed || switchHeld) {
        p.timer = kSkipped;
    }
}
