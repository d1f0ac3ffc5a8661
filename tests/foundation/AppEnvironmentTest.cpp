/*
 * Checks how the environment settles the language and the region from a faked device, stored
 * preferences and the system language. A stored language comes first, then detection, then
 * English; a region comes from the telephone and falls back to the device. The environment, the
 * application info and the preferences are static state shared by all tests, so the fixture resets
 * them on both sides of each test. Inputs have to be in place before the matching Init call, which
 * is what reads them.
 */
#include "foundation/env/AppEnvironment.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "foundation/env/IDeviceLocale.h"

namespace kx {
namespace {

// A device whose answers are plain fields. They start empty, which stands for a device that
// reports nothing, so a test sets just the ones it is about.
class FakeLocale : public IDeviceLocale {
public:
    std::string TelephoneRegion() const override { return telephoneRegion; }
    std::string DeviceRegion() const override { return deviceRegion; }
    std::string LanguageCode() const override { return languageCode; }
    std::string LanguageId() const override { return languageId; }
    std::string CurrencySymbol() const override { return "$"; }

    std::string telephoneRegion, deviceRegion, languageCode, languageId;
};

class AppEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::UseMemory();
        engine::Application::Reset();
        AppEnvironment::Reset();
        // The environment gets the address of a fixture member, so TearDown resets it while that
        // member still exists.
        AppEnvironment::SetDeviceLocale(&locale);
    }
    void TearDown() override {
        AppEnvironment::Reset();
        engine::Application::Reset();
        engine::PlayerPrefs::UseMemory();
    }

    // Plays an app start: the system language and locale are set first because InitLanguage
    // decides from them. A preference that should count must be stored before this call.
    void StartWith(engine::SystemLanguage system, std::string code = "", std::string id = "") {
        engine::ApplicationInfo info;
        info.systemLanguage = system;
        engine::Application::SetInfo(info);
        locale.languageCode = std::move(code);
        locale.languageId = std::move(id);
        AppEnvironment::InitLanguage();
    }

    FakeLocale locale;
};

