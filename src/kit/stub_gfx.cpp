// Temporary stand-ins: removed function by function as the graphics side lands.
#include "kit/kit.h"

// Placeholder graphics and window calls that open nothing and draw nothing, with just enough of an
// answer for callers to run. Start-up, screen and drawing calls report 0, while calls that load,
// make, measure, read or delete images report -1, so no image handle is handed out. Apart from
// MakeColor, which computes a real value, no result depends on the arguments, and no state is kept
// between calls.
int KitStart() { return 0; }
void KitEnd() {}
void SetWindowTitle(std::string_view) {}
void SetWindowIcon(int) {}
int SetScreenMode(int, int, int, int) { return 0; }
int SetWindowMode(bool) { return 0; }
// Both pointers are written unconditionally, so neither may be null.
void GetScreenSize(int* w, int* h) { *w = 800; *h = 600; }
int PumpMessages() { return 0; }
void RequestClose() {}
KitImage LoadImageFile(std::string_view) { return -1; }
KitImage CutImage(int, int, int, int, KitImage) { return -1; }
KitImage MakeScreenImage(int, int, bool) { return -1; }
// Fails without writing the size, so the caller's variables keep their old values.
int GetImageSize(KitImage, int*, int*) { return -1; }
int DeleteImage(KitImage) { return -1; }
int FilterImage(KitImage, KitImage, int, int, int, int, int) { return -1; }
int SaveImagePng(KitImage, const std::string&) { return -1; }
int ReadImagePixels(KitImage, std::string*, int*, int*) { return -1; }
int SetDrawTarget(KitImage) { return 0; }
int ClearDrawTarget() { return 0; }
int SetClipRect(int, int, int, int) { return 0; }
void ResetClipRect() {}
int SetBlendMode(int, int) { return 0; }
int SetDrawTint(int, int, int) { return 0; }
int SetDrawMode(int) { return 0; }
int DrawImage(float, float, KitImage, bool) { return 0; }
int DrawImageFlipped(float, float, KitImage, bool) { return 0; }
int DrawImageStretched(float, float, float, float, KitImage, bool) { return 0; }
int DrawImageRotated(float, float, double, double, KitImage, bool, bool) { return 0; }
int DrawImageRotatedAbout(float, float, float, float, double, double, KitImage, bool, bool) { return 0; }
int DrawImageRect(float, float, int, int, int, int, KitImage, bool, bool) { return 0; }
int DrawImageQuad(float, float, float, float, float, float, float, float, KitImage, bool) { return 0; }
// Packs as 0xRRGGBB: 255, 128, 0 gives 0xFF8000. Components are not masked, so each must be 0 to
// 255 to stay within its own byte.
KitColor MakeColor(int r, int g, int b) { return (KitColor(r) << 16) | (KitColor(g) << 8) | KitColor(b); }
int DrawRectangle(int, int, int, int, KitColor, bool) { return 0; }
void SetDefaultFontFace(std::string_view) {}
KitFont CreateFontToHandle(std::string_view, int, int, int, int, int, bool) { return 0; }
int DrawStringWithFont(float, float, std::string_view, KitColor, KitFont, KitColor, bool) { return 0; }
int GetStringWidthWithFont(std::string_view, KitFont) { return 0; }
int DeleteFont(KitFont) { return 0; }
int FlipScreen() { return 0; }
