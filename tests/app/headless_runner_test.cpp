// The headless runner's command line, input script and state dump.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/headless_input_script.h"
#include "app/headless_options.h"
#include "app/headless_state_dump.h"
#include "kit/kit.h"

namespace {

// Checks the headless runner's text inputs and outputs without starting the runner. Parse puts a
// program name in front of the given arguments, so the real parser sees the layout main would hand
// it, and the option tests read back the filled structure or the error text. The script tests
// parse a whole script from memory and then ask for the pad at chosen frames. The dump tests fill
// a record by hand and search the JSON text for name and value pairs, so they don't depend on
// field order.
bool Parse(std::vector<const char*> args, HeadlessOptions* options, std::string* error) {
    // The vector is taken by value, so this insertion leaves the caller's list as it was.
    // Args.data() is read after the insertion because inserting may move the storage.
    args.insert(args.begin(), "orrandel-headless");
    return ParseHeadlessOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(HeadlessOptions, ReadsEveryOption) {
    HeadlessOptions o;
    std::string error;
    // The second shot's name holds a colon itself: "120:dir/b:c.png" must split at the first
    // colon, into frame 120 and file "dir/b:c.png".
    ASSERT_TRUE(Parse({"--frames", "120", "--input", "in.txt", "--shot", "10:a.png", "--shot",
                       "120:dir/b:c.png", "--dump-state", "s.json", "--realtime", "--fixture", "rain",
                       "--draw-all"},
                      &o, &error))
        << error;
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.inputFile, "in.txt");
    ASSERT_EQ(o.shots.size(), 2u);
    EXPECT_EQ(o.shots[0].frame, 10);
    EXPECT_EQ(o.shots[1].file, "dir/b:c.png");
    EXPECT_EQ(o.dumpStateFile, "s.json");
    EXPECT_TRUE(o.realtime);
    EXPECT_EQ(o.fixture, BulletFixture::kRain);
    EXPECT_TRUE(o.drawAll);
    EXPECT_TRUE(ShotAt(o.shots, 120));
    EXPECT_FALSE(ShotAt(o.shots, 11));

    // The same structure is parsed into again on purpose. DrawAll was set by the first call, so it
    // can come back false only if parsing starts from the defaults instead of adding to what is
    // there.
    ASSERT_TRUE(Parse({"--shot", "5:x.png"}, &o, &error));
    EXPECT_FALSE(o.drawAll) << "only the shots are drawn unless asked";
}

TEST(HeadlessOptions, NamesEveryFixture) {
    const std::pair<const char*, BulletFixture> names[] = {{"gallery", BulletFixture::kGallery},
                                                           {"rain", BulletFixture::kRain},
                                                           {"absorb", BulletFixture::kAbsorb},
                                                           {"beams", BulletFixture::kBeams}};
    for (const auto& [name, fixture] : names) {
        HeadlessOptions o;
        std::string error;
        ASSERT_TRUE(Parse({"--fixture", name}, &o, &error)) << error;
        EXPECT_EQ(o.fixture, fixture) << name;
    }
}

// Invulnerability is a flag of its own while the bullet fixtures share one value, so "--fixture"
// may be given twice, and naming invulnerable after rain keeps rain. The last parse reuses the
// structure and must find the flag cleared.
TEST(HeadlessOptions, TheInvulnerableFixtureGoesWithABulletFixture) {
    HeadlessOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--fixture", "invulnerable"}, &o, &error)) << error;
    EXPECT_TRUE(o.invulnerable);
    EXPECT_EQ(o.fixture, BulletFixture::kNone);
    ASSERT_TRUE(Parse({"--fixture", "rain", "--fixture", "invulnerable"}, &o, &error)) << error;
    EXPECT_TRUE(o.invulnerable);
    EXPECT_EQ(o.fixture, BulletFixture::kRain);
    ASSERT_TRUE(Parse({"--fixture", "absorb"}, &o, &error)) << error;
    EXPECT_FALSE(o.invulnerable);
}

TEST(HeadlessOptions, RefusesWhatItDoesNotKnow) {
    // The refused forms include a missing value, a count below 1, trailing characters after a
    // number, a shot lacking a colon, frame number or file name, and 99999999999, which doesn't
    // fit a 32-bit int.
    const std::vector<std::vector<const char*>> bad = {
        {"--fast"}, {"frames"}, {"--frames"}, {"--frames", "0"}, {"--frames", "12x"},
        {"--frames", "-3"}, {"--shot", "10"}, {"--shot", "x:a.png"}, {"--shot", "5:"},
        {"--input"}, {"--frames", "99999999999"}, {"--fixture"}, {"--fixture", "nope"},
    };
    for (const auto& args : bad) {
        HeadlessOptions o;
        std::string error;
        EXPECT_FALSE(Parse(args, &o, &error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

// A line sets the complete pad state from its frame on, so "5 A" answers for frames 5 to 9 and
// "10" takes over at 10. Frames before the first line are neutral, and the last line holds without
// end, as frame 100000 shows.
TEST(InputScript, LinesHoldUntilTheNextLine) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("# warm-up\n"
                             "5 A\n"
                             "  10   up+right+B  300 -1000  # diagonal\n"
                             "\n"
                             "20 -\n"
                             "21 L+R+E+M+X+Y+Z+C+down+left\n",
                             "in.txt", &error))
        << error;
    EXPECT_EQ(script.At(1).bits, 0u);
    EXPECT_EQ(script.At(4).bits, 0u);
    EXPECT_EQ(script.At(5).bits, uint32_t(kPadA));
    EXPECT_EQ(script.At(9).bits, uint32_t(kPadA));
    ScriptedPad p = script.At(15);
    EXPECT_EQ(p.bits, uint32_t(kPadUp | kPadRight | kPadB));
    EXPECT_EQ(p.stickX, 300);
    EXPECT_EQ(p.stickY, -1000);
    // A line without axes centres the stick. The 300 and -1000 of frame 10 must not carry over to
    // frame 20.
    EXPECT_EQ(script.At(20).bits, 0u);
    EXPECT_EQ(script.At(20).stickX, 0);
    EXPECT_EQ(script.At(100000).bits,
              uint32_t(kPadL | kPadR | kPadE | kPadM | kPadX | kPadY | kPadZ | kPadC | kPadDown | kPadLeft));
}

TEST(InputScript, BadLinesNameFileAndLine) {
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"1 A\n2 a\n", "in.txt:2:"},              // letters are uppercase
        {"1 A\n\n1 B\n", "in.txt:3:"},            // frames must increase
        {"0 A\n", "in.txt:1:"},                   // frames count from 1
        {"1\n", "in.txt:1:"},
        {"1 A 5\n", "in.txt:1:"},                 // stick needs both axes
        {"1 A 5 1001\n", "in.txt:1:"},
        {"1 A+\n", "in.txt:1:"},
        {"1 A B\n", "in.txt:1:"},
        {"x A\n", "in.txt:1:"},
        {"1 A 1 2 3\n", "in.txt:1:"},
    };
    for (const Case& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.text, "in.txt", &error)) << c.text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the place comes first and the wording after it is free.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.text << " -> " << error;
    }
}

