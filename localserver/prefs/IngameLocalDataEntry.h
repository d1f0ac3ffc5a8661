#pragma once

#include <cstdint>
#include <string>

namespace kx {

enum class IngameLocalDataKind : int32_t { StageInfo = 0, MaxCount = 1 };

// One record of the running stage kept in the stored settings under a key of its kind and version.
class IngameLocalDataEntry {
public:
    static constexpr const char* kKeyPrefix = "IngameData";

    virtual ~IngameLocalDataEntry() = default;
    virtual bool Load() = 0;
    virtual void Save() = 0;
    virtual void Reset() = 0;

    IngameLocalDataKind Kind() const { return kind_; }
    const std::string& Version() const { return version_; }
    // "IngameData_<kind name>_<version>".
    std::string GetPrefsKey() const;

protected:
    IngameLocalDataEntry(IngameLocalDataKind kind, std::string version = "0.0.0.2")
        : kind_(kind), version_(std::move(version)) {}

private:
    IngameLocalDataKind kind_;
    std::string version_;
};

}  // namespace kx
