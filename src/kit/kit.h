// The kit: the only layer of the game that talks to SDL2, OpenGL, the audio
// device and the file system's native paths. Everything else draws, plays and
// reads input through these operations.
//
// Conventions
// - Handles (KitImage, KitSound, KitFont, KitModel) are ints; -1 means failure.
// - Coordinates are pixels with y down; angles are radians, positive turns
//   clockwise on screen.
// - Paths are the game's stored form ("img\chars.png"): '\' separates folders
//   and the path is relative; the kit decides where it lies (see "Where files
//   are" below and kit/system/paths.h).
// - Texts passed to the kit are Shift-JIS, the game's own encoding; the kit
//   converts to UTF-8 only where it draws, logs or shows a message box.
// - Operations that the game may ignore return 0 on success and -1 on failure.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using KitImage = int;
using KitSound = int;
using KitFont = int;
using KitModel = int;

// ---------------------------------------------------------------------------
// Start, end and run options

struct KitOptions {
    bool headless = false;        // offscreen video, dummy audio (set by the runner)
    // A headless run that still plays its sound through the audio driver the
    // environment names (SDL_AUDIODRIVER; "disk" records it to a file).
    bool headlessSound = false;
    bool virtualClock = false;    // GetTimeMs only moves when WaitMs is called
    bool messageBoxes = true;     // false: questions answer No, notices are only logged
    bool singleInstance = false;  // KitStart fails while another instance runs
    // Pictures loaded from files are decoded at load (a bad file still fails
    // there) but reach the GPU only when first drawn or read: a headless run
    // that draws little keeps little in memory. The shader programs are then
    // compiled for the first draw too (a failing one fails that draw).
    bool deferPictureUploads = false;
    // Short sounds are decoded whole at load; false keeps them encoded and
    // decodes them while they play, like the long ones (a run that never
    // listens pays only for their headers).
    bool decodeSounds = true;
    // false: no audio device is opened; sounds are loaded and played as
    // ever but never mixed (a run nobody listens to).
    bool audioDevice = true;
};
// Before KitStart. The headless runner and tests set these; the game keeps the defaults.
void SetKitOptions(const KitOptions& options);
const KitOptions& GetKitOptions();

int KitStart();  // opens the window and the audio device; -1 on failure
void KitEnd();

void SetWindowTitle(std::string_view sjisTitle);
// The window's icon, a picture file (before or after KitStart); -1 when the
// picture cannot be read, and the window keeps the icon it had.
int SetWindowIcon(std::string_view picturePath);

// Screen mode: may be called before KitStart (it then only chooses the mode).
// The screen (the back buffer every frame ends on) has the mode's size; the
// window shows it centred at its own aspect, scaled as SetScreenScaling says,
// whatever size the player gives the window. Full screen is a desktop
// full-screen window; Alt+Enter and F11 switch between the two.
int SetScreenMode(int width, int height, int depth, int rate);  // 0 on success
int SetWindowMode(bool window);                                  // 0 on success
void GetScreenSize(int* width, int* height);  // the current mode (the back buffer's size)
// The window's client size in window mode: at the start, and again when it
// comes back from full screen. 0 on success, -1 for a size no window can have.
int SetWindowSize(int width, int height);
enum KitScaling {
    kScaleSmooth = 0,  // as large as fits, filtered
    kScaleWhole = 1,   // the largest whole multiple that fits, pixel for pixel (smooth below one)
};
int SetScreenScaling(int scaling);  // 0 on success
// Presents wait for the display's vertical blank, or not. -1 when the driver
// refuses it (the setting stays, for the next window).
int SetVsync(bool on);
bool VsyncOn();  // the setting
// The setting is on and the driver's presents do wait for the refresh; and
// the refresh rate of the window's display (0 when unknown). The frame loop
// lets such a display pace it when its refresh is near the frame period.
bool VsyncActive();
int DisplayRefreshHz();

// Non-zero once the window has been asked to close (or RequestClose was called).
int PumpMessages();
void RequestClose();
// True once after the window lost the keyboard focus (another window took
// it, the desktop switched away): the game pauses play then.
bool TakeFocusLost();

// ---------------------------------------------------------------------------
// Clock

