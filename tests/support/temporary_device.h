#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/calendar.h"
#include "platform/device.h"
#include "platform/storage/files.h"
#include "tools/temporary_folder.h"

namespace varnock {

/// Keeps the device open on a temporary data folder.
class TemporaryDevice {
public:
    TemporaryDevice() { platform::Device::Open(folder_.path); }
    ~TemporaryDevice() { platform::Device::Close(); }

    /// Closes the device and opens it again. Singletons keep what they hold: make new objects to read afresh.
    void Restart(platform::FileCalls& calls = platform::FileCalls::System()) {
        platform::Device::Open(folder_.path, calls);
    }

    std::filesystem::path PathOf(const std::string& name) const { return folder_.path / name; }
    /// Empty for a missing file.
    std::string Read(const std::string& name) const { return platform::ReadFile(PathOf(name)).value_or(""); }
    void Write(const std::string& name, std::string_view bytes) const {
        EXPECT_FALSE(platform::ReplaceFile(PathOf(name), bytes, platform::Durability::Cached));
    }

    static const std::string& Logged(platform::JournalKind kind) {
        return platform::Device::JournalOf(kind).Text();
    }

private:
    TemporaryFolder folder_;
};

/// A test with a temporary device and a virtual calendar, which starts at START, three hours ahead of UTC.
class DeviceTest : public testing::Test, public TemporaryDevice {
protected:
    /// Noon on a Wednesday.
    static constexpr DateTime START =
        std::chrono::local_days(std::chrono::year(2020) / 6 / 3) + std::chrono::hours(12);

    DeviceTest() { Calendar::SetVirtual(START, std::chrono::hours(3)); }
};

}  // namespace varnock
