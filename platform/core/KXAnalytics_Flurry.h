#pragma once

#include <memory>

#include "platform/core/IFlurryBackEnd.h"
#include "platform/core/KXAnalytics_Object.h"

namespace kx {

// Forwards events and user properties to Flurry; nothing else is reported there.
class KXAnalytics_Flurry final : public KXAnalytics_Object {
public:
    // The setting that holds the 20-character key of the app, and its default.
    static constexpr const char* kApiKeyParameter = "FlurryApiKey";

    explicit KXAnalytics_Flurry(std::shared_ptr<IFlurryBackEnd> backEnd);

    const std::string& ApiKey() const { return apiKey_; }

    void Initialize(const AnalyticsInitParameters& parameters) override;
    void InitializeUser(const std::string& userId) override {}
    void SetAge(int32_t age) override {}
    void SetGender(int32_t gender) override {}
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void LogPayment(const std::string& title, const std::string& productId, int32_t quantity, double price,
                    const std::string& currency, const std::string& transactionId,
                    const AnalyticsParameters& parameters) override {}
    void SetProperty(const std::string& key, const std::string& value) override;

private:
    std::shared_ptr<IFlurryBackEnd> backEnd_;
    // A build setting handed over at start; never a literal here.
    std::string apiKey_;
};

}  // namespace kx