int GetTimeMs();    // monotonic milliseconds (virtual under KitOptions::virtualClock)
void WaitMs(int ms);  // sleeps and keeps the window responsive
// The clock for pacing frames: monotonic microseconds (virtual as GetTimeMs
// is, where a millisecond is 1000 of them), and a wait that ends at that
// time within a fraction of a millisecond, keeping the window responsive.
int64_t GetTimeUs();
void WaitUntilUs(int64_t time);

// ---------------------------------------------------------------------------
// Images and render targets

constexpr KitImage kBackBuffer = -2;  // SetDrawTarget's name for the screen

KitImage LoadImageFile(std::string_view path);
// Several picture files, decoded side by side: their handles in the order of
// the paths, -1 for each that cannot be read (as LoadImageFile would give).
std::vector<KitImage> LoadImageFiles(const std::vector<std::string>& paths);
KitImage CutImage(int x, int y, int w, int h, KitImage source);  // shares the pixels
KitImage MakeScreenImage(int w, int h, bool alpha);             // a render target
int GetImageSize(KitImage image, int* w, int* h);
int DeleteImage(KitImage image);
// Filtered copy of source into target (same size). Kind 4 with (0, 0, 0, 255)
// is the game's only use: a desaturated, darkened copy.
int FilterImage(KitImage source, KitImage target, int kind, int p0, int p1, int p2, int p3);
// Writes the image's pixels as a PNG file (a native path); for screenshots and tools.
int SaveImagePng(KitImage image, const std::string& nativePath);
// Reads back the image's pixels as RGBA rows, top row first (tests and tools).
int ReadImagePixels(KitImage image, std::string* rgba, int* w, int* h);

int SetDrawTarget(KitImage target);  // an image made by MakeScreenImage, or kBackBuffer
int ClearDrawTarget();               // clears the target to transparent black
int SetClipRect(int x1, int y1, int x2, int y2);  // x2, y2 exclusive
void ResetClipRect();                             // the whole target

enum KitBlend {
    kBlendNone = 0,      // opaque copy (the image's own alpha still cuts out its holes)
    kBlendAlpha = 1,     // s*a + d*(1-a)
    kBlendAdd = 2,       // d + s*a
    kBlendSubtract = 3,  // d - s*a
    kBlendMultiply = 11, // d * (s*a + 1 - a)
};
int SetBlendMode(int mode, int param);  // param 0..255 scales a
int SetDrawTint(int r, int g, int b);   // 0..255, multiplies drawn colours
enum KitFilter { kDrawNearest = 0, kDrawBilinear = 1 };
int SetDrawMode(int mode);

// "transparent": use the image's alpha (pictures without alpha, BMP and JPEG,
// use black as their transparent colour). Without it the image is drawn opaque.
int DrawImage(float x, float y, KitImage image, bool transparent);
int DrawImageFlipped(float x, float y, KitImage image, bool transparent);
int DrawImageStretched(float x1, float y1, float x2, float y2, KitImage image, bool transparent);
int DrawImageRotated(float cx, float cy, double scale, double angle, KitImage image,
                     bool transparent, bool flip = false);
// (x, y) is where the pivot (pivotX, pivotY; pixels inside the image) lands.
int DrawImageRotatedAbout(float x, float y, float pivotX, float pivotY, double scale, double angle,
                          KitImage image, bool transparent, bool flip = false);
int DrawImageRect(float x, float y, int srcX, int srcY, int w, int h, KitImage image,
                  bool transparent, bool flip = false);
// Corners in order: image top-left, top-right, bottom-right, bottom-left.
int DrawImageQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                  KitImage image, bool transparent);
// The part (u1, v1)-(u2, v2) of the image, in fractions of its size, on a
// quad with the corners in the same order: meshes bent over a picture.
int DrawImageQuadPart(const float (&x)[4], const float (&y)[4], float u1, float v1, float u2, float v2,
                      KitImage image, bool transparent);

using KitColor = uint32_t;  // 0x00RRGGBB
KitColor MakeColor(int r, int g, int b);
int DrawRectangle(int x1, int y1, int x2, int y2, KitColor color, bool filled);  // x2, y2 exclusive

// ---------------------------------------------------------------------------
// Fonts

void SetDefaultFontFace(std::string_view face);  // used when CreateFontToHandle gets ""
// The face that draws the characters a font's own face lacks (fonts created
// after the call; "" = none).
void SetFallbackFontFace(std::string_view face);
// face: a fontconfig name ("" = the default face); thickness -1 = normal;
// type: 0 plain, 1 edged, 2 anti-aliased, 3 anti-aliased and edged; edge: outline pixels.
KitFont CreateFontToHandle(std::string_view face, int size, int thickness, int type,
                           int charset = -1, int edge = -1, bool italic = false);
