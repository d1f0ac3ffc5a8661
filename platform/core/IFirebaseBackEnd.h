#pragma once

#include <functional>

namespace kx {

enum class FirebaseDependencyStatus { Available, Unavailable };

// What the game asks of the Firebase service: it is only started, with collection switched on.
class IFirebaseBackEnd {
public:
    virtual ~IFirebaseBackEnd() = default;
    virtual void SetLogLevelError() = 0;
    // Completes later (or at once) with the outcome.
    virtual void CheckAndFixDependencies(std::function<void(FirebaseDependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
};

}  // namespace kx
