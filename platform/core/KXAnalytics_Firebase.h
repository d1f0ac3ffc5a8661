#pragma once

#include <memory>
#include <string>

#include "platform/core/IFirebaseBackEnd.h"
#include "platform/core/KXAnalytics_Object.h"

namespace kx {

// Only starts Firebase with collection switched on and keeps the user id; it receives no events.
class KXAnalytics_Firebase final : public KXAnalytics_Object {
public:
    explicit KXAnalytics_Firebase(std::shared_ptr<IFirebaseBackEnd> backEnd);

    const std::string& UserId() const { return userId_; }
    bool IsCollectionEnabled() const { return collectionEnabled_; }

    void Initialize(const AnalyticsInitParameters& parameters) override;
    void InitializeUser(const std::string& userId) override { userId_ = userId; }
    void SetAge(int32_t age) override {}
    void SetGender(int32_t gender) override {}
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {}
    void LogPayment(const std::string& title, const std::string& productId, int32_t quantity, double price,
                    const std::string& currency, const std::string& transactionId,
                    const AnalyticsParameters& parameters) override {}

private:
    void OnDependencies(FirebaseDependencyStatus status);

    std::shared_ptr<IFirebaseBackEnd> backEnd_;
    std::string userId_;
    bool collectionEnabled_ = false;
    // Outlives this object only as a flag: a late answer after destruction is dropped.
    std::shared_ptr<KXAnalytics_Firebase*> self_;
};

}  // namespace kx
