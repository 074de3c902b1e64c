/*
 * Collects the pictures written and the cells registered in two lists shared by the whole process,
 * then makes a labelled sheet of each picture. WriteContactSheets reads the pictures back from the
 * output directory, so it has to run after they are written and their cells registered. A cell
 * belongs to a sheet when its file name equals the noted picture path exactly.
 */
#include "contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "canvas.h"

namespace {

// Built at the first call, so the list exists whenever a caller first needs it.
std::vector<CellRecord>& Cells() {
    static std::vector<CellRecord> cells;
    return cells;
}

std::vector<std::string>& Written() {
    static std::vector<std::string> written;
    return written;
}

// Lowers ASCII letters only; a path without a dot gives an empty string.
std::string LowerExt(const std::string& path) {
    size_t dot = path.rfind('.');
    std::string e = dot == std::string::npos ? "" : path.substr(dot + 1);
    for (char& ch : e)
        if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
    return e;
}

// Loads a written picture back from the run directory.
bool LoadPicture(const GenContext& ctx, const std::string& gamePath, Canvas& out) {
    std::string rel = gamePath;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    SDL_Surface* s = IMG_Load((ctx.out / rel).string().c_str());
    if (!s) return false;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
    // The original is freed before the conversion is checked, so neither outcome leaks it.
    SDL_FreeSurface(s);
    if (!conv) return false;
    out = Canvas(conv->w, conv->h);
    for (int y = 0; y < conv->h; ++y) {
        // Rows are pitch bytes apart, which can be more than 4 * w.
        const uint8_t* row = static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch;
        for (int x = 0; x < conv->w; ++x) out.set(x, y, {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
    }
    SDL_FreeSurface(conv);
    return true;
}

const Rgba kOutline[] = {{255, 60, 60, 255}, {60, 220, 60, 255}, {80, 140, 255, 255}, {255, 200, 0, 255},
                         {255, 0, 255, 255}, {0, 230, 230, 255}};

}  // namespace

// The language is read at this moment, so it must already be that of the picture the cell belongs
// to.
void RegisterCell(const std::string& gameFile, int x, int y, int w, int h, const std::string& label) {
    // An English picture's cells are its own file's.
    Cells().push_back({LocalizedPath(gameFile.c_str(), PictureLanguage()), x, y, w, h, label});
}

const std::vector<CellRecord>& RegisteredCells() { return Cells(); }

void NoteWrittenPicture(const std::string& gamePath) {
    auto& w = Written();
    // A picture written again keeps its first place and gets one sheet.
    if (std::find(w.begin(), w.end(), gamePath) == w.end()) w.push_back(gamePath);
}

const std::vector<std::string>& WrittenPictures() { return Written(); }

// Stops at the first picture that cannot be read back or whose sheet cannot be written; sheets
// finished before that remain.
bool WriteContactSheets(const GenContext& ctx) {
    for (const std::string& file : Written()) {
        Canvas pic(1, 1);
        if (!LoadPicture(ctx, file, pic)) {
            std::fprintf(stderr, "orrandel-gen: cannot read back %s for its contact sheet\n", file.c_str());
            return false;
        }
        // Small pictures are enlarged so their cells and labels stay readable.
        const int scale = std::clamp(512 / std::max(1, std::max(pic.width(), pic.height())), 1, 4);
        const bool blackIsClear = LowerExt(file) != "png";
        // A 200x100 picture is doubled to 400x200, a 64x64 one reaches the limit of 4, and a
        // 1000-pixel one keeps its size.
        Canvas sheet(pic.width() * scale, pic.height() * scale);
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x) {
                bool dark = ((x / 8) + (y / 8)) % 2;
                sheet.set(x, y, dark ? Rgba{90, 90, 100, 255} : Rgba{140, 140, 150, 255});
                Rgba p = pic.get(x / scale, y / scale);
                // Outside PNG files, exact black counts as clear and lets the checkerboard show.
                if (blackIsClear && p.r == 0 && p.g == 0 && p.b == 0) continue;
                sheet.blend(x, y, p);
            }
        int n = 0;
        for (const CellRecord& cell : Cells()) {
            if (cell.file != file) continue;
            // Only a warning: the cell is still drawn, and the run goes on.
            if (cell.x < 0 || cell.y < 0 || cell.x + cell.w > pic.width() || cell.y + cell.h > pic.height())
                std::fprintf(stderr, "orrandel-gen: warning: cell \"%s\" (%d, %d) %dx%d lies outside %s (%dx%d)\n",
                             cell.label.c_str(), cell.x, cell.y, cell.w, cell.h, file.c_str(), pic.width(), pic.height());
            // n counts this file's cells alone, so the colours start afresh on every sheet and
            // repeat after six.
            Rgba col = kOutline[n++ % 6];
            sheet.strokeRect(cell.x * scale, cell.y * scale, cell.w * scale, cell.h * scale, 1, col);
            // A third of the enlarged cell height, held to 9..12: a 16-pixel cell at scale 2 gets
            // size 10.
            int size = std::clamp(cell.h * scale / 3, 9, 12);
            DrawText(sheet, cell.label, cell.x * scale + 2, cell.y * scale + 1, size, col, {0, 0, 0, 220}, 1);
        }
        std::string name = file;
        std::replace(name.begin(), name.end(), '\\', '_');
        size_t dot = name.rfind('.');
        // The extension becomes part of the name, so img\chars.png gives img_chars_png.png and
        // pictures differing only in extension do not overwrite each other's sheet.
        if (dot != std::string::npos) name = name.substr(0, dot) + "_" + name.substr(dot + 1);
        if (!WriteOutputFile(ctx, "contact\\" + name + ".png", EncodePng(sheet))) return false;
    }
    return true;
}
