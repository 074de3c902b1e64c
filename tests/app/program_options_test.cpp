/*
 * Checks how the command line becomes an action and a text: no words means play, help and version
 * are answered, and anything else is refused with the word named.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/program_options.h"

namespace {

ProgramCommand Parse(std::vector<const char*> args) {
    // Stands for argv[0], the program's own name, which the cases leave out.
    args.insert(args.begin(), "orrandel");
    return ParseProgramOptions(static_cast<int>(args.size()), args.data(), "1.2.3");
}

TEST(ProgramOptions, OnlyHelpAndVersionAreUnderstood) {
    EXPECT_EQ(Parse({}).action, ProgramAction::kPlay);
    const ProgramCommand help = Parse({"--help"});
    EXPECT_EQ(help.action, ProgramAction::kHelp);
    EXPECT_NE(help.text.find("usage: orrandel"), std::string::npos);
    EXPECT_EQ(Parse({"-h"}).action, ProgramAction::kHelp);
    const ProgramCommand version = Parse({"--version"});
    EXPECT_EQ(version.action, ProgramAction::kVersion);
    EXPECT_EQ(version.text, "orrandel 1.2.3\n");
}

TEST(ProgramOptions, AnyOtherWordIsRefusedByName) {
    // Also after a known option, and words that only look like options.
    for (std::vector<const char*> args : {std::vector<const char*>{"--fullscreen"}, {"--help", "--frames"},
                                          {"play"}, {"--version=2"}, {""}}) {
        // The refused word is last in each list, so args.back() names it: {"--help", "--frames"}
        // must be refused for --frames, although --help alone is accepted.
        const ProgramCommand command = Parse(args);
        EXPECT_EQ(command.action, ProgramAction::kRefused) << args.back();
        EXPECT_NE(command.text.find(std::string("unknown option '") + args.back() + "'"), std::string::npos);
        EXPECT_NE(command.text.find("--help"), std::string::npos);
    }
    EXPECT_EQ(kRefusedOptionsExitCode, 2);
}

}  // namespace
