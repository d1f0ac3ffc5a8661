#pragma once

#include "foundation/env/IDeviceLocale.h"

namespace kx {

// The locale as the engine's application info reports it. The engine knows no mobile network and no
// currency, so those read empty.
class ApplicationDeviceLocale final : public IDeviceLocale {
public:
    std::string TelephoneRegion() const override { return {}; }
    std::string DeviceRegion() const override;
    std::string LanguageCode() const override;
    std::string LanguageId() const override;
    std::string CurrencySymbol() const override { return {}; }
};

}  // namespace kx
