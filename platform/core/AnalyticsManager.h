#pragma once

#include <memory>
#include <vector>

#include "platform/core/IFirebaseBackEnd.h"
#include "platform/core/IFlurryBackEnd.h"
#include "platform/core/KXAnalytics_Object.h"

namespace kx {

// The services the analytics objects report to; either may be none (its object then drops everything).
struct AnalyticsBackEnds {
    std::shared_ptr<IFlurryBackEnd> Flurry;
    std::shared_ptr<IFirebaseBackEnd> Firebase;
};

// Holds one analytics object per back end, Flurry first, and fans every call out to them in order.
class AnalyticsManager {
public:
    explicit AnalyticsManager(AnalyticsBackEnds backEnds = {}) : backEnds_(std::move(backEnds)) {}

    void Initialize(const AnalyticsInitParameters& parameters);
    void Release() { objects_.clear(); }

    void InitializeUser(const std::string& userId);
    void SetAge(int32_t age);
    void SetGender(int32_t gender);
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters);
    void SetCustomKey(const std::string& key, const std::string& value);
    void LogPayment(const std::string& title, const std::string& productId, int32_t quantity, double price,
                    const std::string& currency, const std::string& transactionId,
                    const AnalyticsParameters& parameters);
    void SetProperty(const std::string& key, const std::string& value);

    const std::vector<std::unique_ptr<KXAnalytics_Object>>& Objects() const { return objects_; }

private:
    std::unique_ptr<KXAnalytics_Object> Create(AnalyticsKind kind) const;

    AnalyticsBackEnds backEnds_;
    std::vector<std::unique_ptr<KXAnalytics_Object>> objects_;
};

}  // namespace kx
