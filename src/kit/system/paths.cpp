#include "kit/system/paths.h"

#include "kit/text/text_encoding.h"

// The stored path is Shift-JIS, where 0x5C can also be the second byte of a
// Japanese character; converting to UTF-8 first leaves only real separators.
std::string NativePath(std::string_view gamePath) {
    std::string path = SjisToUtf8(gamePath);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}