int DrawStringWithFont(float x, float y, std::string_view sjisText, KitColor color, KitFont font,
                       KitColor edgeColor = 0, bool vertical = false);
int GetStringWidthWithFont(std::string_view sjisText, KitFont font);
int DeleteFont(KitFont font);

// ---------------------------------------------------------------------------
// Sounds (short ones decoded into memory at load, long ones decoded while they
// play; up to maxPlays overlapping plays)

KitSound LoadSoundFile(std::string_view path, int maxPlays = 3);
int DeleteSound(KitSound sound);
// loop: at the end, continue at the loop point (the start when none is set).
// fromStart: a new play from the top; otherwise resume the last play.
int PlaySound(KitSound sound, bool loop, bool fromStart);
int StopSound(KitSound sound);
bool IsSoundPlaying(KitSound sound);
int SetSoundVolume(int volume, KitSound sound);     // 0..255
int SetSoundLoopPoint(int ms, KitSound sound);      // sample-exact
int GetSoundLengthMs(KitSound sound);               // -1 for no such sound

// Capturing the mix instead of playing it (the headless runner, tests): set
// before the first sound loads, with the virtual clock. No audio device opens;
// each WaitMs hands that much time of the mixed output (interleaved stereo,
// 44100 Hz) to the sink, in order. An empty function ends the capture.
using AudioCapture = std::function<void(const int16_t* samples, int frames)>;
void SetAudioCapture(AudioCapture capture);

// ---------------------------------------------------------------------------
// Input

enum PadBit : uint32_t {
    kPadDown = 0x1, kPadLeft = 0x2, kPadRight = 0x4, kPadUp = 0x8,
    kPadA = 0x10, kPadB = 0x20, kPadC = 0x40, kPadX = 0x80, kPadY = 0x100,
    kPadZ = 0x200, kPadL = 0x400, kPadR = 0x800, kPadE = 0x1000, kPadM = 0x2000,
};
// Joypad 1 is the first game controller found; one plugged in while the
// game runs is used at once, and an unplugged one gives way to the next.
uint32_t GetPadState();                  // keyboard and joypad 1
int GetPadAnalog(int* x, int* y);        // joypad 1 left stick, -1000..1000 each
// The name of the controller that is joypad 1 (UTF-8), "" when there is none
// (and while the override replaces the devices); valid until the next call.
const char* GetPadName();
// Scripted input (headless runner): while set, replaces the devices.
void SetPadOverride(bool enabled, uint32_t bits = 0, int x = 0, int y = 0);

// ---------------------------------------------------------------------------
// Random numbers: one fixed algorithm (kit/random.h documents it)

int Random(int n);  // 0..n inclusive
void SeedRandom(int seed);
// A digest of the generator's state that draws nothing (the headless state
// dump shows it, so runs can be compared draw for draw).
uint32_t RandomStateDigest();

// ---------------------------------------------------------------------------
// 3D drawing (the field background): models, polygons, camera and fog
//
// World axes: x right, y up, z into the screen. 3D draws go into the current
// draw target and its clip, over what is already there; they ignore the 2D
// blend mode and tint and always blend by their own alpha (texture x material
// colour x model opacity). Consecutive model draws under the same camera,
// fog, alpha test and depth test are sent to the GPU together, one draw call
// per model material, whatever their number.

// A model file (.mqo or .x) with its textures, which go to the GPU here once.
KitModel LoadModel(std::string_view path);
int DeleteModel(KitModel model);
// Draws the model with its current scale, rotation, position and opacity.
int DrawModel(KitModel model);
// The model's transform: scaled, turned about x, then y, then z (radians;
// +y turns +z toward +x), then moved to the position.
int SetModelScale(KitModel model, float x, float y, float z);
int SetModelPosition(KitModel model, float x, float y, float z);
int SetModelRotation(KitModel model, float x, float y, float z);
int SetModelOpacity(KitModel model, float opacity);  // 0..1, default 1
// Per-model settings: faces seen from behind are left out (default off);
// the model tests and writes the depth buffer while the depth test is on
// (default on).
int SetModelCulling(KitModel model, bool on);
int SetModelDepthBuffer(KitModel model, bool on);

