#pragma once

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "platform/storage/files.h"

namespace varnock {

/// Real file calls, except that those numbered from `failFrom` to `failTo` find the disk full.
class FailingFileCalls : public platform::FileCalls {
public:
    static constexpr int FOREVER = 1'000'000;

    std::atomic<int> count = 0;
    std::atomic<int> failFrom = FOREVER;
    std::atomic<int> failTo = FOREVER;

    int Create(const char* path) override { return Fails() ? -1 : FileCalls::Create(path); }
    /// Writes in small pieces, so that a failure can fall in the middle of a file.
    ssize_t Write(int file, const char* bytes, std::size_t size) override {
        return Fails() ? -1 : FileCalls::Write(file, bytes, std::min<std::size_t>(size, 400));
    }
    int Sync(int file) override { return Fails() ? -1 : FileCalls::Sync(file); }
    int Close(int file) override {
        const int result = FileCalls::Close(file);
        return Fails() ? -1 : result;
    }
    int Rename(const char* from, const char* to) override {
        return Fails() ? -1 : FileCalls::Rename(from, to);
    }

private:
    bool Fails() {
        const int number = count++;
        if (number < failFrom || number > failTo) return false;
        errno = ENOSPC;
        return true;
    }
};

}  // namespace varnock
