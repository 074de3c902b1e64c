// Picture files and their cells: cells are cut on first use and cached, so a
// lookup costs one hash of the name and one of the rectangle.
#include "app/assets/picture_table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/language.h"

// The position in this list is the picture's index in g_pictures and in the cell keys.
const char* const kPictureFiles[kPictureFileCount] = {
    "img\\chars.png",          "img\\particles.png",       "img\\effects_na.png",
    "img\\title_back.png",     "img\\stage_back.png",      "img\\myship.bmp",
    "img\\mysupport.bmp",      "img\\p_spiral.png",        "img\\p_festa.png",
    "img\\barrier.png",        "img\\enemy_elf.png",       "img\\enemy_crow.png",
    "img\\enemy_dragonfly.png", "img\\enemy_ghost.png",    "img\\enemy_kedama.png",
    "img\\enemy_spirit.bmp",   "img\\enemy_yurei.png",     "img\\enemy_onmyou.png",
    "img\\enemy_kasya.png",    "img\\enemy_hair.png",      "img\\enemy_bird.png",
    "img\\enemy_tengu.bmp",    "img\\b_trebbit.png",       "img\\b_sollvane.png",
    "img\\b_quorrel.png",      "img\\b_lavirre.png",       "img\\report_string.bmp",
    "img\\titlelogo.png",      "img\\spell_result.png",    "img\\info_result.png",
    "img\\stage_titlecall.png", "img\\stage_titlecall2.png", "img\\glare.png",
    "img\\sippou.png",         "img\\c_spell.png",         "img\\chara_icon.png",
    "img\\c_story.png",        "img\\c_back.png",          "img\\face.png",
    "model\\particles.bmp",    "img\\distant_field.jpg",   "img\\distant_forest.jpg",
    "img\\ui_panel.png",       "img\\portraits.png",       "img\\chara_select.png",
    "img\\ending1.jpg",        "img\\ending2.jpg",        "img\\ending3.jpg",
};

namespace {

// The pictures with words in them: loaded in the current language.
constexpr const char* kLocalizedFiles[] = {
    "img\\chars.png",          "img\\particles.png",   "img\\report_string.bmp",   "img\\titlelogo.png",
    "img\\spell_result.png",   "img\\info_result.png", "img\\stage_titlecall.png", "img\\stage_titlecall2.png",
};

// Compares the characters, not the pointers, so the same name from another string literal also
// matches.
bool Localized(const char* file) {
    for (const char* localized : kLocalizedFiles)
        if (std::string_view(localized) == file) return true;
    return false;
}

struct LoadedPicture {
    KitImage image = -1;
    int width = 0, height = 0;  // 0 when the kit cannot tell: cells are then not checked
};
// Owns the image handles, in the order of kPictureFiles.
LoadedPicture g_pictures[kPictureFileCount];

// Key of a cell: file index and rectangle, 13 bits per coordinate.
std::unordered_map<uint64_t, KitImage> g_cells;
// A coordinate or size must stay below 8192 to fit its 13 bits in the key.
constexpr int kCoordLimit = 1 << 13;

int FileIndex(const char* file) {
    // Built on the first call and kept. The keys only view the names in kPictureFiles, which are
    // string literals and outlive the map.
    static const std::unordered_map<std::string_view, int> index = [] {
        std::unordered_map<std::string_view, int> map;
        for (int i = 0; i < kPictureFileCount; ++i) map.emplace(kPictureFiles[i], i);
        return map;
    }();
    // Must come before the search, since a string_view cannot be made from a null pointer.
    if (!file) return -1;
    auto it = index.find(file);
    return it == index.end() ? -1 : it->second;
}

}  // namespace

void ReleasePictures() {
    for (auto& [key, cell] : g_cells) DeleteImage(cell);
    // A key names a file index, not an image, so a cell left here would be handed out for the
    // picture of the next load.
    g_cells.clear();
    for (LoadedPicture& picture : g_pictures) {
        if (picture.image != -1) DeleteImage(picture.image);
        picture = LoadedPicture{};
    }
}

