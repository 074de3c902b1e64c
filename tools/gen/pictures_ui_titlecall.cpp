// img\stage_titlecall.png and img\stage_titlecall2.png: the characters the
// stage-title notices are spelled with, one character per cell.
#include <string>
#include <vector>

#include "pictures_ui_files.h"
#include "pictures_ui_style.h"

namespace {

// A brush-like character: white, a dark red rim and a soft shadow. In
// English a piece holds a word, lettered smaller so that it fits.
void TitleChar(Canvas& c, int x, int y, int size, const std::string& ch, int englishPercent) {
    if (ch.empty() || ch == " ") return;
    EnglishLettering latin;
    const int letter = size * (PictureLanguage() == kLanguageEnglish ? englishPercent : 86) / 100;
    Canvas shadow(size, size);
    DrawTextIn(shadow, ch, 3, 3, size, size, letter, {0, 0, 0, 150}, Align::Center, {0, 0, 0, 100}, size / 20 + 1);
    c.blit(shadow, x, y);
    ui::GradientLabel(c, ch, x, y, size, size, letter, ui::kWhite, {255, 226, 190, 255}, {120, 24, 20, 255},
                      size / 25 + 1, Align::Center, size / 40);
}

std::vector<std::string> SplitChars(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = s[i];
        size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

bool WriteTitleCallPictures(const GenContext& ctx) {
    // The big pieces spell "第 <n> 章" down the field: 0 is the head, 2 the tail,
    // 1, 3 and 4 the numbers the notice picks by stage; the rest are spares.
    // In English: "Stage", the number, and a dot to close it.
    const char* const japanese[] = {"第", "一", "章", "二", "終", "三", "四", "五", "話"};
    const char* const english[] = {"Stage", "1", "\u2022", "2", "Final", "3", "4", "5", "Tale"};
    const bool inEnglish = PictureLanguage() == kLanguageEnglish;
    Canvas b(300, 300);
    for (int k = 0; k < 9; ++k) {
        int x = 100 * (k % 3), y = 100 * (k / 3);
        TitleChar(b, x, y, 100, inEnglish ? english[k] : japanese[k], inEnglish && english[k][1] ? 34 : 86);
        RegisterCell("img\\stage_titlecall.png", x, y, 100, 100, std::to_string(k) + " " + japanese[k]);
    }
    // Row v holds the title of stage v + 1, nine characters read in two columns.
    const char* const titles[] = {"夕映えの里風渡る野", "紅に染まる森影法師", "月下の鎮守社宵祭り", "霧の湖を越えて行く",
                                  "秋風の果てに還る空"};
    // In English a piece holds a word; the columns break where the Japanese
    // ones do (after five pieces for stage 1, six for stage 2).
    const std::vector<std::vector<std::string>> words = {
        {"The", "Village", "of", "Evening", "Glow", "Where", "Winds", "Cross", "Fields"},
        {"The", "Forest", "Dyed", "Deep", "Crimson", "", "And", "Its", "Shades"},
        {"Night", "Fair", "at the", "Moonlit", "Shrine", "", "", "", ""},
        {"Across", "the", "Lake", "of", "Mist", "", "", "", ""},
        {"To", "the", "Sky", "Where", "the", "Autumn", "Winds", "End", ""},
    };
    Canvas s(600, 300);
    for (int v = 0; v < 5; ++v) {
        std::vector<std::string> chars = inEnglish ? words[v] : SplitChars(titles[v]);
        for (int i = 0; i < 10; ++i) {
            int x = 60 * i, y = 60 * v;
            std::string ch = i < int(chars.size()) ? chars[i] : "";
            TitleChar(s, x, y, 60, ch, 34);
            RegisterCell("img\\stage_titlecall2.png", x, y, 60, 60, ch.empty() ? "-" : ch);
        }
    }
    return WritePicture(ctx, "img\\stage_titlecall.png", b) && WritePicture(ctx, "img\\stage_titlecall2.png", s);
}
