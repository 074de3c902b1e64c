// F12's request for a screenshot, made by PumpMessages.
#pragma once

void RequestScreenshot();
