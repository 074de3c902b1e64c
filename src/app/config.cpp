// Placeholder until the settings file lands.
#include "app/config.h"

GameConfigRecord GameConfig;

bool LoadConfig() { return true; }
bool SaveConfig() { return true; }
bool ApplyScreenMode() { return true; }
