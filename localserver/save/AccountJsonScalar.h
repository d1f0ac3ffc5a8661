#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

// How a number of the account's text goes into a member: both readers of the account share it, so the
// quick one accepts exactly the numbers that the one naming faults accepts.
namespace kx::AccountJsonScalar {

// One number, flag, text or null of the text. Non-negative whole numbers come as unsigned, negative
// ones (and "-0") as signed.
struct Scalar {
    enum class Kind { Null, Flag, Signed, Unsigned, Float, Text };
    Kind kind = Kind::Null;
    bool flag = false;
    int64_t whole = 0;
    uint64_t unsignedWhole = 0;
    std::string* text = nullptr;
};

// Whether a whole number fits the member's type: an unsigned member takes no signed number, not even "-0".
template <class T>
bool Fits(const Scalar& value) {
    if (value.kind == Scalar::Kind::Unsigned) {
        return value.unsignedWhole <= static_cast<uint64_t>(std::numeric_limits<T>::max());
    }
    if constexpr (std::is_signed_v<T>) {
        return value.kind == Scalar::Kind::Signed && value.whole >= std::numeric_limits<T>::min() &&
               value.whole <= std::numeric_limits<T>::max();
    }
    return false;
}

// The member's value of a whole number that fits it.
template <class T>
T WholeValue(const Scalar& value) {
    return value.kind == Scalar::Kind::Unsigned ? static_cast<T>(value.unsignedWhole)
                                                : static_cast<T>(value.whole);
}

}  // namespace kx::AccountJsonScalar
