// Message boxes through SDL. When boxes are switched off (headless runs) or
// none can be shown, the message goes to the log so that it is not lost, and a
// question takes the safe answer, No. A box that was wanted but could not be
// shown (no display) is also written to the standard error, for a player who
// started the game from a terminal.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "kit/kit.h"
#include "kit/text/text_encoding.h"

namespace {

std::string& YesLabel() {
    static std::string& label = *new std::string("Yes");
    return label;
}
std::string& NoLabel() {
    static std::string& label = *new std::string("No");
    return label;
}

int AnswerWithoutBox(std::string_view sjisTitle, std::string_view sjisText, KitMessageKind kind) {
    std::string line(sjisTitle);
    line += ": ";
    line += sjisText;
    if (line.empty() || line.back() != '\n') line += '\n';
    LogLine(line);
    return kind == kMessageQuestion ? 0 : 1;
}

}  // namespace

void SetQuestionButtons(std::string_view yesSjis, std::string_view noSjis) {
    YesLabel() = SjisToUtf8(yesSjis);
    NoLabel() = SjisToUtf8(noSjis);
}

int ShowMessageBox(std::string_view sjisTitle, std::string_view sjisText, KitMessageKind kind) {
    if (!GetKitOptions().messageBoxes) return AnswerWithoutBox(sjisTitle, sjisText, kind);

    const std::string title = SjisToUtf8(sjisTitle);
    const std::string text = SjisToUtf8(sjisText);
    SDL_MessageBoxButtonData okButton{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"};
    SDL_MessageBoxButtonData questionButtons[2] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, YesLabel().c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, NoLabel().c_str()},
    };
    SDL_MessageBoxData box{};
    // Over the game's window, so that a full-screen window does not hide it.
    box.window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr;
    box.flags = kind == kMessageWarning ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
    box.title = title.c_str();
    box.message = text.c_str();
    if (kind == kMessageQuestion) {
        box.numbuttons = 2;
        box.buttons = questionButtons;
    } else {
        box.numbuttons = 1;
        box.buttons = &okButton;
    }
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        std::fprintf(stderr, "orrandel: %s%s%s\n", title.c_str(), title.empty() ? "" : ": ", text.c_str());
        return AnswerWithoutBox(sjisTitle, sjisText, kind);
    }
    // Closing the box without a button counts as No (or OK for a notice).
    if (pressed < 0) return kind == kMessageQuestion ? 0 : 1;
    return pressed;
}
