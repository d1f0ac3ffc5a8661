/*
 * Checks how a locale is worked out from SDL's preference and the environment, and how it ends up
 * in ApplicationInfo. ParseLocaleName handles a single name, FindLocale chooses between the
 * sources, and Read fills in the fields. The sources are passed in as functions, so the results do
 * not depend on the machine's own settings.
 */
#include "engine/SdlDeviceInfo.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

TEST(SdlDeviceInfoLocaleTest, LocaleNamesGiveLanguageAndCountry) {
    const struct {
        const char* name;
        // No value means the name is refused. Text after a dot or an at sign is dropped, a hyphen
        // counts as an underscore, and the country is put in capitals: "en-gb" gives en and GB.
        std::optional<SystemLocale> locale;
    } cases[] = {
        {"de_DE.UTF-8", SystemLocale{"de", "DE"}},
        {"fr_FR@euro", SystemLocale{"fr", "FR"}},
        {"en-gb", SystemLocale{"en", "GB"}},
        {"ko", SystemLocale{"ko", ""}},
        {"fil_PH.UTF-8", SystemLocale{"fil", "PH"}},
        {"C", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {"1a_B2", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SdlDeviceInfo::ParseLocaleName(c.name), c.locale) << c.name;
    }
}

SdlDeviceInfo::LocaleSources Sources(std::optional<SystemLocale> preferred,
                                     std::map<std::string, std::string> environment) {
    return {[preferred] { return preferred; },
            [environment = std::move(environment)](const char* variable) -> const char* {
                // Static, so the returned pointer outlives the call. The next variable found
                // overwrites the text, so a value must be used or copied before another is asked
                // for.
                static std::string value;
                auto it = environment.find(variable);
                if (it == environment.end()) {
                    // Null stands for an unset variable, as with getenv; a variable set to empty
                    // text is a separate case.
                    return nullptr;
                }
                value = it->second;
                return value.c_str();
            }};
}

TEST(SdlDeviceInfoLocaleTest, SdlFirstThenTheEnvironmentForTheCountry) {
    const struct {
        std::optional<SystemLocale> preferred;
        // LC_ALL and LC_MESSAGES each go before LANG, and an empty LC_ALL is passed over.
        std::map<std::string, std::string> environment;
        // A preferred language without a country takes it from the environment: en with
        // en_GB.UTF-8 gives en and GB, while C.UTF-8 has none to give.
        std::optional<SystemLocale> found;
    } cases[] = {
        {SystemLocale{"ja", "JP"}, {{"LANG", "de_DE.UTF-8"}}, SystemLocale{"ja", "JP"}},
        {std::nullopt, {{"LANG", "de_DE.UTF-8"}}, SystemLocale{"de", "DE"}},
        {std::nullopt, {{"LC_ALL", "it_IT.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, SystemLocale{"it", "IT"}},
        {std::nullopt, {{"LC_MESSAGES", "es_ES"}, {"LANG", "de_DE"}}, SystemLocale{"es", "ES"}},
        {SystemLocale{"en", ""}, {{"LANG", "en_GB.UTF-8"}}, SystemLocale{"en", "GB"}},
        {SystemLocale{"en", ""}, {{"LANG", "C.UTF-8"}}, SystemLocale{"en", ""}},
        {std::nullopt, {{"LC_ALL", ""}, {"LANG", "pt_BR"}}, SystemLocale{"pt", "BR"}},
        {std::nullopt, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<SystemLocale> found =
            SdlDeviceInfo::FindLocale(Sources(c.preferred, c.environment));
        EXPECT_EQ(found, c.found) << (c.found ? c.found->language + "_" + c.found->country : "none");
    }
}

TEST(SdlDeviceInfoLocaleTest, ReadFillsTheRegionLanguageAndIds) {
    ApplicationInfo info;
    info.persistentDataPath = "/tmp";
    std::string error;
    ASSERT_TRUE(SdlDeviceInfo::Read(info, &error, Sources(std::nullopt, {{"LANG", "zh_TW.UTF-8"}}))) << error;
    EXPECT_EQ(info.localeRegion, "TW");
    EXPECT_EQ(info.localeLanguageCode, "zh");
    // The id joins language and country in lower case, though the region field keeps its capitals.
    EXPECT_EQ(info.localeId, "zh_tw");
    // The language code zh does not settle the script; the country TW does.
    EXPECT_EQ(info.systemLanguage, SystemLanguage::ChineseTraditional);
}

}  // namespace
}  // namespace engine
