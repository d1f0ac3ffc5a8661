/*
 * Passes named lock and unlock requests to the shared KXInputLocker, with a timed variant that
 * releases the same name from a routine.
 */
#include "field/links/FieldInputLock.h"

#include "app/core/input/KXInputLocker.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {

namespace {

KXInputLocker* Locker() {
    return SingletonHelper<KXInputLocker>::Instance();
}

// The name is taken by value because the routine resumes when the caller's string may be gone.
engine::Routine UnlockLater(std::string name, float seconds) {
    co_await engine::WaitSeconds{seconds};
    FieldInputLock::Unlock(name);
}

}  // namespace

bool FieldInputLock::IsLocking() {
    KXInputLocker* locker = Locker();
    return locker != nullptr && locker->IsLocking();
}

void FieldInputLock::Lock(const std::string& name) {
    if (KXInputLocker* locker = Locker()) {
        locker->DirectLock(name);
    }
}

void FieldInputLock::Unlock(const std::string& name) {
    if (KXInputLocker* locker = Locker()) {
        locker->DirectUnLock(name);
    }
}

void FieldInputLock::LockForSeconds(const std::string& name, float seconds) {
    KXInputLocker* locker = Locker();
    // Tested before locking: with the locker inactive its routine could not be relied on to
    // release the name again.
    if (locker == nullptr || !locker->GetNode().IsActiveInHierarchy()) {
        return;
    }
    locker->DirectLock(name);
    locker->StartRoutine(UnlockLater(name, seconds));
}

}  // namespace kx
