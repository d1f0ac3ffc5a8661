/*
 * Builds the analytics objects and repeats each later call on all of them, Flurry before Firebase.
 * The list is empty before Initialize and after Release, and calls made then loop over nothing.
 */
#include "platform/core/AnalyticsManager.h"

#include "platform/core/KXAnalytics_Firebase.h"
#include "platform/core/KXAnalytics_Flurry.h"

namespace kx {

// Hands the back end on even when it is null. The object is still made, so one Initialize gives
// two entries in the list.
std::unique_ptr<KXAnalytics_Object> AnalyticsManager::Create(AnalyticsKind kind) const {
    switch (kind) {
        case AnalyticsKind::Flurry:
            return std::make_unique<KXAnalytics_Flurry>(backEnds_.Flurry);
        case AnalyticsKind::Firebase:
            return std::make_unique<KXAnalytics_Firebase>(backEnds_.Firebase);
    }
    // Reached only by a value outside the enum; Initialize skips the null.
    return nullptr;
}

void AnalyticsManager::Initialize(const AnalyticsInitParameters& parameters) {
    // Appends without clearing the list, so it must run once per Release: a second run would leave
    // four objects and send each event twice. AnalyticsService keeps to this by ignoring a
    // repeated Initialize.
    for (AnalyticsKind kind : {AnalyticsKind::Flurry, AnalyticsKind::Firebase}) {
        if (auto object = Create(kind)) {
            // Started before it joins the list, so if this throws, no half-started object receives
            // later calls.
            object->Initialize(parameters);
            objects_.push_back(std::move(object));
        }
    }
}

void AnalyticsManager::InitializeUser(const std::string& userId) {
    for (auto& object : objects_) {
        object->InitializeUser(userId);
    }
}

void AnalyticsManager::SetAge(int32_t age) {
    for (auto& object : objects_) {
        object->SetAge(age);
    }
}

void AnalyticsManager::SetGender(int32_t gender) {
    for (auto& object : objects_) {
        object->SetGender(gender);
    }
}

void AnalyticsManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    for (auto& object : objects_) {
        object->LogEvent(name, parameters);
    }
}

void AnalyticsManager::SetCustomKey(const std::string& key, const std::string& value) {
    for (auto& object : objects_) {
        object->SetCustomKey(key, value);
    }
}

void AnalyticsManager::LogPayment(const std::string& title, const std::string& productId, int32_t quantity,
                                  double price, const std::string& currency, const std::string& transactionId,
                                  const AnalyticsParameters& parameters) {
    for (auto& object : objects_) {
        object->LogPayment(title, productId, quantity, price, currency, transactionId, parameters);
    }
}

void AnalyticsManager::SetProperty(const std::string& key, const std::string& value) {
    for (auto& object : objects_) {
        object->SetProperty(key, value);
    }
}

}  // namespace kx
