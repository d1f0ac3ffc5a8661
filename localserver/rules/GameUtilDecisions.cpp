/*
 * Decides when ads and the app-rating request may be offered, from the current UTC time, the
 * stored settings, the player's progress and the contents table. Each decision first rules out
 * players for whom the matter is closed, by a purchase or a rating already given, and only then
 * looks at times and levels. Nothing is written here, so moving the request on to its next show
 * type is up to the callers.
 */
#include "app/core/GameConstants.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/options/OptionStore.h"
#include "localserver/prefs/AppStatePrefs.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/state/UserProgressQuery.h"
#include "tables/records/ContentsRecords.h"

namespace kx {
namespace {

// A tick is 100 nanoseconds, so a second has 10,000,000 of them.
constexpr int64_t kTicksPerHour = 3600LL * 10'000'000LL;

int64_t UtcNowTicks() {
    return TimeHelper::SecondsToTicks(TimeHelper::GetUtcNowSeconds());
}

KXAppEvaluateOptionData AppEvaluateOption() {
    if (const OptionStore* store = SingletonHelper<OptionStore>::Instance()) {
        return store->GetAppEvaluateOption();
    }
    // Without an option store the Init defaults stand in: show type 0 and a check start of 0
    // ticks.
    KXAppEvaluateOptionData defaults;
    defaults.Init();
    return defaults;
}

}  // namespace

bool GameUtil::IsAdsCooldownOver() {
    if (LocalUserDataRules::IsOncePurchaseDone()) {
        return false;
    }
    // Integer division drops the started hour, so 119 minutes count as 1. A stored time ahead of
    // the clock gives 0 or less.
    const int64_t hours = (UtcNowTicks() - AppStatePrefs::GetAdsTimeTicks()) / kTicksPerHour;
    return hours >= GameConstants::AdsCooldownHours;
}

bool GameUtil::ShouldShowAppEvaluate() {
    if (LocalUserDataRules::IsAppEvaluated()) {
        return false;
    }
    const KXAppEvaluateOptionData option = AppEvaluateOption();
    switch (static_cast<AppEvaluateShowType>(option.AppEvaluateShowType)) {
        case AppEvaluateShowType::FirstShow:
            return IsAppEvaluateFirstShowReady();
        case AppEvaluateShowType::AfterShow: {
            const auto* contents = SingletonHelper<KXContentsCommonCategory>::Instance();
            // The level threshold of the first show holds for later shows too, on top of the
            // delay.
            if (contents == nullptr || !IsAppEvaluateFirstShowReady()) {
                return false;
            }
            // Fractions count here, unlike in the ads check: 90 minutes are 1.5 hours. A start
            // text that is empty or no number reads as 0 ticks, which makes the elapsed time huge
            // and the delay long over.
            const double hours = static_cast<double>(UtcNowTicks() - option.GetCheckStartTicks()) /
                                 static_cast<double>(kTicksPerHour);
            return hours >= contents->AppEvaluateAfterShowDelayHour;
        }
        case AppEvaluateShowType::DontShow:
            return false;
    }
    // Reached when the stored number matches none of the cases above; the request is then shown
    // without a level or time check.
    return true;
}

// Without the contents table there is no threshold to reach.
bool GameUtil::IsAppEvaluateFirstShowReady() {
    const auto* contents = SingletonHelper<KXContentsCommonCategory>::Instance();
    return contents != nullptr &&
           UserProgressQuery::GetBestClearLevel() >= contents->AppEvaluateFirstShowClearStageLevel;
}

}  // namespace kx
