// The headless runner's command line, input script and state dump.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "headless/input_script.h"
#include "headless/options.h"
#include "headless/state_dump.h"
#include "kit/kit.h"

namespace {

// Puts a program name in front, since the parser takes a whole argv and the tests list just the
// options. The vector is taken by value, so the insertion leaves the caller's list as it was.
bool Parse(std::vector<const char*> args, HeadlessOptions* options, std::string* error) {
    args.insert(args.begin(), "orrandel-headless");
    return ParseHeadlessOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(HeadlessOptions, ReadsEveryOption) {
    HeadlessOptions o;
    std::string error;
    // The second shot has two colons. The frame ends at the first one, so the rest, "dir/b:c.png",
    // stays whole as the file name.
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
    EXPECT_TRUE(o.verifyReplayFile.empty());
    EXPECT_TRUE(o.drawAll);
    EXPECT_TRUE(ShotAt(o.shots, 120));
    EXPECT_FALSE(ShotAt(o.shots, 11));

    // The same options object is parsed into again. drawAll was true from the first command line,
    // so finding it false shows that a parse starts from the defaults and does not add to what was
    // there.
    ASSERT_TRUE(Parse({"--shot", "5:x.png"}, &o, &error));
    EXPECT_FALSE(o.drawAll) << "only the shots are drawn unless asked";
}

TEST(HeadlessOptions, CapturesTheMixOrPlaysIt) {
    HeadlessOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--audio-stats", "a.json", "--audio-wav", "a.wav"}, &o, &error)) << error;
    EXPECT_EQ(o.audioStatsFile, "a.json");
    EXPECT_EQ(o.audioWavFile, "a.wav");
    EXPECT_FALSE(o.sound);
    // Reuses the object that still names the two capture files. This must succeed although a
    // capture together with --sound or --realtime is refused, so the old names have to be cleared
    // before the combination is judged.
    ASSERT_TRUE(Parse({"--sound", "--realtime"}, &o, &error)) << error;
    EXPECT_TRUE(o.sound);
    EXPECT_TRUE(o.audioStatsFile.empty());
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

TEST(HeadlessOptions, TheInvulnerableFixtureGoesWithABulletFixture) {
    HeadlessOptions o;
    std::string error;
    // "invulnerable" shares the --fixture option but sets a flag of its own, so the bullet fixture
    // stays kNone.
    ASSERT_TRUE(Parse({"--fixture", "invulnerable"}, &o, &error)) << error;
    EXPECT_TRUE(o.invulnerable);
    EXPECT_EQ(o.fixture, BulletFixture::kNone);
    // Two --fixture options on one line add up here: the later "invulnerable" must not overwrite
    // "rain". The replay check test below gives the pair in the opposite order.
    ASSERT_TRUE(Parse({"--fixture", "rain", "--fixture", "invulnerable"}, &o, &error)) << error;
    EXPECT_TRUE(o.invulnerable);
    EXPECT_EQ(o.fixture, BulletFixture::kRain);
    ASSERT_TRUE(Parse({"--fixture", "absorb"}, &o, &error)) << error;
    EXPECT_FALSE(o.invulnerable);
}

TEST(HeadlessOptions, TheReplayCheckTakesAFile) {
    HeadlessOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--fixture", "invulnerable", "--fixture", "absorb", "--verify-replay", "rpy/a.rpy"}, &o, &error))
        << error;
    EXPECT_TRUE(o.invulnerable);
    EXPECT_EQ(o.fixture, BulletFixture::kAbsorb);
    EXPECT_EQ(o.verifyReplayFile, "rpy/a.rpy");
}

TEST(HeadlessOptions, RefusesWhatItDoesNotKnow) {
    // Covers unknown words, options without their value, and values that do not fit: zero or
    // negative frames, trailing letters as in "12x", a number too large for a 32-bit int, and a
    // shot lacking its frame, colon or file name.
    const std::vector<std::vector<const char*>> bad = {
        {"--fast"}, {"frames"}, {"--frames"}, {"--frames", "0"}, {"--frames", "12x"},
        {"--frames", "-3"}, {"--shot", "10"}, {"--shot", "x:a.png"}, {"--shot", "5:"},
        {"--input"}, {"--frames", "99999999999"}, {"--fixture"}, {"--fixture", "nope"}, {"--verify-replay"},
        {"--audio-stats"}, {"--audio-wav"},
        // The capture runs on game time, the sound device on the real clock.
        {"--audio-stats", "a.json", "--realtime"}, {"--audio-wav", "a.wav", "--sound"},
    };
    // Each command line gets fresh options and an empty error, so a message left by an earlier
    // case cannot satisfy the check that a refusal explains itself.
    for (const auto& args : bad) {
        HeadlessOptions o;
        std::string error;
        EXPECT_FALSE(Parse(args, &o, &error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(InputScript, LinesHoldUntilTheNextLine) {
    InputScript script;
    std::string error;
    // Besides the holding of lines, this text exercises leading blanks, wide gaps, comments after
    // the input, an empty line and a stick value at its lower limit of -1000.
    ASSERT_TRUE(script.Parse("# warm-up\n"
                             "5 A\n"
                             "  10   up+right+B  300 -1000  # diagonal\n"
                             "\n"
                             "20 -\n"
                             "21 L+R+E+M+X+Y+Z+C+down+left\n",
                             "in.txt", &error))
        << error;
    // Nothing is held before the first line's frame: frames 1 to 4 are empty and A begins exactly
    // at 5, then lasts through 9, the frame before the next line.
    EXPECT_EQ(script.At(1).bits, 0u);
    EXPECT_EQ(script.At(4).bits, 0u);
    EXPECT_EQ(script.At(5).bits, uint32_t(kPadA));
    EXPECT_EQ(script.At(9).bits, uint32_t(kPadA));
    // Frame 15 has no line of its own, so it takes the one at 10, stick position included.
    ScriptedPad p = script.At(15);
    EXPECT_EQ(p.bits, uint32_t(kPadUp | kPadRight | kPadB));
    EXPECT_EQ(p.stickX, 300);
    EXPECT_EQ(p.stickY, -1000);
    // The "-" line names no stick values, and the stick returns to the centre instead of keeping
    // 300, -1000 from the line before.
    EXPECT_EQ(script.At(20).bits, 0u);
    EXPECT_EQ(script.At(20).stickX, 0);
    EXPECT_EQ(script.At(100000).bits,
              uint32_t(kPadL | kPadR | kPadE | kPadM | kPadX | kPadY | kPadZ | kPadC | kPadDown | kPadLeft));
}

TEST(InputScript, BadLinesNameFileAndLine) {
    // The second field is how the error must begin: the script's name and the number of the bad
    // line.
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
        // rfind with position 0 can match at the very start alone, so this tests that the message
        // begins with the place.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.text << " -> " << error;
    }
}

TEST(InputScript, WaitsCountFromWhereTheSituationIsFirstSeen) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("2 A\n"
                             "3 -\n"
                             "wait continue   # after the last life\n"
                             "1 A\n"
                             "2 -\n"
                             "wait play 2\n"
                             "10 E\n",
                             "in.txt", &error))
        << error;
    // Frames in a block are relative. The first block ends at pass 3 and the continue offer is
    // seen then, so frame 1 of the second block is pass 4. Stage 2 is seen at pass 25, which makes
    // frame 10 of the third block pass 35.
    ScriptPlayer player(script);
    // The game shows the continue offer on passes 2 to 19 (the first block
    // is still playing on 2 and 3), and stage 2 in play from pass 25.
    auto game = [](int pass) {
        // Captures the pass by value, because the returned function is called after game() itself
        // has ended.
        return [pass](const Situation& s) {
            if (s.kind == Situation::kContinue) return pass >= 2 && pass < 20;
            return s.kind == Situation::kPlay && s.stage == 2 && pass >= 25;
        };
    };
    std::vector<uint32_t> bits;
    for (int pass = 1; pass <= 40; ++pass) {
        // The order matters: the pad is read for the pass first, and what the game shows after it
        // can change the input from the next pass on.
        bits.push_back(player.PadFor(pass).bits);
        player.AfterPass(pass, game(pass));
    }
    const uint32_t A = kPadA, E = kPadE;
    const std::vector<uint32_t> expected = {
        0, A, 0,                                    // passes 1-3: the first block
        A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 4-25: continue seen at 3
        0, 0, 0, 0, 0, 0, 0, 0, 0, E, E, E, E, E, E,  // 26-40: stage 2 in play at 25
    };
    EXPECT_EQ(bits, expected);
    EXPECT_EQ(player.PendingWait(), "");

    // A second player on the same script starts again from the first block. No situation ever
    // comes up for it, so it stays at the first wait, which PendingWait names.
    ScriptPlayer stuck(script);
    for (int pass = 1; pass <= 10; ++pass) {
        stuck.PadFor(pass);
        stuck.AfterPass(pass, [](const Situation&) { return false; });
    }
    EXPECT_EQ(stuck.PendingWait(), "continue");
}

TEST(InputScript, TapsRepeatAndUntilCutsTheLinesBeforeItShort) {
    InputScript script;
    std::string error;
    // The range reads as first frame, last frame and step: 3, 3 + 4 = 7 and 7 + 4 = 11. The stick
    // values belong to each press.
    ASSERT_TRUE(script.Parse("3..11/4 A+B 0 500\n"
                             "until clear 2\n"
                             "2 E\n",
                             "in.txt", &error))
        << error;
    ASSERT_EQ(script.Blocks().size(), 2u);
    const std::vector<ScriptedPad>& taps = script.Blocks()[0].lines;
    // Presses and releases alternate, so even entries are presses: entry 4 is the third press at
    // 11 and entry 5 its release at 13.
    ASSERT_EQ(taps.size(), 6u);  // pressed at 3, 7, 11, released two frames later
    EXPECT_EQ(taps[4].frame, 11);
    EXPECT_EQ(taps[4].bits, uint32_t(kPadA | kPadB));
    EXPECT_EQ(taps[4].stickY, 500);
    EXPECT_EQ(taps[5].frame, 13);
    EXPECT_EQ(taps[5].bits, 0u);

    // The tally shows at pass 8, before the taps are over; the next block
    // starts with nothing held.
    ScriptPlayer player(script);
    std::vector<uint32_t> bits;
    for (int pass = 1; pass <= 12; ++pass) {
        bits.push_back(player.PadFor(pass).bits);
        player.AfterPass(pass, [pass](const Situation& s) { return s.kind == Situation::kClear && pass >= 8; });
    }
    const uint32_t AB = kPadA | kPadB, E = kPadE;
    // Clear is seen at pass 8, so pass 9 is frame 1 of the second block, with nothing held, and
    // pass 10 is its frame 2 with E. Had the taps gone on, passes 11 and 12 would show A and B
    // instead.
    EXPECT_EQ(bits, (std::vector<uint32_t>{0, 0, AB, AB, 0, 0, AB, AB, 0, E, E, E}));
}

TEST(InputScript, WaitsNameKnownSituations) {
    // Refused are a missing or unknown situation, stage 3, a stage given to the title, an extra
    // number, a range running backwards, a step of 1, which would press again before the release
    // two frames later, and an empty step.
    const char* bad[] = {"wait\n",       "wait tally\n",   "wait play 3\n", "wait title 1\n",
                         "until play 1 2\n", "2..1/4 A\n", "1..9/1 A\n",  "1..9/ A\n"};
    for (const char* text : bad) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(std::string("1 A\n") + text, "in.txt", &error)) << text;
        EXPECT_EQ(error.rfind("in.txt:2:", 0), 0u) << text << " -> " << error;
    }
    InputScript script;
    std::string error;
    // The names that must be accepted, some of them with a stage number. Pause, clear and dialogue
    // take one here, while the ending is refused with one below.
    EXPECT_TRUE(script.Parse("wait title\nwait pause 1\nwait practice-menu\nwait name-entry\nwait clear 2\n"
                             "wait dialogue 1\nwait result\nwait ending\nwait replay-menu\nwait music-room\n"
                             "wait spell-list\n",
                             "in.txt", &error))
        << error;
    EXPECT_FALSE(script.Parse("wait ending 1\n", "in.txt", &error)) << "the ending has no stage";
}

// Shots in a script count from their block's wait, like its input.
TEST(InputScript, ShotsCountFromTheirWait) {
    InputScript script;
    std::string error;
    // The shot at frame 2 stands before the input at frame 1, and two shots share frame 3. Both
    // are allowed, so the rule that frames must increase among input lines does not bind shots.
    ASSERT_TRUE(script.Parse("2 shot early.png\n"
                             "1 A\n"
                             "wait result\n"
                             "3 shot a.png\n"
                             "3 shot b.png\n"
                             "5 A\n",
                             "in.txt", &error))
        << error;
    ScriptPlayer player(script);
    EXPECT_EQ(player.ShotCount(), 3u);
    std::vector<std::pair<int, std::string>> taken;
    for (int pass = 1; pass <= 20; ++pass) {
        player.PadFor(pass);
        // Shots are asked for before AfterPass, which may move the player to its next block and so
        // change what the frames count from.
        for (const std::string& file : player.ShotsAt(pass)) taken.emplace_back(pass, file);
        player.AfterPass(pass, [pass](const Situation& s) { return s.kind == Situation::kResult && pass >= 10; });
    }
    // Frame 2 of the first block is pass 2. The result is seen at pass 10, so frame 3 of the next
    // block is pass 13, where both files come out in script order.
    EXPECT_EQ(taken, (std::vector<std::pair<int, std::string>>{{2, "early.png"}, {13, "a.png"}, {13, "b.png"}}));
    for (const char* bad : {"0 shot a.png\n", "x shot a.png\n", "1 shot\n"}) {
        EXPECT_FALSE(script.Parse(bad, "in.txt", &error)) << bad;
        EXPECT_EQ(error.rfind("in.txt:1:", 0), 0u) << bad << " -> " << error;
    }
}

TEST(StateDump, HoldsEveryFieldByName) {
    PlayStateRecord p;
    p.scoreLow = 12345678;
    p.enemiesDestroyedAll = 9;
    p.replaySlot = 15;
    std::string json = PlayStateJson(p);
    // The last two values are never set above; they are the defaults of a fresh record, which the
    // dump writes out like the others.
    for (const char* expected : {"\"scoreLow\": 12345678", "\"enemiesDestroyedAll\": 9",
                                 "\"replaySlot\": 15", "\"difficulty\": 2", "\"replayWriteFailed\": 0"})
        EXPECT_NE(json.find(expected), std::string::npos) << expected;
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
    EXPECT_EQ(json.find("beamSegments"), std::string::npos) << "no stage seen, no stage fields";
}

// The stage counts come from the optional second argument, which the test above leaves out. Each
// current count differs from its maximum, so a dump that swapped the two would fail.
TEST(StateDump, AddsWhatItSawOfTheStage) {
    StageWatch w;
    w.seen = true;
    w.bullets = 7;
    w.beamSegments = 48;
    w.maxBeamSegments = 143;
    w.rings = 2;
    w.maxRings = 3;
    const std::string json = PlayStateJson(PlayStateRecord{}, &w);
    for (const char* expected : {"\"bullets\": 7", "\"beamSegments\": 48", "\"maxBeamSegments\": 143",
                                 "\"rings\": 2", "\"maxRings\": 3"})
        EXPECT_NE(json.find(expected), std::string::npos) << expected;
}

}  // namespace
