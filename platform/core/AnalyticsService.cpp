/*
 * Forwards static calls to a single AnalyticsManager. A function-local static owns the manager,
 * while the singleton slot holds a plain pointer to it, and that slot alone decides whether a call
 * is forwarded or dropped. UseBackEnds has to come before Initialize, because the manager takes
 * its own copy of the back ends when it is made.
 */
#include "platform/core/AnalyticsService.h"

#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {
namespace {

using Manager = SingletonHelper<AnalyticsManager>;

// Built on first use, so it is ready however early UseBackEnds is called. It keeps its content
// through Release, and a later Initialize connects to the same back ends.
AnalyticsBackEnds& PendingBackEnds() {
    static AnalyticsBackEnds backEnds;
    return backEnds;
}

std::unique_ptr<AnalyticsManager>& OwnedManager() {
    static std::unique_ptr<AnalyticsManager> owned;
    return owned;
}

}  // namespace

void AnalyticsService::UseBackEnds(AnalyticsBackEnds backEnds) {
    PendingBackEnds() = std::move(backEnds);
}

void AnalyticsService::Initialize(const AnalyticsInitParameters& parameters) {
    // A repeated call changes nothing, and its parameters are ignored until Release has run.
    if (Manager::Instance() != nullptr) {
        return;
    }
    auto& owned = OwnedManager();
    owned = std::make_unique<AnalyticsManager>(PendingBackEnds());
    // Set before the manager starts, so an event logged during start-up is not dropped here. It
    // reaches only the objects already started: while Firebase starts, that is Flurry.
    Manager::SetInstance(owned.get());
    owned->Initialize(parameters);
}

void AnalyticsService::Release() {
    if (AnalyticsManager* manager = Manager::Instance()) {
        manager->Release();
        // The slot is cleared before the manager is deleted, so it never points at a dead object.
        Manager::ClearInstance();
        OwnedManager().reset();
    }
}

bool AnalyticsService::IsInitialized() {
    return Manager::Instance() != nullptr;
}

void AnalyticsService::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (AnalyticsManager* manager = Manager::Instance()) {
        manager->LogEvent(name, parameters);
    }
}

void AnalyticsService::LogEvent(const std::string& name) {
    LogEvent(name, {{"Version", AppEnvironment::ApplicationVersion}});
}

void AnalyticsService::LogPayment(const std::string& title, const std::string& productId, int32_t quantity,
                                  double price, const std::string& currency, const std::string& transactionId,
                                  const AnalyticsParameters& parameters) {
    if (AnalyticsManager* manager = Manager::Instance()) {
        manager->LogPayment(title, productId, quantity, price, currency, transactionId, parameters);
    }
}

void AnalyticsService::SetProperty(const std::string& key, const std::string& value) {
    if (AnalyticsManager* manager = Manager::Instance()) {
        manager->SetProperty(key, value);
    }
}

void AnalyticsService::InitializeUser(const std::string& userId) {
    if (AnalyticsManager* manager = Manager::Instance()) {
        manager->InitializeUser(userId);
    }
}

void AnalyticsService::SetAge(int32_t age) {
    if (AnalyticsManager* manager = Manager::Instance()) {
        manager->SetAge(age);
    }
}

void AnalyticsService::SetGender(int32_t gender) {
    if (AnalyticsManager* manager = Manager::Instance()) {
        manager->SetGender(gender);
    }
}

}  // namespace kx
