/*
 * Runs the start of the game: it loads the save, puts the opening questions to the player, logs in
 * to the local server and picks the next scene. The load step reads the save before the start
 * routine shows its popups one after another and sends the login. The login response then chooses
 * between resuming a stored stage, tried only on a first start, and going to the field. Popup
 * answers reach the waiting routine through a shared flag, and callbacks that use the framework
 * hold a weak reference to alive_, which OnRelease ends.
 */
#include "app/intro/IntroFramework.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/boot/BootFailure.h"
#include "app/common/CommonFramework.h"
#include "app/core/input/KXInputHelper.h"
#include "app/loading/KXUILoading.h"
#include "app/ui/KXResourceCacheInitializer.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/TextLookup.h"
#include "foundation/time/TimeHelper.h"
#include "ingame/resume/GameRecordCodec.h"
#include "ingame/resume/GameRecordReadError.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "localserver/prefs/AppStatePrefs.h"
#include "localserver/prefs/GdprConsentPrefs.h"
#include "localserver/prefs/IngameLocalData.h"
#include "localserver/prefs/PrefsStore.h"
#include "localserver/prefs/StageInfoEntry.h"
#include "localserver/prefs/TermsLocalData.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/LocalServer.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserDataStore.h"
#include "platform/core/AnalyticsService.h"
#include "popups/core/consent/KXPopup_EUGDPR.h"
#include "popups/core/consent/KXPopup_Terms.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/TagDataLoader.h"
#include "tables/records/FieldRecords.h"
#include "tables/settings/KXGamePropertyData.h"

namespace kx {
namespace {

KXInputHelper* InputHelper() {
    return SingletonHelper<KXInputHelper>::Instance();
}

// Waits, a frame at a time, until a popup's answer has set the flag.
engine::Routine WaitUntilSet(std::shared_ptr<bool> flag) {
    // The flag is held by value, so it outlives the function that opened the popup; a flag already
    // set ends the wait without a frame's delay.
    while (!*flag) {
        co_await engine::WaitEndOfFrame{};
    }
}

std::string Text(uint32_t id) {
    return TextLookup::GetText(id).value_or("");
}

// "2026-12-31 08:47" in the player's time zone.
std::string LocalDateTime(std::filesystem::file_time_type time) {
    const auto utc =
        std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(time));
    // The offset goes in before the split into day and clock, so the date turns over too:
    // 2026-12-30 23:47 UTC at +9 hours becomes 2026-12-31 08:47.
    const auto local = utc + engine::Clock::Current().UtcOffset();
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(local)};
    const std::chrono::hh_mm_ss clock{local - std::chrono::floor<std::chrono::days>(local)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()));
    return text;
}

// A stored stage whose play began before the account's last paid stage end: that end was this play's.
bool IsPaidStageRecord(const StageInfoEntry::Data& stored) {
    // The count stored at the start is compared with the account's count now. A stage begun at 7
    // and then paid leaves the account at 8, and 7 < 8 marks it as paid; an unfinished one still
    // has 7 on both sides. A record without command bytes never counts as paid.
    return !stored.ExecuteCommandBytes.empty() &&
           stored.PaidStageEndsAtStart < LocalSaveManager::Get().GetAccount().UserData.PaidStageEndCount;
}

}  // namespace

IntroFramework::IntroFramework() {
    // A scale left by the previous scene would otherwise carry over into the intro.
    TimeHelper::SetTimeScale(1.0f);
}

void IntroFramework::OnSceneInitialize(const SceneEnterDataPtr& data) {
    firstStart_ = false;
    returned_ = false;
    KXUILoading* loading = KXUILoading::Get();
    if (data) {
        // Data of another class leaves both flags false: no stage is resumed then, but
        // OnUpdateAlways still feeds the progress.
        returned_ = dynamic_cast<const IntroSceneEnterData*>(data.get()) != nullptr;
        if (loading != nullptr) {
            loading->HideLoadingProgress();
        }
    } else {
        firstStart_ = true;
        if (loading != nullptr) {
            loading->ShowLoadingProgress();
        }
    }
    PopupHelper::CloseAllPopups();
    // Has to happen during initialization, because CollectLoads reads the names next.
    SetSceneNames(kSceneName);
}

