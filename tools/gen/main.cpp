// orrandel-gen --content DIR --out DIR [--contact-sheets] [--icons DIR] [--list FILE]
//              [--only text|packs|pictures|sounds|music|models|spellnames|ending]
// orrandel-gen --describe-music
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "generator.h"

// Stores one file so that its final path holds either the old bytes or the complete new ones: the
// bytes go to a ".tmp" sibling, which is then renamed over the target. The generation steps report
// failure through the false returned here.
bool WriteOutputFile(const GenContext& ctx, const std::string& gamePath, const std::string& bytes) {
    std::string rel = gamePath;
    for (char& c : rel)
        if (c == '\\') c = '/';
    std::filesystem::path path = ctx.out / rel;
    // Recorded before the comparison below, so files that turn out unchanged are listed too. The
    // name has forward slashes: "dat\string.dat" is stored as "dat/string.dat".
    if (ctx.written) ctx.written->push_back(rel);
    std::error_code ec;
    // The error code is not examined here; a folder that could not be made shows up as a failed
    // write of the temporary file.
    std::filesystem::create_directories(path.parent_path(), ec);
    {
        // The inner block closes the reader before the rename, since Windows can refuse to replace
        // an open file. A missing file fails the test and is simply written.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == bytes) return true;
        }
    }
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            std::fprintf(stderr, "orrandel-gen: cannot write %s\n", tmp.c_str());
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::fprintf(stderr, "orrandel-gen: cannot rename %s: %s\n", tmp.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

int main(int argc, char** argv) {
    GenContext ctx;
    ctx.content = "content";
    ctx.out = "run";
    std::string only, listFile;
    for (int i = 1; i < argc; ++i) {
        // An option that takes a value matches only if another argument follows, so a trailing
        // "--out" falls through to the usage text and exit code 2.
        if (!std::strcmp(argv[i], "--content") && i + 1 < argc) ctx.content = argv[++i];
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) ctx.out = argv[++i];
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = argv[++i];
        else if (!std::strcmp(argv[i], "--icons") && i + 1 < argc) ctx.icons = argv[++i];
        else if (!std::strcmp(argv[i], "--list") && i + 1 < argc) listFile = argv[++i];
        else if (!std::strcmp(argv[i], "--contact-sheets")) ctx.contactSheets = true;
        else if (!std::strcmp(argv[i], "--describe-music")) return DescribeMusic() ? 0 : 1;
        else {
            std::fprintf(stderr,
                         "usage: orrandel-gen --content DIR --out DIR [--contact-sheets] [--icons DIR] "
                         "[--list FILE] [--only text|packs|pictures|sounds|music|models|spellnames|ending]\n"
                         "       orrandel-gen --describe-music\n"
                         "  --icons DIR  also write the desktop icons (hicolor sizes) into DIR\n"
                         "  --list FILE  write the names of the game's files, one a line, into FILE\n"
                         "  --describe-music  print each track's sections, lengths and keys\n");
            return 2;
        }
    }
    std::vector<std::string> written;
    // Left null without --list, which turns off recording in WriteOutputFile.
    if (!listFile.empty()) ctx.written = &written;
    struct Step {
        const char* name;
        bool (*run)(const GenContext&);
    } steps[] = {
        {"text", GenerateText},         {"packs", GeneratePacks}, {"pictures", GeneratePictures},
        {"sounds", GenerateSounds},     {"music", GenerateMusic}, {"models", GenerateModels},
        {"spellnames", GenerateSpellNames}, {"ending", GenerateEnding},
    };
    // Steps run in table order and the first failure ends the run, before any list is written.
    for (const Step& step : steps) {
        if (!only.empty() && only != step.name) continue;
        if (!step.run(ctx)) {
            std::fprintf(stderr, "orrandel-gen: %s failed\n", step.name);
            return 1;
        }
    }
    if (!listFile.empty()) {
        // The contact sheets are for looking at, not for the game: not listed.
        std::string text;
        // The set sorts the names and drops repeats, so the list does not depend on step order.
        // With --only it holds just that step's files.
        for (const std::string& name : std::set<std::string>(written.begin(), written.end()))
            if (name.rfind("contact/", 0) != 0) text += name + "\n";
        std::ofstream out(listFile, std::ios::binary | std::ios::trunc);
        // Flushing here brings out write errors that buffering would otherwise hide until the
        // stream closes.
        if (!(out << text) || !out.flush()) {
            std::fprintf(stderr, "orrandel-gen: cannot write %s\n", listFile.c_str());
            return 1;
        }
    }
    return 0;
}
