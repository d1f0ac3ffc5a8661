/*
 * Decides the game language and the region from stored preferences, the engine and a replaceable
 * device locale. For the language, a valid stored number wins, then the engine's system language,
 * then the locale codes, then English. The region is taken from the mobile network first and from
 * the device only when that is empty. All state is static and has no locking here.
 * InitTelephoneRegion has to run before IsEuCountry can give a meaningful answer.
 */
#include "foundation/env/AppEnvironment.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "foundation/env/ApplicationDeviceLocale.h"

namespace kx {
namespace {

const ApplicationDeviceLocale kApplicationLocale;
const IDeviceLocale* deviceLocale = &kApplicationLocale;

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // the bytes of non-ASCII text can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Each language named as its own speakers name it in a language menu.
constexpr std::array<std::string_view, 17> kDisplayNames = {
    "한국어",  "English",  "日本語",           "简体中文",  "繁體中文",   "Deutsch", "Italiano",
    "Español", "Français", "Bahasa Indonesia", "Português", "Tiếng Việt", "Türkçe",  "ภาษาไทย",
    "Русский", "हिन्दी",    "Filipino",
};

// Entries are lower case because IsEuCountry compares them with a region that InitTelephoneRegion
// has already lower-cased.
constexpr std::array<std::string_view, 31> kEuRegions = {
    "at", "be", "bg", "cy", "cz", "de", "dk", "ee", "es", "fi", "fr", "gb", "gr", "hr", "hu", "ie",
    "is", "it", "li", "lt", "lu", "lv", "mt", "nl", "no", "pl", "pt", "ro", "se", "si", "sk",
};

// Max_Count means that no case matched, Hindi for instance, and makes DetectLanguage go on to the
// locale codes.
LanguageType FromSystemLanguage(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::English:
            return LanguageType::ENG;
        case SystemLanguage::French:
            return LanguageType::FR;
        case SystemLanguage::German:
            return LanguageType::DE;
        case SystemLanguage::Indonesian:
            return LanguageType::ID;
        case SystemLanguage::Italian:
            return LanguageType::IT;
        case SystemLanguage::Japanese:
            return LanguageType::JPN;
        case SystemLanguage::Korean:
            return LanguageType::KOR;
        case SystemLanguage::Portuguese:
            return LanguageType::PT_BR;
        case SystemLanguage::Russian:
            return LanguageType::RU;
        case SystemLanguage::Spanish:
            return LanguageType::ES;
        case SystemLanguage::Thai:
            return LanguageType::TH;
        case SystemLanguage::Turkish:
            return LanguageType::TR;
        case SystemLanguage::Vietnamese:
            return LanguageType::VI;
        case SystemLanguage::ChineseSimplified:
            return LanguageType::ZH_HANS;
        case SystemLanguage::ChineseTraditional:
            return LanguageType::ZH_HANT;
        default:
            return LanguageType::Max_Count;
    }
}

// Codes must match whole and in lower case: "pt" gives PT_BR, while "pt_br" matches nothing and
// gives Max_Count.
LanguageType FromLocaleCode(const std::string& code, const std::string& languageId) {
    if (code == "ko_kr" || code == "ko") {
        return LanguageType::KOR;
    }
    if (code == "en" || code == "en_us" || code == "en_gn") {
        return LanguageType::ENG;
    }
    if (code == "zh") {
        // The code "zh" doesn't tell the script, so the full id decides: "zh_tw" gives ZH_HANT,
        // "zh_cn" gives ZH_HANS.
        const bool traditional =
            languageId.find("zh_hant") != std::string::npos || languageId.find("zh_tw") != std::string::npos;
        return traditional ? LanguageType::ZH_HANT : LanguageType::ZH_HANS;
    }
    static constexpr std::array<std::pair<std::string_view, LanguageType>, 12> kCodes = {{
        {"ja", LanguageType::JPN},
        {"de", LanguageType::DE},
        {"it", LanguageType::IT},
        {"es", LanguageType::ES},
        {"fr", LanguageType::FR},
        {"id", LanguageType::ID},
        {"pt", LanguageType::PT_BR},
        {"vi", LanguageType::VI},
        {"tr", LanguageType::TR},
        {"th", LanguageType::TH},
        {"ru", LanguageType::RU},
        {"hi", LanguageType::HI},
    }};
    for (const auto& [known, language] : kCodes) {
        if (code == known) {
            return language;
        }
    }
    return LanguageType::Max_Count;
}

}  // namespace

