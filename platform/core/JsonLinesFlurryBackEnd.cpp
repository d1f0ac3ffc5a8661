#include "platform/core/JsonLinesFlurryBackEnd.h"

#include <nlohmann/json.hpp>

namespace kx {

void JsonLinesFlurryBackEnd::Start(const FlurryStartOptions& options) {
    // The key identifies the app to the service; it is not written out.
    nlohmann::ordered_json line = {{"type", "start"},
                                   {"crashReporting", options.CrashReporting},
                                   {"sdkLogging", options.SdkLogging},
                                   {"logLevel", options.LogLevel},
                                   {"messaging", options.Messaging},
                                   {"inAppPurchaseReporting", options.InAppPurchaseReporting},
                                   {"locationReporting", options.LocationReporting}};
    file_.Append(line.dump());
}

void JsonLinesFlurryBackEnd::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json line = {{"type", "event"}, {"name", name}, {"parameters", parameters}};
    file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonLinesFlurryBackEnd::SetUserProperty(const std::string& key, const std::string& value) {
    nlohmann::ordered_json line = {{"type", "property"}, {"key", key}, {"value", value}};
    file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace kx