TEST(StateDump, HoldsEveryFieldByName) {
    PlayStateRecord p;
    p.scoreLow = 12345678;
    p.enemiesDestroyedAll = 9;
    p.replaySlot = 15;
    std::string json = PlayStateJson(p);
    // The difficulty of 2 and the zero write flag were never assigned here, so they check that
    // untouched fields are dumped with their defaults too.
    for (const char* expected : {"\"scoreLow\": 12345678", "\"enemiesDestroyedAll\": 9",
                                 "\"replaySlot\": 15", "\"difficulty\": 2", "\"replayWriteFailed\": 0"})
        EXPECT_NE(json.find(expected), std::string::npos) << expected;
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
    EXPECT_EQ(json.find("beamSegments"), std::string::npos) << "no stage seen, no stage fields";
}

TEST(StateDump, AddsWhatItSawOfTheStage) {
    StageWatch w;
    w.seen = true;
    w.bullets = 7;
    w.beamSegments = 48;
    w.maxBeamSegments = 143;
    w.rings = 2;
    w.maxRings = 3;
    // The stage fields appear when a watch is passed whose seen flag is set. The call in the test
    // above passes none and gets no stage fields.
    const std::string json = PlayStateJson(PlayStateRecord{}, &w);
    for (const char* expected : {"\"bullets\": 7", "\"beamSegments\": 48", "\"maxBeamSegments\": 143",
                                 "\"rings\": 2", "\"maxRings\": 3"})
        EXPECT_NE(json.find(expected), std::string::npos) << expected;
}

}  // namespace
