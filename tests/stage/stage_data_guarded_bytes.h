// Bytes that end exactly at an unreadable page: a parser that reads one byte
// past them crashes the test instead of passing by luck.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

// Copies a string into anonymous pages so that its last byte lies directly before a page with no
// access; a caller checks Ok() before using Data() and Size(), which stay null and zero when the
// mapping fails, and the destructor unmaps everything.
class GuardedBytes {
public:
    explicit GuardedBytes(const std::string& bytes) {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        // Rounds the length up to whole pages and adds one for the guard: with 4096-byte pages, 5
        // bytes take two pages and start at offset 4091, while an empty string takes the guard
        // page alone.
        const size_t pages = (bytes.size() + page - 1) / page + 1;
        length_ = pages * page;
        void* base = mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) return;
        base_ = static_cast<uint8_t*>(base);
        mprotect(base_ + length_ - page, page, PROT_NONE);
        data_ = base_ + length_ - page - bytes.size();
        if (!bytes.empty()) std::memcpy(data_, bytes.data(), bytes.size());
        size_ = static_cast<uint32_t>(bytes.size());
    }
    ~GuardedBytes() {
        if (base_) munmap(base_, length_);
    }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    bool Ok() const { return base_ != nullptr; }
    const uint8_t* Data() const { return data_; }
    uint32_t Size() const { return size_; }

private:
    uint8_t* base_ = nullptr;
    uint8_t* data_ = nullptr;
    size_t length_ = 0;
    uint32_t size_ = 0;
};
