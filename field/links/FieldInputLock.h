#pragma once

#include <string>

namespace kx {

// The field's use of the process-wide input locker; every call does nothing without one.
class FieldInputLock {
public:
    static bool IsLocking();
    static void Lock(const std::string& name);
    static void Unlock(const std::string& name);
    // Holds the lock for that many scaled seconds; the locker itself times the release, so the lock
    // never outlives it even when the caller is destroyed first.
    static void LockForSeconds(const std::string& name, float seconds);
};

}  // namespace kx
