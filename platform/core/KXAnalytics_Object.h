#pragma once

#include <cstdint>
#include <string>

#include "platform/core/AnalyticsTypes.h"

namespace kx {

// One analytics back end as the analytics manager sees it.
class KXAnalytics_Object {
public:
    virtual ~KXAnalytics_Object() = default;

    AnalyticsKind AnalyticsType() const { return kind_; }

    virtual void Initialize(const AnalyticsInitParameters& parameters) = 0;
    virtual void InitializeUser(const std::string& userId) = 0;
    virtual void SetAge(int32_t age) = 0;
    virtual void SetGender(int32_t gender) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) {}
    virtual void LogPayment(const std::string& title, const std::string& productId, int32_t quantity,
                            double price, const std::string& currency, const std::string& transactionId,
                            const AnalyticsParameters& parameters) = 0;
    virtual void SetProperty(const std::string& key, const std::string& value) {}

protected:
    explicit KXAnalytics_Object(AnalyticsKind kind) : kind_(kind) {}

private:
    AnalyticsKind kind_;
};

}  // namespace kx
