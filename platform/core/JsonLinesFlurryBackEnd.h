#pragma once

#include <filesystem>

#include "platform/core/IFlurryBackEnd.h"
#include "platform/core/JsonLinesFile.h"

namespace kx {

// Stands in for the Flurry service: the start, every event and every user property become one JSON line
// of the file ("<data folder>/Analytics/flurry.jsonl" by default). Nothing is sent anywhere.
class JsonLinesFlurryBackEnd final : public IFlurryBackEnd {
public:
    static std::filesystem::path DefaultPath(const std::filesystem::path& dataFolder) {
        return dataFolder / "Analytics" / "flurry.jsonl";
    }

    explicit JsonLinesFlurryBackEnd(std::filesystem::path path) : file_(std::move(path)) {}

    void Start(const FlurryStartOptions& options) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;

private:
    JsonLinesFile file_;
};

}  // namespace kx
