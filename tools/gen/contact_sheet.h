// Contact sheets: one PNG per picture file with every cell the game uses
// outlined and labelled, so a person can check placement at a glance.
#pragma once

#include <string>
#include <vector>

#include "generator.h"

struct CellRecord {
    std::string file;  // game path, e.g. "img\chars.png"
    int x, y, w, h;
    std::string label;
};

void RegisterCell(const std::string& gameFile, int x, int y, int w, int h, const std::string& label);
const std::vector<CellRecord>& RegisteredCells();

// Called by WritePicture for every picture written.
void NoteWrittenPicture(const std::string& gamePath);
const std::vector<std::string>& WrittenPictures();

// Writes OUT/contact/<file name>.png for every written picture: the picture on
// a checkerboard at its own scale, each registered cell outlined and labelled.
bool WriteContactSheets(const GenContext& ctx);
