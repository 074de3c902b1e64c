/*
 * Turns the command line into an action and the text to print, leaving the printing and exiting to
 * the caller.
 */
#include "app/program_options.h"

namespace {

const char* const kUsage =
    "usage: orrandel [--help | --version]\n"
    "Orrandel, a vertical bullet-curtain shooter.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Settings are changed in the game's options and kept in config.ini.\n"
    "F12 saves a screenshot; Alt+Enter or F11 switches between window and full\n"
    "screen.\n";

}  // namespace

ProgramCommand ParseProgramOptions(int argc, const char* const* argv, const std::string& version) {
    ProgramCommand command;
    // Starts at 1 because argv[0] is the program's own name. Known options don't end the loop:
    // with "--help --version" the later one wins, and an unknown word after either still refuses
    // the line. With no arguments the default kPlay stands.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            command.action = ProgramAction::kHelp;
            command.text = kUsage;
        } else if (arg == "--version") {
            command.action = ProgramAction::kVersion;
            command.text = "orrandel " + version + "\n";
        } else {
            command.action = ProgramAction::kRefused;
            command.text = "orrandel: unknown option '" + arg + "'\nTry 'orrandel --help'.\n";
            return command;  // the first unknown word decides
        }
    }
    return command;
}
