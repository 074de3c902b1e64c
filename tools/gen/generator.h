// The content generator: writes every file the game loads into the run
// directory, deterministically (the same bytes on every run), from code and
// from the human-written sources in content/.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct GenContext {
    std::filesystem::path content;  // the content/ folder of the source tree
    std::filesystem::path out;      // the run directory
    bool contactSheets = false;     // also write contact sheets of every picture
    std::filesystem::path icons;    // where the desktop icons go (none when empty)
    // When set, every file written is added here by its stored name: the
    // list of game files an install copies.
    std::vector<std::string>* written = nullptr;
};

// Each returns false after printing what went wrong (with file:line for a bad
// source record).
bool GenerateText(const GenContext& ctx);      // dat\string.dat and other text files
bool GeneratePacks(const GenContext& ctx);     // the four scrambled data packs
bool GeneratePictures(const GenContext& ctx);  // img\*, dat\caution.png, model\particles.bmp
bool GenerateSounds(const GenContext& ctx);    // the sound effects
bool GenerateMusic(const GenContext& ctx);     // the five music tracks
// Prints each track's sections, lengths and keys (--describe-music).
bool DescribeMusic();
bool GenerateModels(const GenContext& ctx);    // model_base\*, model_object\* and their textures
bool GenerateSpellNames(const GenContext& ctx);  // dat\spellname.txt
bool GenerateEnding(const GenContext& ctx);      // dat\ending_story1..3.dat, dat\ending_credit.dat

// Writes bytes to ctx.out / gamePath ('\'-separated), creating folders; leaves
// an identical file untouched so the build does not redo work downstream.
bool WriteOutputFile(const GenContext& ctx, const std::string& gamePath, const std::string& bytes);
