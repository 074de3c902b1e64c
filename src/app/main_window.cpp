// The game as players start it.
#include "app/startup.h"
#include "kit/kit.h"

int main() {
    KitOptions options;
    options.singleInstance = true;
    SetKitOptions(options);
    return RunGame();
}
