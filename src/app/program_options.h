// The game's own command line. It only answers questions about the program
// (--help, --version); nothing on it changes play, which config.ini decides.
#pragma once

#include <string>

enum class ProgramAction { kPlay, kHelp, kVersion, kRefused };

struct ProgramCommand {
    ProgramAction action = ProgramAction::kPlay;
    std::string text;  // what to print: the usage, the version line or why the line was refused
};

// version: the program's version ("1.0.0"), for --version.
ProgramCommand ParseProgramOptions(int argc, const char* const* argv, const std::string& version);

// Exit code of a refused command line.
constexpr int kRefusedOptionsExitCode = 2;
