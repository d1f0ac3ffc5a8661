#include "platform/core/KXAnalytics_Flurry.h"

namespace kx {

KXAnalytics_Flurry::KXAnalytics_Flurry(std::shared_ptr<IFlurryBackEnd> backEnd)
    : KXAnalytics_Object(AnalyticsKind::Flurry), backEnd_(std::move(backEnd)) {}

void KXAnalytics_Flurry::Initialize(const AnalyticsInitParameters& parameters) {
    auto it = parameters.find(kApiKeyParameter);
    if (it != parameters.end()) {
        if (const auto* key = std::any_cast<std::string>(&it->second)) {
            apiKey_ = *key;
        }
    }
    if (backEnd_) {
        FlurryStartOptions options;
        options.ApiKey = apiKey_;
        backEnd_->Start(options);
    }
}

void KXAnalytics_Flurry::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (backEnd_) {
        backEnd_->LogEvent(name, parameters);
    }
}

void KXAnalytics_Flurry::SetProperty(const std::string& key, const std::string& value) {
    if (backEnd_) {
        backEnd_->SetUserProperty(key, value);
    }
}

}  // namespace kx
