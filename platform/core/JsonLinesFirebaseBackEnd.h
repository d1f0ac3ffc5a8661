#pragma once

#include <filesystem>

#include "platform/core/IFirebaseBackEnd.h"
#include "platform/core/JsonLinesFile.h"

namespace kx {

// Stands in for the Firebase service: its dependencies are always available, and switching collection
// on is one JSON line of the file ("<data folder>/Analytics/firebase.jsonl" by default).
class JsonLinesFirebaseBackEnd final : public IFirebaseBackEnd {
public:
    static std::filesystem::path DefaultPath(const std::filesystem::path& dataFolder) {
        return dataFolder / "Analytics" / "firebase.jsonl";
    }

    explicit JsonLinesFirebaseBackEnd(std::filesystem::path path) : file_(std::move(path)) {}

    void SetLogLevelError() override {}
    void CheckAndFixDependencies(std::function<void(FirebaseDependencyStatus)> done) override {
        done(FirebaseDependencyStatus::Available);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override;

private:
    JsonLinesFile file_;
};

}  // namespace kx