void AppEnvironment::SetDeviceLocale(const IDeviceLocale* locale) {
    // Falling back to the default keeps this pointer non-null, which the other methods rely on
    // when they call through it unchecked. A replacement must outlive its use here.
    deviceLocale = locale != nullptr ? locale : &kApplicationLocale;
}

void AppEnvironment::InitLanguage() {
    if (engine::PlayerPrefs::HasKey(kLanguageKey)) {
        // The default of -1 is itself outside the known range, so it could never pass for a stored
        // language.
        const int stored = engine::PlayerPrefs::GetInt(kLanguageKey, -1);
        if (IsKnownLanguage(stored)) {
            language_ = static_cast<LanguageType>(stored);
            return;
        }
        // A damaged setting is decided afresh, as on a first start.
        engine::Log::Warning("Stored language " + std::to_string(stored) + " under \"" + kLanguageKey +
                             "\" is no game language; detecting the device language");
    }
    const LanguageType detected = DetectLanguage();
    if (detected != LanguageType::Max_Count) {
        SetLanguage(detected);
        return;
    }
    // Assigned directly instead of through SetLanguage, so nothing is saved and the next start
    // tries detection again.
    language_ = LanguageType::ENG;
}

LanguageType AppEnvironment::DetectLanguage() {
    const LanguageType bySystem = FromSystemLanguage(engine::Application::GetSystemLanguage());
    if (bySystem != LanguageType::Max_Count) {
        return bySystem;
    }
    return FromLocaleCode(Lower(deviceLocale->LanguageCode()), Lower(deviceLocale->LanguageId()));
}

void AppEnvironment::SetLanguage(LanguageType language) {
    // Max_Count is refused as well, so neither the current language nor the saved number can
    // become the "no language" marker here.
    if (!IsKnownLanguage(static_cast<int32_t>(language))) {
        engine::Log::Warning("Refused to set the game language to " +
                             std::to_string(static_cast<int32_t>(language)) + ": no such language");
        return;
    }
    language_ = language;
    engine::PlayerPrefs::SetInt(kLanguageKey, static_cast<int>(language));
    engine::PlayerPrefs::Save();
}

std::string_view AppEnvironment::GetLanguageDisplayName(LanguageType language) {
    const auto index = static_cast<int32_t>(language);
    // The enum value is the array position, so kDisplayNames must keep the order of LanguageType:
    // DE is 5 and finds "Deutsch". An unknown value gets the first name, Korean.
    return IsKnownLanguage(index) ? kDisplayNames[static_cast<size_t>(index)] : kDisplayNames[0];
}

void AppEnvironment::InitTelephoneRegion() {
    if (telephoneRegionRead_) {
        return;
    }
    // Set even when the region turns out empty, so the locale is asked only once until Reset.
    telephoneRegionRead_ = true;
    telephoneRegion_ = Lower(deviceLocale->TelephoneRegion());
    // Replaces any device region that an earlier GetRegion cached. If the network region is empty,
    // the next GetRegion asks for the device region.
    region_ = telephoneRegion_;
}

const std::string& AppEnvironment::GetRegion() {
    // An empty answer is not remembered as such: the locale is asked again on each call until it
    // names a region.
    if (region_.empty()) {
        region_ = Lower(deviceLocale->DeviceRegion());
    }
    return region_;
}

std::string AppEnvironment::GetCurrencySymbol() {
    return deviceLocale->CurrencySymbol();
}

bool AppEnvironment::IsEuCountry() {
    // Before InitTelephoneRegion, or without a network region, the string is empty and the answer
    // is false. The device region from GetRegion is not considered.
    return std::find(kEuRegions.begin(), kEuRegions.end(), telephoneRegion_) != kEuRegions.end();
}

void AppEnvironment::Quit() {
    engine::Application::Quit();
}

// Only memory is reset; the language saved in PlayerPrefs survives, so a later InitLanguage can
// pick it up again.
void AppEnvironment::Reset() {
    StartupGuard = false;
    LoginPlatformType = LoginPlatform::None;
    TableLoadType = BuildMode::Debug;
    ApplicationVersion.clear();
    InstallerName.clear();
    InstallMode = engine::InstallMode::Unknown;
    AppInitialized = false;
    BuildVersion.clear();
    AndroidBuildNumber = 0;
    IosBuildNumber = 0;
    IsToolMode = false;
    UtcOffsetHours = 0;
    language_ = LanguageType::KOR;
    telephoneRegionRead_ = false;
    region_.clear();
    telephoneRegion_.clear();
    deviceLocale = &kApplicationLocale;
}

}  // namespace kx
