// The sound and joypad devices are opened on first use. KitEnd calls this
// before shutting SDL down, so that they are closed in order.
#pragma once

void CloseSystemDevices();
