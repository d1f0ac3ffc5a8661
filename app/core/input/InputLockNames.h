#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace kx {

// The names held under one kind of input lock: each name at most once, the total equal to the number
// of names held.
class InputLockNames {
public:
    InputLockNames() { counts_.reserve(16); }

    // False, changing nothing, when the name is already held.
    bool Take(const std::string& name);
    // False, changing nothing, when the name is not held.
    bool GiveBack(const std::string& name);
    bool IsHeld(const std::string& name) const;
    int32_t Total() const { return total_; }
    void Clear();

private:
    std::unordered_map<std::string, int32_t> counts_;
    int32_t total_ = 0;
};

}  // namespace kx
