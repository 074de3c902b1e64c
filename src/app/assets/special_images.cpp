// The label strip and the filtered spell-result pictures.
#include "app/assets/special_images.h"

#include "app/assets/picture_table.h"

namespace {

KitImage g_strip = -1;
// Halves cut from g_strip; -1 here and in the other handles means no image.
KitImage g_stripCells[2] = {-1, -1};
KitImage g_filtered[kFilteredSpellPictures] = {-1, -1, -1, -1};

struct CellRect {
    int x, y, w, h;
};
constexpr CellRect kFilteredSources[kFilteredSpellPictures] = {
    {0, 520, 200, 200}, {200, 520, 200, 200}, {640, 0, 160, 320}, {480, 0, 160, 320}};
constexpr int kFilterDesaturate = 4;

// Resetting to -1 lets a second release pass over the handle instead of deleting it twice.
void Delete(KitImage& image) {
    if (image != -1) DeleteImage(image);
    image = -1;
}

void MakeLabelStrip() {
    g_strip = MakeScreenImage(360, 60, true);
    if (g_strip == -1) return;
    SetDrawTarget(g_strip);
    ClearDrawTarget();
    KitImage left = PictureCell("img\\chars.png", 360, 880, 180, 60);
    KitImage right = PictureCell("img\\chars.png", 360, 940, 180, 60);
    if (left != -1) DrawImage(0, 0, left, true);
    if (right != -1) DrawImage(180, 0, right, true);
    // Drawing goes back to the back buffer before the cells are cut; the early return above needs
    // no such step, as the target has not changed yet.
    SetDrawTarget(kBackBuffer);
    g_stripCells[0] = CutImage(0, 0, 180, 60, g_strip);
    g_stripCells[1] = CutImage(180, 0, 180, 60, g_strip);
}

void MakeFilteredCopies() {
    for (int i = 0; i < kFilteredSpellPictures; ++i) {
        const CellRect& r = kFilteredSources[i];
        KitImage source = PictureCell("img\\spell_result.png", r.x, r.y, r.w, r.h);
        if (source == -1) continue;
        g_filtered[i] = MakeScreenImage(r.w, r.h, true);
        if (g_filtered[i] == -1) continue;
        // A nonzero result counts as failure: the new image is dropped so that lookups of this
        // index give -1.
        if (FilterImage(source, g_filtered[i], kFilterDesaturate, 0, 0, 0, 255) != 0) Delete(g_filtered[i]);
    }
}

}  // namespace

void ReleaseSpecialPictures() {
    // The cells go before the strip they were cut from.
    for (KitImage& cell : g_stripCells) Delete(cell);
    Delete(g_strip);
    for (KitImage& image : g_filtered) Delete(image);
}

void MakeSpecialPictures() {
    // Frees the handles of an earlier call, which the new ones would otherwise overwrite and leak.
    ReleaseSpecialPictures();
    MakeLabelStrip();
    MakeFilteredCopies();
}

KitImage LabelStrip() { return g_strip; }
KitImage LabelStripCell(int index) { return (index == 0 || index == 1) ? g_stripCells[index] : -1; }
KitImage FilteredSpellPicture(int index) {
    return (index >= 0 && index < kFilteredSpellPictures) ? g_filtered[index] : -1;
}
