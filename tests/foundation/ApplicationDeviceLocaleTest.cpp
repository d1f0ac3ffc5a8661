#include "foundation/env/ApplicationDeviceLocale.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "foundation/env/AppEnvironment.h"

namespace kx {
namespace {

// On a desktop the system locale's region is the only region there is: the EU consent check must see it.
TEST(ApplicationDeviceLocaleTest, TheSystemRegionStandsForTheTelephoneRegion) {
    const struct {
        const char* region;
        bool eu;
    } cases[] = {{"DE", true}, {"GB", true}, {"CH", false}, {"US", false}, {"", false}};
    for (const auto& c : cases) {
        engine::ApplicationInfo info;
        info.localeRegion = c.region;
        engine::Application::SetInfo(info);
        AppEnvironment::Reset();
        AppEnvironment::SetDeviceLocale(nullptr);
        EXPECT_EQ(ApplicationDeviceLocale().TelephoneRegion(), c.region);
        AppEnvironment::InitTelephoneRegion();
        EXPECT_EQ(AppEnvironment::IsEuCountry(), c.eu) << c.region;
    }
    AppEnvironment::Reset();
    engine::Application::Reset();
}

}  // namespace
}  // namespace kx
