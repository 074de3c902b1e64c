// Temporary stand-ins: removed function by function as the system side lands.
#include "kit/kit.h"
#include "kit/paths.h"
#include "kit/text_encoding.h"

// Placeholder system calls: the clock stays at 0, sounds and pad do nothing, and text conversions
// return their input bytes unchanged. Only the kit options are really stored and handed back.
int GetTimeMs() { return 0; }
void WaitMs(int) {}
KitSound LoadSoundFile(std::string_view, int) { return 0; }
int DeleteSound(KitSound) { return 0; }
int PlaySound(KitSound, bool, bool) { return 0; }
int StopSound(KitSound) { return 0; }
bool IsSoundPlaying(KitSound) { return false; }
int SetSoundVolume(int, KitSound) { return 0; }
int SetSoundLoopPoint(int, KitSound) { return 0; }
uint32_t GetPadState() { return 0; }
int GetPadAnalog(int* x, int* y) { *x = *y = 0; return 0; }
void SetPadOverride(bool, uint32_t, int, int) {}
int Random(int) { return 0; }
void SeedRandom(int) {}
void LogLine(std::string_view) {}
std::string NativePath(std::string_view p) { return std::string(p); }
std::string SjisToUtf8(std::string_view s) { return std::string(s); }
std::string Utf8ToSjis(std::string_view s) { return std::string(s); }
// Takes one byte per call, so a double-byte character comes out as two; the unsigned cast keeps
// 0x82 from turning negative.
char32_t NextSjisChar(const char*& p, const char*) { return static_cast<unsigned char>(*p++); }
static KitOptions g_options;
void SetKitOptions(const KitOptions& options) { g_options = options; }
// Returns a reference to the stored options, so a later SetKitOptions shows through it.
const KitOptions& GetKitOptions() { return g_options; }
int ShowMessageBox(std::string_view, std::string_view, KitMessageKind) { return 0; }
