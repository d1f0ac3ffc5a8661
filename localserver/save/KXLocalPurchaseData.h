#pragma once

#include <string>

namespace kx {

// A store transaction whose reward was granted: kept in the account beside the grant itself, so a
// purchase the store delivers again after a restart is recognised and never granted twice.
struct KXLocalPurchaseData {
    std::string TransactionID;

    bool operator==(const KXLocalPurchaseData&) const = default;
};

}  // namespace kx