TEST_F(AppEnvironmentTest, FirstStartStoresTheDetectedLanguage) {
    StartWith(engine::SystemLanguage::Korean);
    EXPECT_EQ(AppEnvironment::GetLanguage(), LanguageType::KOR);
    // Korean is stored as 0, which is easily mistaken for no value, so the key itself is checked
    // first.
    ASSERT_TRUE(engine::PlayerPrefs::HasKey("VezidErereTranslate1"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VezidErereTranslate1"), 0);
}

struct DetectCase {
    engine::SystemLanguage system;
    const char* code;
    const char* id;
    LanguageType expected;
};

class DetectLanguageTest : public AppEnvironmentTest, public ::testing::WithParamInterface<DetectCase> {};

// Calls DetectLanguage directly, so the result is the bare detection without the stored choice or
// the English fallback. Max_Count stands for nothing detected.
TEST_P(DetectLanguageTest, SystemLanguageThenLocaleCode) {
    const DetectCase& c = GetParam();
    engine::ApplicationInfo info;
    info.systemLanguage = c.system;
    engine::Application::SetInfo(info);
    locale.languageCode = c.code;
    locale.languageId = c.id;
    EXPECT_EQ(AppEnvironment::DetectLanguage(), c.expected);
}

// Chinese alone does not name a script, so the language id decides: zh_tw and zh_Hant_HK give
// traditional, zh_cn and an empty id simplified. An Unknown system language falls back to the
// code, where en_gn still counts as English. Thai with code ko stays Thai, because a recognised
// system language beats the code.
INSTANTIATE_TEST_SUITE_P(
    Cases, DetectLanguageTest,
    ::testing::Values(DetectCase{engine::SystemLanguage::Chinese, "zh", "zh_tw", LanguageType::ZH_HANT},
                      DetectCase{engine::SystemLanguage::Chinese, "ZH", "zh_Hant_HK", LanguageType::ZH_HANT},
                      DetectCase{engine::SystemLanguage::Chinese, "zh", "zh_cn", LanguageType::ZH_HANS},
                      DetectCase{engine::SystemLanguage::Chinese, "zh", "", LanguageType::ZH_HANS},
                      DetectCase{engine::SystemLanguage::Hindi, "hi", "", LanguageType::HI},
                      DetectCase{engine::SystemLanguage::Unknown, "en_gn", "", LanguageType::ENG},
                      DetectCase{engine::SystemLanguage::Filipino, "fil", "", LanguageType::Max_Count},
                      DetectCase{engine::SystemLanguage::Thai, "ko", "", LanguageType::TH}));

TEST_F(AppEnvironmentTest, NothingDetectedMeansEnglishWithoutStoring) {
    StartWith(engine::SystemLanguage::Arabic, "ar");
    EXPECT_EQ(AppEnvironment::GetLanguage(), LanguageType::ENG);
    // The fallback is not written down, so a later start detects again instead of finding English
    // as a stored choice.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("VezidErereTranslate1"));
}

TEST_F(AppEnvironmentTest, StoredChoiceWinsOverTheDevice) {
    // 16 is Filipino, which the English system language set below could not produce, so the result
    // can only come from the store.
    engine::PlayerPrefs::SetInt("VezidErereTranslate1", 16);
    StartWith(engine::SystemLanguage::English);
    EXPECT_EQ(AppEnvironment::GetLanguage(), LanguageType::PHI);
}

TEST_F(AppEnvironmentTest, StoredValueThatIsNoLanguageIsDecidedAfresh) {
    engine::PlayerPrefs::SetInt("VezidErereTranslate1", 99);
    StartWith(engine::SystemLanguage::German);
    EXPECT_EQ(AppEnvironment::GetLanguage(), LanguageType::DE);
    // The unusable 99 is replaced as well as ignored: German is stored as 5.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VezidErereTranslate1"), 5);
}

TEST_F(AppEnvironmentTest, SetLanguageStoresAndRefusesNonLanguages) {
    AppEnvironment::SetLanguage(LanguageType::TH);
    EXPECT_EQ(AppEnvironment::GetLanguage(), LanguageType::TH);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VezidErereTranslate1"), 13);
    // Max_Count is a bound and not a language. The call changes neither the current language nor
    // the stored 13.
    AppEnvironment::SetLanguage(LanguageType::Max_Count);
    EXPECT_EQ(AppEnvironment::GetLanguage(), LanguageType::TH);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VezidErereTranslate1"), 13);
}

TEST_F(AppEnvironmentTest, DisplayNames) {
    EXPECT_EQ(AppEnvironment::GetLanguageDisplayName(LanguageType::KOR), "한국어");
    // A value outside the enum gets the Korean name, the same as value 0, instead of an empty
    // text.
    EXPECT_EQ(AppEnvironment::GetLanguageDisplayName(static_cast<LanguageType>(99)), "한국어");
    EXPECT_EQ(AppEnvironment::GetLanguageDisplayName(LanguageType::ENG), "English");
    EXPECT_EQ(AppEnvironment::GetLanguageDisplayName(LanguageType::PHI), "Filipino");
    // Every name as its own speakers write it.
    EXPECT_EQ(AppEnvironment::GetLanguageDisplayName(LanguageType::ES), "Español");
    EXPECT_EQ(AppEnvironment::GetLanguageDisplayName(LanguageType::ZH_HANS), "简体中文");
    EXPECT_EQ(AppEnvironment::GetLanguageDisplayName(LanguageType::ZH_HANT), "繁體中文");
    EXPECT_EQ(AppEnvironment::GetLanguageDisplayName(LanguageType::RU), "Русский");
}

struct RegionCase {
    const char* telephoneRegion;
    bool eu;
};

class EuRegionTest : public AppEnvironmentTest, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(EuRegionTest, OnlyTheTelephoneRegionCounts) {
    locale.telephoneRegion = GetParam().telephoneRegion;
    // France is in the EU, so a device region that leaked into the check would turn the two false
    // cases true.
    locale.deviceRegion = "FR";
    AppEnvironment::InitTelephoneRegion();
    EXPECT_EQ(AppEnvironment::IsEuCountry(), GetParam().eu);
}

// GB counts as an EU country here, lower case is accepted as well as upper case, and an unknown
// telephone region means no.
INSTANTIATE_TEST_SUITE_P(Cases, EuRegionTest,
                         ::testing::Values(RegionCase{"GB", true}, RegionCase{"de", true},
                                           RegionCase{"CH", false}, RegionCase{"", false}));

TEST_F(AppEnvironmentTest, RegionsAreReadOnceAndLowerCased) {
    locale.telephoneRegion = "KR";
    AppEnvironment::InitTelephoneRegion();
    locale.telephoneRegion = "GB";
    // The second call keeps the first answer, so a region that changes while running has no
    // effect: KR stays as kr.
    AppEnvironment::InitTelephoneRegion();
    EXPECT_EQ(AppEnvironment::GetTelephoneRegion(), "kr");
    EXPECT_EQ(AppEnvironment::GetRegion(), "kr");
}

TEST_F(AppEnvironmentTest, RegionFallsBackToTheDeviceRegion) {
    AppEnvironment::InitTelephoneRegion();
    // Set only after InitTelephoneRegion, which shows that GetRegion asks for the device region
    // when it is called and finds no telephone region.
    locale.deviceRegion = "US";
    EXPECT_EQ(AppEnvironment::GetRegion(), "us");
    EXPECT_EQ(AppEnvironment::GetCurrencySymbol(), "$");
}

}  // namespace
}  // namespace kx
