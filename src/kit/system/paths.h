// The game stores paths with '\' between folders, relative to the working
// directory; on this platform they become '/'-separated relative paths.
#pragma once

#include <string>
#include <string_view>

std::string NativePath(std::string_view gamePath);
