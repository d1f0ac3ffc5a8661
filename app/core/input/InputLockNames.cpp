/*
 * Keeps a count of 0 or 1 per name and a running total; Take and GiveBack change both together, so
 * they stay in step.
 */
#include "app/core/input/InputLockNames.h"

namespace kx {

bool InputLockNames::Take(const std::string& name) {
    int32_t& count = counts_[name];
    if (count > 0) {
        return false;
    }
    ++count;
    ++total_;
    return true;
}

bool InputLockNames::GiveBack(const std::string& name) {
    auto it = counts_.find(name);
    if (it == counts_.end() || it->second < 1) {
        return false;
    }
    // The entry stays in the map at 0, which is why IsHeld tests the count and not just the
    // presence of the name.
    --it->second;
    --total_;
    return true;
}

bool InputLockNames::IsHeld(const std::string& name) const {
    auto it = counts_.find(name);
    return it != counts_.end() && it->second > 0;
}

void InputLockNames::Clear() {
    counts_.clear();
    total_ = 0;
}

}  // namespace kx