engine::Routine IntroFramework::OnSceneEnumerator() {
    if (KXInputHelper* helper = InputHelper(); helper != nullptr && helper->Count() >= 2) {
        helper->Clear();
    }
    co_await engine::WaitEndOfFrame{};
}

void IntroFramework::OnLoadProgress(int total, int done) {
    // Only stored here; OnUpdateAlways works out the bar, because the table and resource counts
    // also move between these calls.
    totalLoads_ = total;
    doneLoads_ = done;
}

void IntroFramework::OnUpdateAlways() {
    if (returned_) {
        return;
    }
    KXUILoading* loading = KXUILoading::Get();
    if (loading == nullptr) {
        return;
    }
    const TagDataLoader* tables = SingletonHelper<TagDataLoader>::Instance();
    // Load steps, table categories and resources share one bar: 1 of 2 steps, 3 of 10 categories
    // and 4 of 8 resources give 8 / 20 = 0.4. A total of zero shows 0 instead of dividing by it.
    const int done = doneLoads_ + (tables != nullptr ? tables->LoadedCategoryCount : 0) +
                     KXResourceCacheInitializer::GetCurrResourceInitCount();
    const int total = totalLoads_ + TagDataLoader::TotalCategoryCount +
                      KXResourceCacheInitializer::GetTotalResourceInitCount();
    loading->SetLoadingProgress(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f);
}

void IntroFramework::OnAddLoadFunctions(LoadFunctionList& loads) {
    loads.Add([this](const LoadArguments&) { return LoadSaveData(); });
}

engine::Routine IntroFramework::LoadSaveData() {
    // A boot that met bad input never reads (and so never rewrites) the save.
    if (BootFailure::HasFailed()) {
        co_return;
    }
    LocalSaveManager& saves = LocalSaveManager::Get();
    // The order matters: a reset after the read would drop what was just loaded, and the user data
    // store is reset only once the read is done.
    saves.ResetData();
    co_await saves.LoadRoutine();
    if (UserDataStore* store = UserDataStore::Instance()) {
        store->Reset();
    }
    co_await engine::WaitEndOfFrame{};
}

engine::Routine IntroFramework::OnStartRoutine() {
    // LoadSaveData reads nothing after a failed boot, so a login here would work on an account
    // that was never loaded.
    if (BootFailure::HasFailed()) {
        co_return;
    }
    if (KXInputHelper* helper = InputHelper()) {
        // Paired with the Remove in OnRelease, so that the helper does not keep a pointer to a
        // framework that is gone.
        helper->AddLast(this);
    }
    LocalServer::Clear();
    AnalyticsService::ResetSession();
    SetReady(false);
    // The login waits for the popups, so its response cannot switch scenes while the player still
    // has a question open.
    co_await RunStartChecks();
    LoginOrCreateAccount();
    KXUIGoodsInfo::ReActive();
}

engine::Routine IntroFramework::RunStartChecks() {
    // Each check waits for its own answer before the next begins, which keeps these popups from
    // being open together.
    co_await CheckTerms();
    co_await CheckEUGDPR();
    co_await CheckDataFile();
}

engine::Routine IntroFramework::CheckTerms() {
    if (AppEnvironment::GetLanguage() != LanguageType::KOR) {
        co_return;
    }
    TermsLocalData terms;
    terms.Load();
    if (terms.IsAgreed) {
        co_return;
    }
    auto done = std::make_shared<bool>(false);
    auto request = std::make_shared<KXPopup_Terms::TermsData>();
    // Both answers end the wait, but only agreement is saved, so a player who declines is asked
    // again at the next start.
    request->SetCallbacks(
        [done](PopupData&) {
            TermsLocalData agreed;
            agreed.IsAgreed = true;
            agreed.Save();
            *done = true;
        },
        [done](PopupData&) { *done = true; });
    // A popup that could not open never calls back, so waiting on the flag would hang the start.
    if (!PopupHelper::OpenPopup(request)) {
        co_return;
    }
    co_await WaitUntilSet(done);
}

