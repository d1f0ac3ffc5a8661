/*
 * Answers each locale question by copying one field of the engine's application info at the time
 * of the call.
 */
#include "foundation/env/ApplicationDeviceLocale.h"

#include "engine/Application.h"

namespace kx {

std::string ApplicationDeviceLocale::TelephoneRegion() const {
    return engine::Application::Info().localeRegion;
}

// Same field as TelephoneRegion, so GetRegion's fallback finds no other region here.
std::string ApplicationDeviceLocale::DeviceRegion() const {
    return engine::Application::Info().localeRegion;
}

std::string ApplicationDeviceLocale::LanguageCode() const {
    return engine::Application::Info().localeLanguageCode;
}

std::string ApplicationDeviceLocale::LanguageId() const {
    return engine::Application::Info().localeId;
}

}  // namespace kx