namespace {

std::string PicturePath(int i) {
    const char* file = kPictureFiles[i];
    return Localized(file) ? LocalizedPath(file) : std::string(file);
}

// Picture i is the loaded image (or -1 when it could not be read).
bool SetPicture(int i, KitImage image) {
    // Overwrites the handle without deleting the old one; both callers have released it and reset
    // the record before.
    LoadedPicture& picture = g_pictures[i];
    picture.image = image;
    if (picture.image == -1) return false;
    // Width and height are cleared together, so PictureCell can test the width alone to learn
    // whether the size is known.
    if (GetImageSize(picture.image, &picture.width, &picture.height) != 0) picture.width = picture.height = 0;
    return true;
}

}  // namespace

bool LoadImages() {
    ReleasePictures();
    std::vector<std::string> paths;
    for (int i = 0; i < kPictureFileCount; ++i) paths.push_back(PicturePath(i));
    // Results are matched by position: images[i] belongs to kPictureFiles[i], which is why every
    // path is listed, in table order.
    const std::vector<KitImage> images = LoadImageFiles(paths);
    for (int i = 0; i < kPictureFileCount; ++i) {
        if (SetPicture(i, images[i])) continue;
        // Loading stops at the first file that cannot be read: the ones after it go.
        for (int later = i + 1; later < kPictureFileCount; ++later)
            if (images[later] != -1) DeleteImage(images[later]);
        // Pictures before i remain in g_pictures until the next LoadImages or ReleasePictures.
        // Those after i were never stored there, so the loop above is the last chance to free
        // them.
        return false;
    }
    return true;
}

bool ReloadLocalizedPictures() {
    for (int i = 0; i < kPictureFileCount; ++i) {
        if (!Localized(kPictureFiles[i])) continue;
        // The cells cut from the old picture go with it.
        for (auto it = g_cells.begin(); it != g_cells.end();) {
            // The shift drops the four 13-bit fields and leaves the file index.
            if (int(it->first >> 52) == i) {
                DeleteImage(it->second);
                // Erasing invalidates the iterator, so the walk goes on from the one that erase
                // returns.
                it = g_cells.erase(it);
            } else {
                ++it;
            }
        }
        if (g_pictures[i].image != -1) DeleteImage(g_pictures[i].image);
        g_pictures[i] = LoadedPicture{};
        // On failure this picture stays at -1, and localized pictures later in the table keep
        // their old images and cells.
        if (!SetPicture(i, LoadImageFile(PicturePath(i)))) return false;
    }
    return true;
}

// The handle holds only until the picture is released or reloaded, so look it up again after a
// language change.
KitImage Picture(const char* file) {
    int index = FileIndex(file);
    return index < 0 ? -1 : g_pictures[index].image;
}

KitImage PictureCell(const char* file, int x, int y, int w, int h) {
    int index = FileIndex(file);
    if (index < 0) return -1;
    const LoadedPicture& picture = g_pictures[index];
    if (picture.image == -1) return -1;
    // Besides keeping the key fields apart, these limits keep x + w and y + h far from overflow in
    // the next check.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x >= kCoordLimit || y >= kCoordLimit ||
        w >= kCoordLimit || h >= kCoordLimit)
        return -1;
    // In a picture 640 wide, x 600 with w 40 ends exactly at the edge and passes; w 41 gives -1.
    if (picture.width > 0 && (x + w > picture.width || y + h > picture.height)) return -1;

    // From the top: index, x, y, w, h. For index 0 and the cell (32, 0, 16, 16) the key is 2^44 +
    // 131072 + 16. Distinct cells cannot share a key, as each field stays within its bits.
    uint64_t key = uint64_t(index) << 52 | uint64_t(x) << 39 | uint64_t(y) << 26 |
                   uint64_t(w) << 13 | uint64_t(h);
    auto it = g_cells.find(key);
    if (it != g_cells.end()) return it->second;
    KitImage cell = CutImage(x, y, w, h, picture.image);
    // A failed cut is not cached, so the next call tries again.
    if (cell != -1) g_cells.emplace(key, cell);
    return cell;
}
