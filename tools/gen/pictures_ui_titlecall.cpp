// img\stage_titlecall.png and img\stage_titlecall2.png: the pieces the
// stage-title notices are spelled with. Japanese: one character per cell,
// read down columns. English: whole lines (the chapter, then the title in
// two lines), which the game reveals a slice at a time across the field.
#include <string>
#include <vector>

#include "pictures_ui_files.h"
#include "pictures_ui_style.h"

namespace {

// Brush-like lettering: white, a dark red rim and a soft shadow, in a w x h
// rectangle; letter is the largest size tried. A margin keeps the rim and
// the shadow inside the rectangle (a letter cell may lose them at its edge);
// lift raises the text, as Latin lines carry more room above the capitals
// than below the descenders.
void TitleLettering(Canvas& c, int x, int y, int w, int h, const std::string& text, int letter, int margin = 0,
                    int lift = 0) {
    if (text.empty() || text == " ") return;
    const int iw = w - 2 * margin, ih = h - 2 * margin, top = margin - lift;
    Canvas shadow(w, h);
    DrawTextIn(shadow, text, 3 + margin, 3 + top, iw, ih, letter, {0, 0, 0, 150}, Align::Center, {0, 0, 0, 100},
               h / 20 + 1);
    c.blit(shadow, x, y);
    ui::GradientLabel(c, text, x + margin, y + top, iw, ih, letter, ui::kWhite, {255, 226, 190, 255},
                      {120, 24, 20, 255}, h / 25 + 1, Align::Center, h / 40);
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

// The big pieces spell "第 <n> 章" down the field: 0 is the head, 2 the tail,
// 1, 3 and 4 the numbers the notice picks by stage; the rest are spares.
// Row v of the small pieces holds the title of stage v + 1, nine characters
// read in two columns.
bool WriteJapaneseTitleCall(const GenContext& ctx) {
    const char* const chapter[] = {"第", "一", "章", "二", "終", "三", "四", "五", "話"};
    Canvas b(300, 300);
    for (int k = 0; k < 9; ++k) {
        int x = 100 * (k % 3), y = 100 * (k / 3);
        TitleLettering(b, x, y, 100, 100, chapter[k], 86);
        RegisterCell("img\\stage_titlecall.png", x, y, 100, 100, std::to_string(k) + " " + chapter[k]);
    }
    const char* const titles[] = {"夕映えの里風渡る野", "紅に染まる森影法師", "月下の鎮守社宵祭り", "霧の湖を越えて行く",
                                  "秋風の果てに還る空"};
    Canvas s(600, 300);
    for (int v = 0; v < 5; ++v) {
        std::vector<std::string> chars = SplitChars(titles[v]);
        for (int i = 0; i < 10; ++i) {
            int x = 60 * i, y = 60 * v;
            std::string ch = i < int(chars.size()) ? chars[i] : "";
            TitleLettering(s, x, y, 60, 60, ch, 51);
            RegisterCell("img\\stage_titlecall2.png", x, y, 60, 60, ch.empty() ? "-" : ch);
        }
    }
    return WritePicture(ctx, "img\\stage_titlecall.png", b) && WritePicture(ctx, "img\\stage_titlecall2.png", s);
}

// English: a 300x100 line per chapter (the number pieces 1, 3 and 4 show
// it; the head and tail pieces show nothing), and the two stages' titles as
// two 600x60 lines each (rows 0-1 stage 1, rows 2-3 stage 2). The game cuts
// the first title line into five slices and the second into four, one per
// piece.
bool WriteEnglishTitleCall(const GenContext& ctx) {
    EnglishLettering latin;
    const char* const chapters[] = {"Chapter One", "Chapter Two", "Final Chapter"};
    Canvas b(300, 300);
    for (int r = 0; r < 3; ++r) {
        TitleLettering(b, 0, 100 * r, 300, 100, chapters[r], 50, 8);
        RegisterCell("img\\stage_titlecall.png", 0, 100 * r, 300, 100, chapters[r]);
    }
    const char* const lines[] = {"Evening Glow Village", "Where the Winds Cross", "The Forest Dyed Crimson",
                                 "and Its Shadows"};
    Canvas s(600, 300);
    for (int r = 0; r < 4; ++r) {
        TitleLettering(s, 0, 60 * r, 600, 60, lines[r], 46, 5, 4);
        const int slices = r % 2 == 0 ? 5 : 4, w = 600 / slices;
        for (int i = 0; i < slices; ++i)
            RegisterCell("img\\stage_titlecall2.png", w * i, 60 * r, w, 60,
                         std::string(lines[r]) + " " + std::to_string(i + 1) + "/" + std::to_string(slices));
    }
    return WritePicture(ctx, "img\\stage_titlecall.png", b) && WritePicture(ctx, "img\\stage_titlecall2.png", s);
}

}  // namespace

bool WriteTitleCallPictures(const GenContext& ctx) {
    return PictureLanguage() == kLanguageEnglish ? WriteEnglishTitleCall(ctx) : WriteJapaneseTitleCall(ctx);
}
