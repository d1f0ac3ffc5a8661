#pragma once

#include <string>

namespace kx {

// What the device's locale tells about where it is and what it speaks. Codes come as the platform gives
// them; the app environment lower-cases what it compares.
class IDeviceLocale {
public:
    virtual ~IDeviceLocale() = default;

    // Region of the mobile network (SIM); empty when there is none.
    virtual std::string TelephoneRegion() const = 0;
    virtual std::string DeviceRegion() const = 0;
    virtual std::string LanguageCode() const = 0;
    // The full language id, such as "zh_tw" or "en_us".
    virtual std::string LanguageId() const = 0;
    virtual std::string CurrencySymbol() const = 0;
};

}  // namespace kx
