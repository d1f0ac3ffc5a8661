#pragma once

#include "foundation/env/IDeviceLocale.h"

namespace kx {

// The locale as the engine's application info reports it. A desktop has no mobile network, so the
// system locale's region stands for the telephone region (the EU consent check reads it); the engine
// knows no currency, which reads empty.
class ApplicationDeviceLocale final : public IDeviceLocale {
public:
    std::string TelephoneRegion() const override;
    std::string DeviceRegion() const override;
    std::string LanguageCode() const override;
    std::string LanguageId() const override;
    std::string CurrencySymbol() const override { return {}; }
};

}  // namespace kx
