/*
 * Parses the store's price text; the whole text must be numeric: "4.99" gives 4.99, "4.99 USD"
 * gives 0.
 */
#include "platform/purchase/CashProductInfo.h"

#include <charconv>

namespace kx {

double IapProductEntry::Price() const {
    const std::string& text = Product.Price;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0.0;
}

}  // namespace kx
