/*
 * Rebuilds the whole set of local notifications from the player's state. ScheduleAll clears the
 * old set, then offers five candidates to Plan, which drops those with an unsuitable delay and
 * hands the others to LocalPushService. The file-level source must be set and hold a user before
 * anything is planned or cancelled.
 */
#include "platform/push/LocalPushPlanner.h"

#include "foundation/text/TextLookup.h"
#include "foundation/time/TimeHelper.h"
#include "platform/push/LocalPushService.h"

namespace kx {
namespace {

std::shared_ptr<const ILocalPushSource> source;

constexpr uint32_t kMorningBeginnerText = 664066;
constexpr uint32_t kMorningText = 664322;
constexpr uint32_t kDinnerText = 664578;
constexpr uint32_t kNext72HoursText = 665346;
constexpr uint32_t kFreeBuildingText = 664834;
constexpr uint32_t kGoldFullText = 665090;

bool HasAccount() {
    return source && source->IsReady() && source->HasUserId();
}

}  // namespace

void LocalPushPlanner::SetSource(std::shared_ptr<const ILocalPushSource> value) {
    source = std::move(value);
}

void LocalPushPlanner::ScheduleAll() {
    if (IsSuppressed() || !HasAccount()) {
        return;
    }
    // Cancelling comes before the option check, so a player who turned pushes off also loses those
    // already planned. It also prevents doubles: the Android scheduler does not pass the id on, so
    // a second plan would not replace the first.
    CancelAll();
    if (!source->IsPushOptionOn()) {
        return;
    }
    // A level equal to the start stage already gets the usual text.
    const bool beginner = source->GetBestClearLevel() < source->GetDailyRewardStartStageLevel();
    Plan(LocalPushKind::EventMorning, TimeHelper::GetMillisecondsUntilTimeOfDay(9, 0, 0),
         beginner ? kMorningBeginnerText : kMorningText);
    Plan(LocalPushKind::EventDinner, TimeHelper::GetMillisecondsUntilTimeOfDay(19, 0, 0), kDinnerText);
    // 91 is 72 + 19: three days added to the hour used for the dinner push.
    Plan(LocalPushKind::Next72hours, TimeHelper::GetMillisecondsUntilTimeOfDay(91, 0, 0), kNext72HoursText);
    Plan(LocalPushKind::FreeBuildingIsFull,
         TimeHelper::SecondsToMilliseconds(source->GetSecondsUntilFreeBuildingFull()), kFreeBuildingText);
    Plan(LocalPushKind::MaxGoldBuildingAll,
         TimeHelper::SecondsToMilliseconds(source->GetSecondsUntilAllBuildingGoldFull()), kGoldFullText);
}

void LocalPushPlanner::CancelAll() {
    if (IsSuppressed() || !HasAccount()) {
        return;
    }
    LocalPushService::CancelAll();
}

void LocalPushPlanner::Plan(LocalPushKind kind, int64_t delayMs, uint32_t bodyTextId) {
    // The lower limit is exclusive: 300,000 ms is dropped and 300,001 ms may pass. A building that
    // is already full, with 0 seconds left, therefore plans nothing.
    if (!TimeHelper::IsOutsideNightHours(delayMs) || delayMs <= kMinimumDelayMs) {
        return;
    }
    // A missing text becomes an empty one; the notification is still scheduled.
    const std::string title = TextLookup::GetText(kTitleTextId).value_or("");
    const std::string body = TextLookup::GetText(bodyTextId).value_or("");
    LocalPushService::Schedule(NotificationId(kind), title, body, 0, delayMs);
}

}  // namespace kx
