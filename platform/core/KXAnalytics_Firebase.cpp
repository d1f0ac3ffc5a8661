#include "platform/core/KXAnalytics_Firebase.h"

namespace kx {

KXAnalytics_Firebase::KXAnalytics_Firebase(std::shared_ptr<IFirebaseBackEnd> backEnd)
    : KXAnalytics_Object(AnalyticsKind::Firebase),
      backEnd_(std::move(backEnd)),
      self_(std::make_shared<KXAnalytics_Firebase*>(this)) {}

void KXAnalytics_Firebase::Initialize(const AnalyticsInitParameters& parameters) {
    if (!backEnd_) {
        return;
    }
    backEnd_->SetLogLevelError();
    std::weak_ptr<KXAnalytics_Firebase*> weak = self_;
    backEnd_->CheckAndFixDependencies([weak](FirebaseDependencyStatus status) {
        if (auto self = weak.lock()) {
            (*self)->OnDependencies(status);
        }
    });
}

void KXAnalytics_Firebase::OnDependencies(FirebaseDependencyStatus status) {
    if (status != FirebaseDependencyStatus::Available || collectionEnabled_) {
        return;
    }
    backEnd_->SetAnalyticsCollectionEnabled(true);
    collectionEnabled_ = true;
    InitializeUser(userId_);
}

}  // namespace kx
