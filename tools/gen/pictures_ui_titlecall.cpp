// img\stage_titlecall.png and img\stage_titlecall2.png: the characters the
// stage-title notices are spelled with, one character per cell.
#include <string>
#include <vector>

#include "pictures_ui_files.h"
#include "pictures_ui_style.h"

namespace {

// A brush-like character: white, a dark red rim and a soft shadow.
void TitleChar(Canvas& c, int x, int y, int size, const std::string& ch) {
    if (ch.empty() || ch == " ") return;
    Canvas shadow(size, size);
    DrawTextIn(shadow, ch, 3, 3, size, size, size * 86 / 100, {0, 0, 0, 150}, Align::Center, {0, 0, 0, 100},
               size / 20 + 1);
    c.blit(shadow, x, y);
    ui::GradientLabel(c, ch, x, y, size, size, size * 86 / 100, ui::kWhite, {255, 226, 190, 255}, {120, 24, 20, 255},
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
    const char* const big[] = {"第", "一", "章", "二", "終", "三", "四", "五", "話"};
    Canvas b(300, 300);
    for (int k = 0; k < 9; ++k) {
        int x = 100 * (k % 3), y = 100 * (k / 3);
        TitleChar(b, x, y, 100, big[k]);
        RegisterCell("img\\stage_titlecall.png", x, y, 100, 100, std::to_string(k) + " " + big[k]);
    }
    // Row v holds the title of stage v + 1, nine characters read in two columns.
    const char* const titles[] = {"夕映えの里風渡る野", "紅に染まる森影法師", "月下の鎮守社宵祭り", "霧の湖を越えて行く",
                                  "秋風の果てに還る空"};
    Canvas s(600, 300);
    for (int v = 0; v < 5; ++v) {
        std::vector<std::string> chars = SplitChars(titles[v]);
        for (int i = 0; i < 10; ++i) {
            int x = 60 * i, y = 60 * v;
            std::string ch = i < int(chars.size()) ? chars[i] : "";
            TitleChar(s, x, y, 60, ch);
            RegisterCell("img\\stage_titlecall2.png", x, y, 60, 60, ch.empty() ? "-" : ch);
        }
    }
    return WritePicture(ctx, "img\\stage_titlecall.png", b) && WritePicture(ctx, "img\\stage_titlecall2.png", s);
}
