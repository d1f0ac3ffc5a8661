/*
 * Carries out app-level requests from popups and screens by passing them to the services that do
 * the work. Opening an address runs through a check, then the installed opener or SDL; quitting
 * writes the pending state first. The opener is static, so one set through UseBrowserOpener serves
 * every instance.
 */
#include "app/common/AppHostService.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "app/ui/KXUILetterBox.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/prefs/GdprConsentPrefs.h"
#include "localserver/save/LocalSaveManager.h"
#include "platform/ads/AdsService.h"
#include "platform/push/LocalPushPlanner.h"

namespace kx {
namespace {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    // std::equal reads as many characters of text as the prefix has, so a shorter text must be
    // turned away first.
    if (text.size() < prefix.size()) {
        return false;
    }
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

// Push scheduling and both saves come before Quit, since work placed after it could not be relied
// on to run.
void AppHostService::QuitApplication() {
    LocalPushPlanner::ScheduleAll();
    LocalSaveManager::Get().OnApplicationQuit();
    engine::PlayerPrefs::Save();
    AppEnvironment::Quit();
}

bool AppHostService::IsOpenableUrl(const std::string& url) {
    const bool http = StartsWithNoCase(url, "http://");
    const bool https = StartsWithNoCase(url, "https://");
    if (!http && !https) {
        return false;
    }
    const std::size_t hostStart = https ? 8 : 7;
    if (url.size() <= hostStart || url[hostStart] == '/') {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

void AppHostService::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        engine::Log::Warning("refused to open \"" + url + "\": only http and https addresses are opened");
        return;
    }
    // The browser pauses and resumes the app: that return must not show an interstitial.
    AdsService::ResetInterstitialSkip();
    engine::Log::Info("opening " + url + " in the browser");
    // An installed opener replaces SDL entirely; there is no fallback to SDL_OpenURL after it.
    if (opener_) {
        opener_(url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("cannot open " + url + ": " + SDL_GetError());
    }
}

void AppHostService::StoreConsentRefused() {
    GdprConsentPrefs::SetConsented(false);
}

void AppHostService::UpdateDevelopMode() {
    if (KXUILetterBox* letterBox = SingletonHelper<KXUILetterBox>::Instance()) {
        letterBox->UpdateDevelopMode();
    }
}

void AppHostService::UseBrowserOpener(BrowserOpener opener) {
    opener_ = std::move(opener);
}

}  // namespace kx
