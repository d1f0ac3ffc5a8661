#pragma once

#include <memory>

#include "engine/PrefsStorage.h"

namespace engine {

// Keeps the "stored" values in memory. Several storages made from one `Disk` share it, so a test can
// restart `PlayerPrefs` over the same data.
class MemoryPrefsStorage final : public PrefsStorage {
public:
    using Disk = std::shared_ptr<PrefsValues>;

    explicit MemoryPrefsStorage(Disk disk = std::make_shared<PrefsValues>()) : disk_(std::move(disk)) {}

    PrefsValues Load() override { return *disk_; }
    bool Save(const PrefsValues& values) override {
        *disk_ = values;
        return true;
    }

private:
    Disk disk_;
};

}  // namespace engine