engine::Routine IntroFramework::CheckEUGDPR() {
    if (!AppEnvironment::IsEuCountry() || GdprConsentPrefs::IsConsented()) {
        co_return;
    }
    auto done = std::make_shared<bool>(false);
    auto request = std::make_shared<KXPopup_EUGDPR::EUGDPRData>();
    request->mode = ConsentPopupType::AppStart;
    request->showCloseButton = false;
    // The second answer quits and leaves the flag unset, so the start goes no further while the
    // application closes. On agreement, consent is stored before the call that may start
    // analytics.
    request->SetCallbacks(
        [done](PopupData&) {
            GdprConsentPrefs::SetConsented(true);
            CommonFramework::StartAnalyticsIfAllowed();
            *done = true;
        },
        [](PopupData&) { AppEnvironment::Quit(); });
    if (!PopupHelper::OpenPopup(request)) {
        co_return;
    }
    co_await WaitUntilSet(done);
}

engine::Routine IntroFramework::CheckDataFile() {
    // A failed load is reported even when no damaged file is listed or a copy was repaired.
    const LocalSaveManager& saves = LocalSaveManager::Get();
    // A copy restored from the other one in the same file lost nothing, so the player is not troubled.
    if (!saves.IsLoadFailed() && (saves.DamagedFiles().empty() || saves.IsCopyRepaired())) {
        co_return;
    }
    auto done = std::make_shared<bool>(false);
    if (!PopupHelper::ShowErrorPopup(Text(kDataErrorTitleText), DamagedSaveMessage(saves),
                                     [done] { *done = true; })) {
        co_return;
    }
    co_await WaitUntilSet(done);
}

std::string IntroFramework::DamagedSaveMessage(const LocalSaveManager& saves) {
    // No backup and no valid user means a new game was started. A backup with a known time gives
    // the message with that time, and the remaining cases get the one without it.
    if (!saves.IsRecoveredFromBackup() && !saves.GetAccount().IsValidUserData()) {
        return Text(kNewGameStartedText);
    }
    const std::optional<std::filesystem::file_time_type> savedAt = saves.BackupSavedAt();
    if (!saves.IsRecoveredFromBackup() || !savedAt) {
        return Text(kLastGoodCopyLoadedText);
    }
    std::string text = Text(kLastGoodCopyLoadedAtText);
    const std::string::size_type slot = text.find("{0}");
    if (slot != std::string::npos) {
        // The 3 is the length of "{0}"; a text without that slot is shown unchanged.
        text.replace(slot, 3, LocalDateTime(*savedAt));
    }
    return text;
}

void IntroFramework::LoginOrCreateAccount() {
    // Both ways end in OnLoginResponse, since a newly created account is logged in next.
    if (LocalSaveManager::Get().GetAccount().IsValidUserData()) {
        SendLogin();
    } else {
        SendCreateAccount();
    }
}

void IntroFramework::SendLogin() {
    std::weak_ptr<bool> alive = alive_;
    // The response may come after the framework was released, so the weak reference is tested
    // before anything touches this.
    ServerRequestApi::Login([this, alive](ServerPacket& response) {
        if (!alive.expired()) {
            OnLoginResponse(response);
        }
    });
}

void IntroFramework::SendCreateAccount() {
    std::weak_ptr<bool> alive = alive_;
    ServerRequestApi::CreateAccount([this, alive](ServerPacket&) {
        if (!alive.expired()) {
            SendLogin();
        }
    });
}

void IntroFramework::OnLoginResponse(const ServerPacket&) {
    engine::Log::Info(std::string("intro: logged in as ") +
                      LocalSaveManager::Get().GetAccount().UserData.UserID);
    if (firstStart_) {
        const int32_t lastLevel = AppStatePrefs::GetLastStageId();
        const auto* fields = SingletonHelper<KXFieldCategory>::Instance();
        const KXFieldData* row = lastLevel != -1 && fields != nullptr
                                     ? fields->GetFieldByLevel(FieldListKind::Normal, lastLevel)
                                     : nullptr;
        const auto* entry = IngameLocalData::GetEntry<StageInfoEntry>(IngameLocalDataKind::StageInfo);
        // Tested first, because the cases below rely on the entry's data. DropDamagedStageRecord
        // goes to the field itself, hence the return.
        if (entry != nullptr && entry->IsUnreadable()) {
            engine::Log::Warning("intro: the stored stage record cannot be read");
            DropDamagedStageRecord(lastLevel);
            return;
        }
        if (entry != nullptr && IsPaidStageRecord(entry->GetData())) {
            // Cut off after its end was paid and saved but before the record went: the clear is there
            // already, and a replay would pay it twice.
            engine::Log::Info("intro: the stored stage's end was paid already");
            // There is no return here: control falls through to GoToField below.
            ForgetStoredStage();
        } else if (row != nullptr && entry != nullptr && row->Level == entry->GetData().FieldLevel &&
                   !entry->GetData().ExecuteCommandBytes.empty()) {
            // Everything has to agree: with 12 as the last stage, the field row and the record
            // must both say level 12, and the record must hold command bytes. On a mismatch the
            // player goes to the field and the record is left as it is.
            ResumeLastStage(row->Level, entry->GetData().ExecuteCommandBytes);
            return;
        }
    }
    GoToField();
}

