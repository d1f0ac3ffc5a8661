#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace kx {

// Reads a 32-bit integer member of a stored record: a missing or null member keeps `out`. A whole number
// must fit (a huge unsigned one is not read as signed, where 2^64 - 1 would become -1); a fraction is
// cut toward zero as before, but only when the result fits, since converting a larger one is undefined.
// Anything else throws nlohmann::json::type_error, so the record reads as its default.
inline void ReadStoredInt32(const nlohmann::json& json, const char* name, int32_t& out) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        return;
    }
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    bool fits = false;
    if (it->is_number_unsigned()) {
        fits = it->get<uint64_t>() <= static_cast<uint64_t>(kMax);
    } else if (it->is_number_integer()) {
        fits = it->get<int64_t>() >= kMin && it->get<int64_t>() <= kMax;
    } else if (it->is_number_float()) {
        const double value = it->get<double>();
        fits = value > static_cast<double>(kMin) - 1.0 && value < static_cast<double>(kMax) + 1.0;
    }
    if (!fits) {
        throw nlohmann::json::type_error::create(302, std::string(name) + " is not a 32-bit whole number",
                                                 static_cast<const nlohmann::json*>(nullptr));
    }
    out = it->is_number_float() ? static_cast<int32_t>(it->get<double>())
                                : static_cast<int32_t>(it->get<int64_t>());
}

}  // namespace kx
