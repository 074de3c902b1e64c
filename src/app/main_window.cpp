// The game as players start it.
#include <cstdio>

#include "app/program_options.h"
#include "app/startup.h"
#include "kit/kit.h"

#ifndef ORRANDEL_VERSION
#define ORRANDEL_VERSION "unknown"
#endif

int main(int argc, char** argv) {
    // Options are settled before the kit is configured, so help, version and a refusal print their
    // text and return without reaching RunGame; only kPlay breaks out of the switch.
    const ProgramCommand command = ParseProgramOptions(argc, argv, ORRANDEL_VERSION);
    switch (command.action) {
        case ProgramAction::kHelp:
        case ProgramAction::kVersion:
            std::fputs(command.text.c_str(), stdout);
            return 0;
        case ProgramAction::kRefused:
            // A refusal goes to stderr with its own exit code, so a caller can tell it from
            // requested output.
            std::fputs(command.text.c_str(), stderr);
            return kRefusedOptionsExitCode;
        case ProgramAction::kPlay:
            break;
    }
    KitOptions options;
    options.singleInstance = true;
    SetKitOptions(options);
    return RunGame();
}
