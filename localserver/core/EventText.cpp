/*
 * Turns an integer into zero-padded decimal text.
 */
#include "localserver/core/EventText.h"

#include <cstdio>

namespace kx {

std::string ZeroPadded(int64_t value, int width) {
    char text[32];
    // A minus sign counts toward the width, so -7 with width 4 gives "-007".
    std::snprintf(text, sizeof(text), "%0*lld", width, static_cast<long long>(value));
    return text;
}

}  // namespace kx