// The camera stands at position looking at target; up need not be exact.
int SetCamera(float x, float y, float z, float targetX, float targetY, float targetZ, float upX, float upY,
              float upZ);
int SetCameraCentre(float x, float y);  // the target pixel the view axis goes through
int SetCameraFov(float radians);        // vertical field of view over the target's height
int SetCameraNearFar(float nearZ, float farZ);

// Linear fog by depth along the view axis: none at start, all fog colour at end.
int SetFogEnabled(bool on);
int SetFogColour(int r, int g, int b);
int SetFogRange(float start, float end);

// 3D pixels whose alpha (texture x material, 0..255, before the opacity)
// does not pass compare-with-reference are not drawn. The default drops
// only fully transparent pixels.
enum KitCompare {
    kCompareNever, kCompareLess, kCompareEqual, kCompareLessEqual,
    kCompareGreater, kCompareNotEqual, kCompareGreaterEqual, kCompareAlways,
};
int SetAlphaTest(int compare, int reference);
void ResetAlphaTest();  // greater than 0
int SetDepthTest(bool on);  // test and write the target's depth buffer (default off)
// Clears the current target's depth buffer (2D drawing leaves it as it was).
int ClearDepthBuffer();

struct KitVertex3D {
    float x, y, z;
    float nx, ny, nz;  // kept for the caller; the kit does no lighting
    uint8_t r, g, b, a;
    float u, v;  // over the picture, v down from its top
};
// Triangles of three indices each, textured with picture (-1: untextured);
// transparent=false ignores the picture's alpha.
int DrawPolygons3D(const KitVertex3D* vertices, int vertexCount, const uint16_t* indices, int indexCount,
                   KitImage picture, bool transparent);

// ---------------------------------------------------------------------------
// Where files are (kit/system/paths.h has the whole rule)
//
// Started in a folder that holds the game's data (a run directory), the game
// reads and writes there. Installed, it reads its data from the install and
// keeps the player's files (settings, log, scores, replays, screenshots) in
// the per-user directory, $XDG_DATA_HOME/orrandel.

enum KitStorageState {
    kStorageReady,       // there and writable
    kStorageUnwritable,  // there, but a write fails (read-only, or no room left)
    kStorageMissing,     // cannot be made (or there is no home to make it in)
    kStorageNotAFolder,  // something else has its name
};
// Before anything is read or written: creates the per-user directory on the
// first start. Returns a KitStorageState.
int PrepareStorage();
// The folder of the player's files as a native path (UTF-8), for messages.
std::string StorageFolder();

// With KitOptions::singleInstance: 0 when no other copy of the game uses the
// same folder of player's files, and then held to the end of the program;
// -1 while another copy holds it. The lock lives in the user's runtime
// directory ($XDG_RUNTIME_DIR, else that folder). Without the option, 0.
int ClaimInstance();

// ---------------------------------------------------------------------------
// Log file, message boxes, screen

// Appends to the player's "log.txt" (UTF-8). The file starts empty at the
// first line of each run, but for a copy that ClaimInstance turned away: that
// one adds its lines to the log of the copy that runs.
void LogLine(std::string_view sjisText);

// After the game has stored a file (written and renamed into place): makes
// it last where that takes a step of its own (the browser page's storage);
// nothing on the desktop, where the file is on disk once written.
void SyncStoredFiles();

enum KitMessageKind { kMessageWarning, kMessageInfo, kMessageQuestion };
// Returns 1 for OK / Yes, 0 for No. Without message boxes: questions answer
// No and the text goes to the log.
int ShowMessageBox(std::string_view sjisTitle, std::string_view sjisText, KitMessageKind kind);
// The labels of a question's two buttons (Shift-JIS); "Yes" and "No" until set.
void SetQuestionButtons(std::string_view yesSjis, std::string_view noSjis);

int FlipScreen();  // presents the back buffer

// Screenshots: F12 (in PumpMessages) asks for one; the game then saves its
// screen at the next frame it draws. SaveScreenshot writes the image as the
// next numbered "screenshots\orrandel_NNNN.png" of the player's files (after
// the highest number there; never over a file that exists), gives its stored
// name, and ends the request either way. 0 on success.
bool ScreenshotRequested();
int SaveScreenshot(KitImage image, std::string* storedName);