void IntroFramework::ResumeLastStage(int32_t fieldLevel, std::span<const uint8_t> bytes) {
    try {
        // Called only for its exception, which separates damaged bytes, reported to the player,
        // from a readable record that BuildFromRecord turns down. The span views the stored
        // entry's bytes, so it must not be read once ForgetStoredStage has overwritten the entry.
        GameRecordCodec::Decode(bytes);
    } catch (const GameRecordReadError& error) {
        engine::Log::Warning(std::string("intro: the stored stage record is damaged: ") + error.what());
        DropDamagedStageRecord(fieldLevel);
        return;
    }
    std::optional<IngameStartParams> params =
        StageSetupBuilder::BuildFromRecord(StartMode::LoadLastStage, bytes);
    if (!params) {
        // Written by another build or for tables that changed since: dropped without a word.
        ForgetStoredStage();
        GoToField();
        return;
    }
    auto data = std::make_shared<IngameSceneEnterData>();
    data->StartParams = std::move(*params);
    data->FromField = false;
    NextScene(SceneType::InGame, data, false, LoadingShowType::HideAnimation);
}

void IntroFramework::ForgetStoredStage() {
    // The id and the entry are both changed before the save. Without an entry the cleared id still
    // has to be written, so the store is saved directly.
    AppStatePrefs::ClearLastStageId();
    if (auto* entry = IngameLocalData::GetEntry<StageInfoEntry>(IngameLocalDataKind::StageInfo)) {
        entry->SetStageInfo(0, {});
        entry->Save();
    } else {
        PrefsStore::Save();
    }
}

void IntroFramework::DropDamagedStageRecord(int32_t fieldLevel) {
    // The stage is lost, not the account: only the record and the last stage go, and the player is told.
    ForgetStoredStage();
    char level[16];
    // Level 12 is logged as "0012".
    std::snprintf(level, sizeof level, "%04d", fieldLevel);
    AnalyticsService::LogEvent("dev_FailedLoadLastStage", {{"FieldLevel", level}});
    std::weak_ptr<bool> alive = alive_;
    const auto toField = [this, alive] {
        if (!alive.expired()) {
            GoToField();
        }
    };
    // The field is reached either way: when the popup is answered, or at once when it could not
    // open.
    if (!PopupHelper::ShowErrorPopup(Text(kDataErrorTitleText), Text(kStageNotResumedText), toField)) {
        toField();
    }
}

void IntroFramework::GoToField() {
    if (KXUILoading* loading = KXUILoading::Get()) {
        // The fade is optional: a missing loading screen or missing settings must not hold up the
        // switch.
        if (const auto* settings = SingletonHelper<KXGamePropertyData>::Instance()) {
            loading->PlayBGTextureColorEx(settings->m_IngameBGColor, settings->m_FieldBGColor,
                                          settings->m_BGDirectDurationForIntro);
        }
    }
    NextScene(SceneType::InField, std::make_shared<DefaultSceneEnterData>(), false,
              LoadingShowType::HideAnimation);
}

void IntroFramework::OnRelease() {
    if (KXInputHelper* helper = InputHelper()) {
        helper->Remove(this);
    }
    *alive_ = false;
    // Only weak references to this pointer are handed out, so dropping it turns any later callback
    // into a no-op.
    alive_.reset();
}

}  // namespace kx
