// Little-endian byte building for the game's binary records (no padding).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

class ByteWriter {
public:
    void U8(uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
    void U16(uint16_t v) { Put(v, 2); }
    void U32(uint32_t v) { Put(v, 4); }
    void I32(int32_t v) { Put(static_cast<uint32_t>(v), 4); }
    void F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        Put(bits, 4);
    }
    void Zeros(size_t n) { bytes_.append(n, '\0'); }
    // Text in a fixed field, NUL-padded; the caller has checked it fits with its NUL.
    void Field(const std::string& text, size_t size) {
        bytes_.append(text, 0, size);
        if (text.size() < size) bytes_.append(size - text.size(), '\0');
    }
    void Append(const std::string& raw) { bytes_ += raw; }
    const std::string& Bytes() const { return bytes_; }

private:
    void Put(uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    std::string bytes_;
};
