/*
 * Plays short dialogues and checks the player's state after each step, one step standing for one
 * frame. Commands are encoded to bytes, loaded into a DialoguePlayer and started with
 * StartDialogue; DialogueStep then moves it on, and the tests read position, active, waiting and
 * the current and previous boxes. Loading comes before starting, and an opening box appears only
 * on the first step after the start, so step numbers count from 1. Damaged entries, skipping by
 * button, stopping commands and running off the end are covered too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/input.h"
#include "objects/tasks/task_list.h"
#include "stage/information.h"
#include "dialogue_test_records.h"
#include "stage/dialogue.h"
#include "stage_data_guarded_bytes.h"

namespace {

constexpr uint8_t kShot = 0x10, kSwitch = 0x80;

using namespace dialoguetest;

// A loaded player, started as the script's dialogue event starts it.
DialoguePlayer Started(const std::vector<Cmd>& cmds) {
    DialoguePlayer p;
    // EXPECT, not ASSERT: the ASSERT macros return without a value, so they cannot stand in a
    // function that returns a player.
    EXPECT_TRUE(Load(p, Encode(cmds)));
    StartDialogue(p);
    return p;
}

FrameInput Input(uint8_t held, uint8_t pressed = 0) {
    FrameInput in;
    in.buttons = held;
    in.pressed = pressed;
    return in;
}

void Step(DialoguePlayer& p, FrameInput in = {}) { DialogueStep(p, in, nullptr); }

// Steps until the current record leaves `from`; the number of the step that
// moved on (1 = the first step), or -1 within `limit` steps.
template <class InputAt>
int StepsUntilLeaving(DialoguePlayer& p, int from, int limit, InputAt inputAt) {
    for (int i = 1; i <= limit; ++i) {
        Step(p, inputAt(i));
        if (p.position != from) return i;
    }
    return -1;
}

TEST(DialogueLoad, DamagedEntriesAreRefusedWithoutReadingPastThem) {
    const std::string good = Encode({Say("a"), {kDialogueEnd}});
    std::string bigCount = good;
    bigCount[4] = 3;
    std::string hugeCount = good;
    // All four count bytes at 0xff read as 4294967295 unsigned; a byte length worked out from that
    // in 32 bits would wrap round and could pass a plain size comparison.
    for (int i = 4; i < 8; ++i) hugeCount[static_cast<size_t>(i)] = '\xff';
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"record size 32", Encode({Say("a")}, 32)},
        {"record size 133", Encode({Say("a")}, 133)},
        {"header cut short", good.substr(0, 6)},
        {"last record cut short", good.substr(0, good.size() - 2)},
        {"count beyond the records", bigCount},
        {"count that overflows", hugeCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuardedBytes exact(c.bytes);
        ASSERT_TRUE(exact.Ok());
        DialoguePlayer p;
        // A stale position gives the -1 below its meaning: a refused load must reset the player,
        // not just leave it alone.
        p.position = 3;
        EXPECT_FALSE(LoadDialogue(p, exact.Data(), exact.Size()));
        EXPECT_TRUE(p.records.empty());
        EXPECT_EQ(p.position, -1);
        EXPECT_EQ(p.active, 0);
    }
}

TEST(DialogueLoad, RecordsDecodeAndPlayerStartsIdle) {
    DialoguePlayer p;
    ASSERT_TRUE(Load(p, Encode({{kDialogueSay, "first", "second", 137}, {kDialogueNotice, "", "", 1}})));
    ASSERT_EQ(p.records.size(), 2u);
    EXPECT_EQ(p.records[0].command, kDialogueSay);
    EXPECT_STREQ(p.records[0].line1, "first");
    EXPECT_STREQ(p.records[0].line2, "second");
    EXPECT_EQ(p.records[0].param, 137);
    EXPECT_EQ(p.records[1].command, kDialogueNotice);
    EXPECT_EQ(p.position, -1);
    EXPECT_EQ(p.active, 0);
    EXPECT_EQ(p.waiting, 0);
}

// The tens of the code are the group and its last digit the expression: 136 gives group 13,
// expression 6. The side goes by group: 1, 4, 11 and 13 are on the left; 0, 5, 10, 14 and 15 are
// not.
TEST(DialogueBoxes, SpeakerCodeGivesSideGroupAndExpression) {
    struct Case {
        uint16_t param;
        int group, expression, left;
    };
    const Case cases[] = {
        {0, 0, 0, 0},    {10, 1, 0, 1},  {43, 4, 3, 1},  {57, 5, 7, 0},  {109, 10, 9, 0},
        {110, 11, 0, 1}, {136, 13, 6, 1}, {140, 14, 0, 0}, {159, 15, 9, 0},
    };
    for (const Case& c : cases) {
        DialoguePlayer p = Started({Say("x", c.param), {kDialogueEnd}});
        Step(p);
        EXPECT_EQ(p.current.hasText, 1);
        EXPECT_EQ(p.current.group, c.group) << c.param;
        EXPECT_EQ(p.current.expression, c.expression) << c.param;
        EXPECT_EQ(p.current.leftSide, c.left) << c.param;
    }
}

// A text of 64 characters fills its field and leaves no room for a closing zero, so the loaded
// line gives up its last character to have one. Without it strlen would run on.
TEST(DialogueBoxes, LineFillingItsFieldIsCutTo63Bytes) {
    DialoguePlayer p = Started({{kDialogueSay, std::string(64, 'a'), std::string(70, 'b'), 10}});
    Step(p);
    EXPECT_EQ(std::strlen(p.current.line1), 63u);
    EXPECT_EQ(std::strlen(p.current.line2), 63u);
}

// Step 1 shows the box, so an untouched one stays through step 301 and the next appears on step
// 302. A press shows its result one step later: shot on step 5 brings up B on step 6. Switch held
// from step 30 needs the five steps 30 to 34, but from step 40 only one.
TEST(DialogueTimings, HowLongABoxStays) {
    struct Case {
        const char* name;
        int shotPressedAt;  // step number, 0 = never
        int switchHeldFrom; // step number, 0 = never
        bool shotHeld;      // held all along without a new press
        int movesOnAt;      // the step that shows the next box
    };
    const Case cases[] = {
        {"no input: 300 frames", 0, 0, false, 302},
        {"held shot is not a press", 0, 0, true, 302},
        {"shot during the slide-in", 5, 0, false, 6},
        {"shot on the frame it appears", 1, 0, false, 2},
        {"shot after the slide-in", 100, 0, false, 101},
        {"switch held: done in its 14th frame", 0, 1, false, 15},
        {"switch from frame 40: at once", 0, 40, false, 41},
        {"switch from frame 30: triple speed, then at once", 0, 30, false, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialoguePlayer p = Started({Say("A"), Say("B"), {kDialogueEnd}});
        auto inputAt = [&](int step) {
            uint8_t held = c.shotHeld ? kShot : 0;
            if (c.switchHeldFrom != 0 && step >= c.switchHeldFrom) held |= kSwitch;
            return Input(held, step == c.shotPressedAt ? kShot : 0);
        };
        Step(p, inputAt(1));  // the first box appears on step 1
        ASSERT_EQ(p.position, 0);
        EXPECT_STREQ(p.current.line1, "A");
        // Step 1 is already spent, so the loop's step i is step i + 1 of the dialogue; next + 1
        // turns the result back into that count, 301 becoming 302.
        const int next = StepsUntilLeaving(p, 0, 400, [&](int i) { return inputAt(i + 1); });
        EXPECT_EQ(next + 1, c.movesOnAt);
        EXPECT_STREQ(p.current.line1, "B");
        EXPECT_STREQ(p.previous.line1, "A");
    }
}

TEST(DialogueTimings, ClearGoesOnByItselfAfter40Frames) {
    DialoguePlayer p = Started({Say("A"), {kDialogueClear}, Say("B"), {kDialogueEnd}});
    Step(p, Input(0, kShot));  // A shown and skipped at once
    Step(p);                   // the clear
    EXPECT_EQ(p.position, 1);
    EXPECT_EQ(p.current.hasText, 0);
    EXPECT_STREQ(p.previous.line1, "A");
    EXPECT_EQ(StepsUntilLeaving(p, 1, 100, [](int) { return FrameInput{}; }), 41);
    EXPECT_STREQ(p.current.line1, "B");
    EXPECT_EQ(p.previous.hasText, 0);  // the cleared box
}

TEST(DialogueCommands, EndStopsAndTheNextStartGoesOn) {
    DialoguePlayer p = Started({Say("A"), {kDialogueEnd}, Say("B"), {kDialogueEnd}});
    Step(p, Input(0, kShot));
    Step(p);
    EXPECT_EQ(p.active, 0);
    EXPECT_EQ(p.waiting, 0);
    // The position rests on the end record itself, so the next start carries on with the record
    // after it, index 2.
    EXPECT_EQ(p.position, 1);
    StartDialogue(p);
    Step(p);
    EXPECT_EQ(p.active, 1);
    EXPECT_EQ(p.position, 2);
    EXPECT_STREQ(p.current.line1, "B");
}

TEST(DialogueCommands, BreakStopsButPreparesTheNextBox) {
    DialoguePlayer p = Started({Say("A"), {kDialogueBreak}, Say("B"), {kDialogueEnd}});
    Step(p, Input(0, kShot));
    Step(p);
    // Unlike an end, a break runs on to the next record in the same step: B is already current and
    // waiting while active is 0. The next start must not skip it.
    EXPECT_EQ(p.active, 0);
    EXPECT_EQ(p.waiting, 1);
    EXPECT_EQ(p.position, 2);
    EXPECT_STREQ(p.current.line1, "B");
    StartDialogue(p);
    Step(p);
    EXPECT_EQ(p.position, 2);  // B is still up
    EXPECT_EQ(p.active, 1);
}

TEST(DialogueCommands, NoticeWaitAndUnknownCommands) {
    // A notice goes on at once; 999 ends the step without a box; an unknown
    // command stops the dialogue and goes on.
    DialoguePlayer p = Started({{kDialogueNotice, "", "", 1}, {kDialogueWait}, {7}, Say("C"), {kDialogueEnd}});
    // This step uses up records 0 and 1, the notice and then the wait, which leaves waiting at 0.
    // The next step takes the unknown command and C together.
    Step(p);
    EXPECT_EQ(p.position, 1);
    EXPECT_EQ(p.active, 1);
    EXPECT_EQ(p.waiting, 0);
    Step(p);
    EXPECT_EQ(p.position, 3);
    EXPECT_EQ(p.active, 0);
    EXPECT_EQ(p.waiting, 1);
    EXPECT_STREQ(p.current.line1, "C");
}

// The press on step 2 brings up B on step 3; the press on step 4 ends B on step 5, where no record
// is left. active stays 1, so the return to record 0 needs no new start.
TEST(DialogueCommands, PastTheLastRecordAWaitStartsOverAtTheFirst) {
    DialoguePlayer p = Started({Say("A"), Say("B")});
    Step(p);
    Step(p, Input(0, kShot));
    Step(p);
    EXPECT_EQ(p.position, 1);
    Step(p, Input(0, kShot));
    Step(p);  // the wait ends: past the end
    EXPECT_EQ(p.position, -1);
    EXPECT_EQ(p.active, 1);
    Step(p);  // still waiting past 300: starts over
    EXPECT_EQ(p.position, 0);
    EXPECT_STREQ(p.current.line1, "A");
}

TEST(DialogueCommands, EmptyDialogueStaysPut) {
    DialoguePlayer p = Started({});
    // Both ways of skipping are given, since neither may move a player that has no record to go
    // to.
    for (int i = 0; i < 3; ++i) Step(p, Input(kSwitch, kShot));
    EXPECT_EQ(p.position, -1);
    EXPECT_EQ(p.waiting, 0);
}

TEST(DialogueCommands, TitleCardRaisesItsNotice) {
    TaskList notices(10, NodeSizeFor<Information>());
    DialoguePlayer p = Started({{kDialogueNotice, "", "", 1}, Say("A"), {kDialogueEnd}});
    // Called directly because Step passes no notice list. The record's param, 1, arrives as the
    // notice's value.
    DialogueStep(p, FrameInput{}, &notices);
    int count = 0;
    notices.ForEach([&](Task& t) {
        const Information& n = static_cast<Information&>(t);
        EXPECT_EQ(n.kind, 120);
        EXPECT_EQ(n.value, 1);
        ++count;
    });
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(p.current.line1, "A");  // the card does not hold the dialogue up
}

}  // namespace
